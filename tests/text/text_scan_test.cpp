// Reading a chart's lines word by word: numbers, words in any case and spacing.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "text/text_scan.h"

namespace vantrel::text {
namespace {

TEST(TextScan, NumbersAreDigitsWithAnOptionalPointOnly) {
  struct Case {
    std::string text;
    std::optional<double> value;
    std::string rest;  // what is left after a number
  };
  const Case cases[] = {
      {"12", 12, ""},
      {"  12.50 s", 12.5, " s"},
      {"\t0.05", 0.05, ""},
      {"12.", 12, ""},
      {".5", 0.5, ""},
      {"007.25", 7.25, ""},
      {"1.2.3", 1.2, ".3"},
      {"12,5", 12, ",5"},
      {".", std::nullopt, ""},
      {"", std::nullopt, ""},
      {"-1", std::nullopt, ""},
      {"+1", std::nullopt, ""},
      {"inf", std::nullopt, ""},
      {"nan", std::nullopt, ""},
      {"1e5", 1, "e5"},
      {"0x10", 0, "x10"},
      {std::string(400, '9'), std::nullopt, ""},  // past the largest double
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    TextScan scan(cases[i].text);
    EXPECT_EQ(scan.Number(), cases[i].value) << "case " << i;
    if (cases[i].value) {
      EXPECT_EQ(scan.Rest(), cases[i].rest) << "case " << i;
    }
  }
}

// Short numbers take a quicker way than long ones: both must give the double nearest the text.
TEST(TextScan, NumbersOfAnyLengthAreTheNearestDouble) {
  unsigned long long state = 1;
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const int whole = 1 + i % 12, decimals = i / 12 % 11;
    for (int d = 0; d < whole + decimals; ++d) {
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      if (d == whole) text += '.';
      text += static_cast<char>('0' + (state >> 33) % 10);
    }
    double want = 0;
    std::from_chars(text.data(), text.data() + text.size(), want);
    TextScan scan(text);
    ASSERT_EQ(scan.Number(), want) << text;
  }
}

TEST(TextScan, WordsTakeAnyBlanksAndAnyCaseOrNothing) {
  TextScan scan("  Seconds\t for  A 1");
  EXPECT_FALSE(scan.Words("seconds for the"));
  EXPECT_EQ(scan.Rest(), "  Seconds\t for  A 1");  // a failed match takes nothing
  EXPECT_TRUE(scan.Words("seconds for a"));
  EXPECT_EQ(scan.Integer(), 1);
  EXPECT_TRUE(scan.AtEnd());

  TextScan big("99999999999999999999");
  EXPECT_EQ(big.Integer(), std::nullopt);
}

}  // namespace
}  // namespace vantrel::text
