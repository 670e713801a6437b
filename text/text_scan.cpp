/*
 * Scans a line through a shrinking view: each successful read drops what it took from the front of
 * rest_, so calls must follow the order of the line. A failed Words restores the view, while a
 * failed Number or Integer has still skipped the leading blanks. FindWords starts a fresh TextScan
 * at each place the first word occurs. The view does not own its text, which must outlive the
 * scan.
 */
#include "text/text_scan.h"

#include <charconv>
#include <iterator>

#include "text/ascii.h"

namespace vantrel::text {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::size_t FindWords(std::string_view text, std::string_view words, std::size_t* end) {
  // Only the first word is searched for, since the blanks after it may vary; Words then checks the
  // whole phrase.
  const std::string_view first = words.substr(0, words.find(' '));
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t at = text::FindIgnoreCase(text.substr(from), first);
    if (at == std::string_view::npos) break;
    TextScan scan(text.substr(from + at));
    if (scan.Words(words)) {
      // Rest() is a suffix of text, so the difference in sizes is the offset just after the
      // phrase.
      if (end != nullptr) *end = text.size() - scan.Rest().size();
      return from + at;
    }
    from += at + 1;
  }
  return std::string_view::npos;
}

void TextScan::SkipBlanks() {
  while (!rest_.empty() && text::IsBlank(rest_.front())) rest_.remove_prefix(1);
}

bool TextScan::Words(std::string_view words) {
  const std::string_view start = rest_;
  while (!words.empty()) {
    const std::size_t space = words.find(' ');
    const std::string_view word = words.substr(0, space);
    words.remove_prefix(space == std::string_view::npos ? words.size() : space + 1);
    SkipBlanks();
    // substr clamps, so a rest shorter than the word compares unequal. No word boundary is
    // required: "mate" also takes the start of "mates".
    if (!text::EqualsIgnoreCase(rest_.substr(0, word.size()), word)) {
      rest_ = start;
      return false;
    }
    rest_.remove_prefix(word.size());
  }
  return true;
}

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
  // Fifteen digits stay below 2^53, so whole converts exactly: "12.50" gives 1250 / 100 = 12.5.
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
    // The table ends at eight decimals; with more, the number falls through to from_chars.
    if (decimals < std::size(kPowersOfTen)) {
      rest_.remove_prefix(end);
      return static_cast<double>(whole) / kPowersOfTen[decimals];
    }
  }
  // Only the characters checked above reach from_chars, so "inf", "nan", signs and exponents,
  // which the engine never prints, stay unreadable.
  double value = 0;
  const auto [stop, error] = std::from_chars(rest_.data(), rest_.data() + end, value, std::chars_format::fixed);
  if (error != std::errc() || stop != rest_.data() + end) return std::nullopt;
  rest_.remove_prefix(end);
  return value;
}

std::optional<std::int64_t> TextScan::Integer() {
  SkipBlanks();
  std::size_t end = 0;
  while (end < rest_.size() && IsDigit(rest_[end])) ++end;
  if (end == 0) return std::nullopt;
  std::int64_t value = 0;
  const auto [stop, error] = std::from_chars(rest_.data(), rest_.data() + end, value);
  // Digits too large for 64 bits give nullopt and stay in rest_.
  if (error != std::errc() || stop != rest_.data() + end) return std::nullopt;
  rest_.remove_prefix(end);
  return value;
}

bool TextScan::AtEnd() {
  SkipBlanks();
  return rest_.empty();
}

}  // namespace vantrel::text
