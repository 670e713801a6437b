#include "text/decimal.h"

#include <charconv>

namespace vantrel::text {

std::string DecimalText(double value, int decimals, Sign sign) {
  char buffer[64];
  const bool fixed = !(value >= kLongestFixed || value <= -kLongestFixed);
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                          fixed ? std::chars_format::fixed : std::chars_format::scientific, decimals);
  if (error != std::errc()) return "?";
  std::string written(buffer, end);
  if (sign == Sign::kAsWritten) return written;
  // A zero as rounding writes it: nothing but zeros and the point after an optional sign.
  const bool zero = written.find_first_not_of("-0.") == std::string::npos;
  if (zero && written.front() == '-') written.erase(0, 1);
  if (sign == Sign::kAlways && !zero && value > 0) written.insert(0, 1, '+');
  return written;
}

}  // namespace vantrel::text
