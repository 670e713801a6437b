#include "text/int_text.h"

#include <charconv>

#include "platform/error.h"

namespace vantrel::text {

std::optional<std::int32_t> ParseInt(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars takes a '-' but not a '+'; both signs are valid here, but only before a digit.
  if (first != last && *first == '+' && last - first > 1 && first[1] != '-') ++first;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value, 10);
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

std::int32_t StrToInt(const std::string& text) {
  if (const auto value = ParseInt(text)) return *value;
  throw platform::Error("'" + text + "' is not a valid integer value");
}

}  // namespace vantrel::text
