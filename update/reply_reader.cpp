/*
 * Turns a byte stream into a status, headers and a body within a byte cap. ReadAnswer drives it:
 * ReadHead must run first, since ReadBody starts where the head ended and picks its framing from
 * that head. Both draw on one growing buffer that PullMore fills; position_ marks the next unread
 * byte and stays within both buffer and cap, which the subtractions rely on. A close and a failure
 * are kept apart all the way up, because a body cut short by a close is still returned.
 */
#include "update/reply_reader.h"

#include <algorithm>

#include "text/ascii.h"

namespace vantrel::update {
namespace {

constexpr std::size_t kReadSize = 4096;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "HTTP/<digits>.<digits> <3 digits>[ <reason>]"
std::optional<int> ParseStatusLine(std::string_view line) {
  constexpr std::string_view kPrefix = "HTTP/";
  if (line.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  std::size_t i = kPrefix.size();
  // Moves i past a run of digits and tells whether there was at least one.
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < line.size() && IsDigit(line[i])) ++i;
    return i > start;
  };
  // The order of these tests matters, since they move i on: for "HTTP/1.1 200 OK" it goes from 5
  // to 6, past the dot to 7, then to 8, the blank.
  if (!digits() || i >= line.size() || line[i++] != '.' || !digits()) return std::nullopt;
  if (i >= line.size() || line[i] != ' ') return std::nullopt;
  while (i < line.size() && line[i] == ' ') ++i;
  if (line.size() - i < 3 || !IsDigit(line[i]) || !IsDigit(line[i + 1]) || !IsDigit(line[i + 2])) {
    return std::nullopt;
  }
  if (line.size() - i > 3 && line[i + 3] != ' ') return std::nullopt;
  return (line[i] - '0') * 100 + (line[i + 1] - '0') * 10 + (line[i + 2] - '0');
}

// Adds one header line to `head`; false when it is malformed.
bool AddHeaderLine(std::string_view line, ReplyHead& head) {
  // front() needs a non-empty line; ReadHead ends the head at an empty one before calling this.
  if (line.front() == ' ' || line.front() == '\t') {  // a folded continuation of the previous value
    if (head.headers.empty()) return false;
    std::string& value = head.headers.back().value;
    const std::string_view more = text::TrimBlanks(line);
    // Joined by a single blank: the value "a" followed by the line "  b" becomes "a b".
    if (!more.empty()) value.append(value.empty() ? "" : " ").append(more);
    return true;
  }
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  const std::string_view name = line.substr(0, colon);
  if (name.find_first_of(" \t") != std::string_view::npos) return false;
  head.headers.push_back({std::string(name), std::string(text::TrimBlanks(line.substr(colon + 1)))});
  return true;
}

// Every "Content-Length" must be a decimal number, the same in each; nullopt otherwise.
std::optional<std::size_t> ContentLength(const ReplyHead& head, std::size_t cap, bool& malformed) {
  std::optional<std::size_t> length;
  for (const Header& header : head.headers) {
    if (!text::EqualsIgnoreCase(header.name, "Content-Length")) continue;
    if (header.value.empty()) malformed = true;
    std::size_t value = 0;
    for (char c : header.value) {
      if (!IsDigit(c)) malformed = true;
      // Past the cap the exact number no longer matters; stopping there avoids overflow.
      if (value <= cap) value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    if (length && *length != value) malformed = true;
    length = value;
  }
  // Stays nullopt without such a header, which makes ReadBody read up to the close; the caller
  // must check malformed before using the number.
  return length;
}

}  // namespace

const std::string* FindHeader(const ReplyHead& head, std::string_view name) {
  for (const Header& header : head.headers) {
    if (text::EqualsIgnoreCase(header.name, name)) return &header.value;
  }
  return nullptr;
}

bool IsAnswer(const ReplyHead& head) {
  return head.status >= 200 && head.status <= 299 && FindHeader(head, "Location") == nullptr;
}

ReplyReader::ReplyReader(ByteSource& source, std::size_t cap) : source_(source), cap_(cap) {}

ReplyReader::Pull ReplyReader::PullMore() {
  // One byte past the cap is enough to know that the reply is too large.
  if (buffer_.size() > cap_) return Pull::kFailed;
  // With a cap of 65536 and 65000 bytes held, at most 537 are asked for, so the buffer never grows
  // more than one byte past the cap.
  const std::size_t want = std::min(kReadSize, cap_ + 1 - buffer_.size());
  char chunk[kReadSize];
  const long got = source_.Read(chunk, want);
  if (got < 0) return Pull::kFailed;
  buffer_.append(chunk, std::min(static_cast<std::size_t>(got), want));
  if (got == 0) return Pull::kClosed;
  return Pull::kMore;
}

ReplyReader::Line ReplyReader::ReadLine(std::string& line) {
  // After each pull only the new bytes are searched, so a long line arriving in small pieces isn't
  // scanned again from its start.
  std::size_t searched = position_;
  for (;;) {
    const std::size_t end = buffer_.find('\n', searched);
    if (end != std::string::npos) {
      // The line end counts towards the cap too, which keeps position_ at or below cap_ for the
      // later subtractions.
      if (end + 1 > cap_) return Line::kFailed;
      line.assign(buffer_, position_, end - position_);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      position_ = end + 1;
      return Line::kRead;
    }
    searched = buffer_.size();
    switch (PullMore()) {
      case Pull::kMore: break;
      case Pull::kClosed: return Line::kClosed;
      case Pull::kFailed: return Line::kFailed;
    }
  }
}

ReplyReader::Pull ReplyReader::TakeBytes(std::size_t count, std::string& body) {
  for (;;) {
    // The cap limits this as well, because the buffer may hold one byte beyond it. Once the cap is
    // reached with bytes still wanted, nothing more is taken and further pulls end in a failure or
    // the close.
    const std::size_t available = std::min({count, buffer_.size() - position_, cap_ - position_});
    body.append(buffer_, position_, available);
    position_ += available;
    count -= available;
    // Here kMore means that all the bytes asked for were taken.
    if (count == 0) return Pull::kMore;
    const Pull pull = PullMore();
    if (pull != Pull::kMore) return pull;
  }
}

std::optional<ReplyHead> ReplyReader::ReadHead() {
  // An interim 100 reply has no body, so the next status line follows right after its empty line.
  for (;;) {
    std::string line;
    if (ReadLine(line) != Line::kRead) return std::nullopt;
    const auto status = ParseStatusLine(line);
    if (!status) return std::nullopt;
    ReplyHead head{*status, {}};
    for (;;) {
      if (ReadLine(line) != Line::kRead) return std::nullopt;
      if (line.empty()) break;
      if (!AddHeaderLine(line, head)) return std::nullopt;
    }
    if (head.status != 100) return head;
  }
}

std::optional<std::string> ReplyReader::ReadBody(const ReplyHead& head) {
  if (head.status == 204 || head.status == 304 || (head.status >= 100 && head.status <= 199)) {
    return std::string();
  }
  const std::string* coding = FindHeader(head, "Transfer-Encoding");
  if (coding != nullptr && text::ContainsIgnoreCase(*coding, "chunked")) return ReadChunked();

  bool malformed = false;
  const auto length = ContentLength(head, cap_, malformed);
  if (malformed) return std::nullopt;
  std::string body;
  if (length) {
    // Refused before any of the body is awaited: after a 200-byte head under a cap of 65536, the
    // longest body accepted is 65336 bytes.
    if (*length > cap_ - position_) return std::nullopt;
    if (TakeBytes(*length, body) == Pull::kFailed) return std::nullopt;
    return body;  // complete, or what arrived before the close
  }
  // Asks for more than can fit, so the count is never met and the close is the only way to
  // succeed.
  if (TakeBytes(cap_ + 1, body) != Pull::kClosed) return std::nullopt;  // failed, or past the cap
  return body;
}

std::optional<std::string> ReplyReader::ReadChunked() {
  std::string body;
  std::string line;
  for (;;) {
    // The size line: hex digits, then perhaps blanks and ";extension" which are ignored.
    Line read = ReadLine(line);
    if (read != Line::kRead) return read == Line::kClosed ? std::optional(body) : std::nullopt;
    const std::string_view size_text = text::TrimBlanks(std::string_view(line).substr(0, line.find(';')));
    if (size_text.empty()) return std::nullopt;
    std::size_t size = 0;
    for (char c : size_text) {
      const int digit = HexValue(c);
      if (digit < 0) return std::nullopt;
      // "1A" gives 1 * 16 + 10 = 26. Checking the cap after each digit keeps the next
      // multiplication from overflowing.
      size = size * 16 + static_cast<std::size_t>(digit);
      if (size > cap_) return std::nullopt;
    }
    if (size > cap_ - position_) return std::nullopt;  // could never fit, however it ends

    if (size == 0) {  // the last chunk; trailer lines up to an empty line are skipped
      do {
        read = ReadLine(line);
        if (read != Line::kRead) return read == Line::kClosed ? std::optional(body) : std::nullopt;
      } while (!line.empty());
      return body;
    }

    const Pull pull = TakeBytes(size, body);
    if (pull != Pull::kMore) return pull == Pull::kClosed ? std::optional(body) : std::nullopt;
    read = ReadLine(line);  // the line end after the data
    if (read != Line::kRead) return read == Line::kClosed ? std::optional(body) : std::nullopt;
    // Data longer than its stated size shows up here as a non-empty line.
    if (!line.empty()) return std::nullopt;
  }
}

std::optional<std::string> ReadAnswer(ByteSource& source, std::optional<ReplyHead>& head, std::size_t cap) {
  ReplyReader reader(source, cap);
  head = reader.ReadHead();
  // A failure's body would only be dropped: the request ends here and the connection is closed.
  if (!head || !IsAnswer(*head)) return std::nullopt;
  return reader.ReadBody(*head);
}

}  // namespace vantrel::update
