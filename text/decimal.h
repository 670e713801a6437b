#pragma once
// Numbers as the programs show them: a '.' as the decimal point whatever the user's locale, rounded
// alike on every system (std::to_chars), and never a text hundreds of digits long.
#include <string>

namespace vantrel::text {

// From this size on a number is written in scientific notation ("1.00e+20").
inline constexpr double kLongestFixed = 1e15;

enum class Sign {
  kAsWritten,       // "-0.00" for a small negative value, as rounding writes it
  kNoNegativeZero,  // a value that rounds to zero has no sign
  kAlways,          // "+1.50" and "-1.50"; a value that rounds to zero has none
};

// `value` with `decimals` digits after the point; "?" when it cannot be written.
std::string DecimalText(double value, int decimals = 2, Sign sign = Sign::kAsWritten);

}  // namespace vantrel::text
