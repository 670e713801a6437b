/*
 * Folds, trims, compares and searches text byte by byte, changing only A to Z, so bytes outside
 * ASCII must match exactly. The single-character Lower underlies both comparisons, and the search
 * confirms each candidate with EqualsIgnoreCase. Trimming returns a view into the caller's text,
 * which must outlive it.
 */
#include "text/ascii.h"

#include <algorithm>
#include <cstring>

namespace vantrel::text {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = Lower(c);
  return lower;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

std::weak_ordering CompareIgnoreCase(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    // Unsigned, so bytes from 0x80 up sort after ASCII even where char is signed.
    const auto x = static_cast<unsigned char>(Lower(a[i]));
    const auto y = static_cast<unsigned char>(Lower(b[i]));
    if (x != y) return x <=> y;
  }
  return a.size() <=> b.size();
}

std::size_t FindIgnoreCase(std::string_view text, std::string_view part) {
  if (part.empty()) return 0;
  if (part.size() > text.size()) return std::string_view::npos;
  // Every line of a chart file is searched for a few phrases: memchr finds the candidates quickly.
  const char lower = Lower(part.front());
  const char upper = lower >= 'a' && lower <= 'z' ? static_cast<char>(lower - 'a' + 'A') : lower;
  // The last offset where the whole part still fits; the size check above keeps this subtraction
  // from wrapping.
  const std::size_t last = text.size() - part.size();
  for (std::size_t from = 0; from <= last;) {
    const char* start = text.data() + from;
    const std::size_t count = last - from + 1;
    const auto* a = static_cast<const char*>(std::memchr(start, lower, count));
    const auto* b = upper == lower ? nullptr : static_cast<const char*>(std::memchr(start, upper, count));
    // The nearer candidate, since taking the other could skip an earlier match.
    const char* hit = a == nullptr ? b : b == nullptr ? a : std::min(a, b);
    if (hit == nullptr) break;
    const std::size_t at = static_cast<std::size_t>(hit - text.data());
    if (EqualsIgnoreCase(text.substr(at, part.size()), part)) return at;
    // One past the failed candidate, not past the part: "aab" in "aaab" fails at 0 and matches at
    // 1.
    from = at + 1;
  }
  return std::string_view::npos;
}

}  // namespace vantrel::text
