// Numbers as text: a point in any locale, rounded alike, never hundreds of digits.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "text/decimal.h"

namespace vantrel::text {
namespace {

TEST(DecimalText, TwoDecimalsWithAPoint) {
  struct Case {
    double value;
    const char* text;
  };
  // The switch to exponent form sits at 1e15: 999999999999999.5 is still written in full, 1e15 no
  // longer is. Rounding may carry into a new digit, as 99.999 does to 100.00.
  const Case cases[] = {
      {0, "0.00"},
      {5, "5.00"},
      {0.1, "0.10"},
      {41.1, "41.10"},
      {99.999, "100.00"},
      {1234567.25, "1234567.25"},
      {999999999999999.5, "999999999999999.50"},
      // Beyond, no value is written out to hundreds of digits.
      {1e15, "1.00e+15"},
      {1e20, "1.00e+20"},
      {-1.7e308, "-1.70e+308"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecimalText(c.value), c.text) << c.value;
}

// The sign goes by the rounded text, not by the value: 0.001 and -0.001 both round to 0.00 and so
// carry none.
TEST(DecimalText, ADifferenceWithItsSign) {
  const std::vector<std::pair<double, std::string>> cases = {{1.254, "+1.25"}, {-0.5, "-0.50"}, {0, "0.00"},
                                                             {-0.001, "0.00"}, {0.001, "0.00"}, {12, "+12.00"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(DecimalText(value, 2, Sign::kAlways), text) << value;
}

TEST(DecimalText, OneDecimalWithoutANegativeZero) {
  // A double holds 5.25 exactly, so it is a true tie and goes to the even digit, 5.2. The double
  // nearest 0.05 lies slightly above it, so -0.05 rounds to -0.1.
  const std::vector<std::pair<double, std::string>> cases = {{5.25, "5.2"}, {-0.04, "0.0"},  {-0.05, "-0.1"},
                                                             {0, "0.0"},    {3.0557, "3.1"}, {2e20, "2.0e+20"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(DecimalText(value, 1, Sign::kNoNegativeZero), text) << value;
}

}  // namespace
}  // namespace vantrel::text
