/*
 * Finds phrases in a text and reads words and numbers off its front, ignoring the case of ASCII
 * letters. TextScan keeps a view of what is still unread: a successful read takes away what it
 * matched, so reads follow the order of the text. A failed one takes away no more than blanks, so
 * the caller can try something else at the same place. FindWords joins the two, trying a scan
 * wherever the phrase's first word occurs.
 */
#include "results/text_scan.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>

namespace vantrel::results {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

}  // namespace

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Gives the first place where the word stands, even inside a longer word, or npos.
std::size_t FindIgnoreCase(std::string_view text, std::string_view word) {
  if (word.empty()) return 0;
  if (word.size() > text.size()) return std::string_view::npos;
  // Every line of a file is searched for a few phrases: memchr finds the candidates quickly.
  const char lower = Lower(word.front());
  const char upper = lower >= 'a' && lower <= 'z' ? static_cast<char>(lower - 'a' + 'A') : lower;
  // The last place where the whole word still fits; the search for its first letter goes no
  // further.
  const std::size_t last = text.size() - word.size();
  for (std::size_t from = 0; from <= last;) {
    const char* start = text.data() + from;
    const std::size_t count = last - from + 1;
    const auto* a = static_cast<const char*>(std::memchr(start, lower, count));
    const auto* b = upper == lower ? nullptr : static_cast<const char*>(std::memchr(start, upper, count));
    // The nearer of the two hits is tried first, or an earlier match in the other case would be
    // skipped.
    const char* hit = a == nullptr ? b : b == nullptr ? a : std::min(a, b);
    if (hit == nullptr) break;
    const std::size_t at = static_cast<std::size_t>(hit - text.data());
    if (EqualsIgnoreCase(text.substr(at, word.size()), word)) return at;
    from = at + 1;
  }
  return std::string_view::npos;
}

// A space in the phrase stands for any number of blanks in the text, even none.
std::size_t FindWords(std::string_view text, std::string_view words, std::size_t* end) {
  const std::string_view first = words.substr(0, words.find(' '));
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t at = FindIgnoreCase(text.substr(from), first);
    if (at == std::string_view::npos) break;
    TextScan scan(text.substr(from + at));
    if (scan.Words(words)) {
      // The place just after the phrase: in "Average  FPS: 30" the phrase "average fps" leaves 4
      // of 16 characters, so this is 12.
      if (end != nullptr) *end = text.size() - scan.Rest().size();
      return from + at;
    }
    from += at + 1;
  }
  return std::string_view::npos;
}

void TextScan::SkipBlanks() {
  while (!rest_.empty() && IsBlank(rest_.front())) rest_.remove_prefix(1);
}

// Either all words match or the scan goes back to where it began, blanks included. A match may end
// inside a longer word: "fps" also takes the front of "fpsx".
bool TextScan::Words(std::string_view words) {
  const std::string_view start = rest_;
  while (!words.empty()) {
    const std::size_t space = words.find(' ');
    const std::string_view word = words.substr(0, space);
    words.remove_prefix(space == std::string_view::npos ? words.size() : space + 1);
    SkipBlanks();
    if (!EqualsIgnoreCase(rest_.substr(0, word.size()), word)) {
      rest_ = start;
      return false;
    }
    rest_.remove_prefix(word.size());
  }
  return true;
}

// Takes digits with at most one point; "5." and ".5" count, a lone point does not.
std::optional<double> TextScan::Number() {
  SkipBlanks();
  std::size_t end = 0;
  std::size_t digits = 0;
  while (end < rest_.size() && IsDigit(rest_[end])) ++end, ++digits;
  if (end < rest_.size() && rest_[end] == '.') {
    ++end;
    while (end < rest_.size() && IsDigit(rest_[end])) ++end, ++digits;
  }
  if (digits == 0) return std::nullopt;
  // The engine's numbers have a few digits: as a whole number of hundredths, say, divided by a
  // power of ten both are exact doubles, so the one division rounds correctly. Longer ones go the
  // slower general way.
  constexpr double kPowersOfTen[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
  // Whole numbers of 15 digits stay below 2^53, so they are exact. "59.94" becomes 5994 with 2
  // decimals, and 5994 / 100 gives 59.94.
  if (digits <= 15) {
    std::uint64_t whole = 0;
    std::size_t decimals = 0;
    bool after_point = false;
    for (std::size_t i = 0; i < end; ++i) {
      if (rest_[i] == '.') {
        after_point = true;
        continue;
      }
      whole = whole * 10 + static_cast<std::uint64_t>(rest_[i] - '0');
      decimals += after_point;
    }
    if (decimals < std::size(kPowersOfTen)) {
      rest_.remove_prefix(end);
      return static_cast<double>(whole) / kPowersOfTen[decimals];
    }
  }
  // Only the characters checked above reach from_chars, so "inf", "nan", signs and exponents,
  // which the engine never prints, stay unreadable.
  double value = 0;
  const auto [stop, error] =
      std::from_chars(rest_.data(), rest_.data() + end, value, std::chars_format::fixed);
  if (error != std::errc() || stop != rest_.data() + end) return std::nullopt;
  rest_.remove_prefix(end);
  return value;
}

// Stops at a point: "12.5" gives 12 and leaves ".5". A number too large for 64 bits gives nothing
// and its digits stay unread.
std::optional<std::int64_t> TextScan::Integer() {
  SkipBlanks();
  std::size_t end = 0;
  while (end < rest_.size() && IsDigit(rest_[end])) ++end;
  if (end == 0) return std::nullopt;
  std::int64_t value = 0;
  const auto [stop, error] = std::from_chars(rest_.data(), rest_.data() + end, value);
  if (error != std::errc() || stop != rest_.data() + end) return std::nullopt;
  rest_.remove_prefix(end);
  return value;
}

// Blanks at the end do not count as text; the scan moves past them.
bool TextScan::AtEnd() {
  SkipBlanks();
  return rest_.empty();
}

}  // namespace vantrel::results
