#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "update/byte_source.h"

namespace vantrel::update {

// The most a reply may hold, heads and body together as they arrive: a version text is a few bytes,
// and the cap keeps a broken or hostile server from filling the memory.
inline constexpr std::size_t kReplyCap = 64 * 1024;

struct Header {
  std::string name;
  std::string value;
};

struct ReplyHead {
  int status = 0;
  std::vector<Header> headers;
};

// The value of the first header called `name` (any letter case); nullptr when there is none.
const std::string* FindHeader(const ReplyHead& head, std::string_view name);

// 200 to 299 and no "Location": every other reply, redirects included, is a failed request.
bool IsAnswer(const ReplyHead& head);

// Reads an HTTP/1.1 reply from a byte stream. Lines may end in CRLF or a bare LF.
class ReplyReader {
 public:
  explicit ReplyReader(ByteSource& source, std::size_t cap = kReplyCap);

  // The head of the final reply: interim 100 replies are skipped. nullopt when the connection ends
  // or fails before a whole head arrived, when a status line or header line is malformed, or when
  // the reply grows past the cap.
  std::optional<ReplyHead> ReadHead();

  // The body that follows `head`, bytes unchanged: by chunked coding when "Transfer-Encoding"
  // contains "chunked", else by "Content-Length", else up to the close; empty for 204 and 304.
  // A close before the end gives what arrived. nullopt for a broken connection, a malformed length
  // or chunk, or a reply past the cap.
  std::optional<std::string> ReadBody(const ReplyHead& head);

  // Bytes of the stream taken so far; never more than the cap.
  std::size_t Consumed() const { return position_; }

 private:
  enum class Pull { kMore, kClosed, kFailed };
  enum class Line { kRead, kClosed, kFailed };

  Pull PullMore();
  Line ReadLine(std::string& line);
  std::optional<std::string> ReadChunked();
  // Appends up to `count` bytes to `body`; kClosed when the stream ended first.
  Pull TakeBytes(std::size_t count, std::string& body);

  ByteSource& source_;
  std::size_t cap_;
  std::string buffer_;        // everything received; the reply is small by the cap
  std::size_t position_ = 0;  // the next unread byte in buffer_
};

// Reads one whole reply: its body when it is an answer, nullopt for every failure. `head` receives
// the head whenever a whole one arrived, answer or not, since its cookies count either way.
std::optional<std::string> ReadAnswer(ByteSource& source, std::optional<ReplyHead>& head, std::size_t cap = kReplyCap);

}  // namespace vantrel::update
