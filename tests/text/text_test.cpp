/*
 * Checks the helpers that cut a string at a separator and turn text into 32-bit integers. The
 * integer reader comes in two forms: ParseInt answers with an empty optional when the text is no
 * integer, StrToInt throws a platform::Error that quotes the text. Both tables run to the end
 * after a failed row, which the row's index identifies.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/error.h"
#include "text/int_text.h"
#include "text/split.h"

namespace vantrel::text {
namespace {

TEST(SplitAtFirst, SplitsAtTheFirstSeparatorOnly) {
  struct Case {
    std::string text, separator, head, rest;
  };
  const Case cases[] = {
      {"1024x768", "x", "1024", "768"},
      {"CTF-Coret_bot", "_", "CTF-Coret", "bot"},
      {"DM-Arsenal_bot_bot", "_", "DM-Arsenal", "bot_bot"},
      {"NoSeparator", "_", "NoSeparator", ""},
      {"", "x", "", ""},
      {"_bot", "_", "", "bot"},
      {"map_", "_", "map", ""},
      {"1024X768", "x", "1024X768", ""},  // the search is case-sensitive
      {"a--b--c", "--", "a", "b--c"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    std::string text = c.text;
    // The old content shows that head is overwritten even when the part before the separator is
    // empty, as in "_bot". The text itself is cut down to the rest, hence the copy of the row's
    // string.
    std::string head = "stale";
    SplitAtFirst(text, c.separator, head);
    EXPECT_EQ(head, c.head) << "case " << i;
    EXPECT_EQ(text, c.rest) << "case " << i;
  }
}

TEST(ParseInt, AcceptsSignedDecimalsInThe32BitRangeOnly) {
  struct Case {
    std::string text;
    std::optional<std::int32_t> value;
  };
  // The lowest value is written as a difference because 2147483648 alone does not fit an int.
  const Case cases[] = {
      {"0", 0},
      {"1024", 1024},
      {"-1", -1},
      {"+7", 7},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"+-1", std::nullopt},
      {" 12", std::nullopt},
      {"12 ", std::nullopt},
      {"12x", std::nullopt},
      {"0x10", std::nullopt},
      {"1.5", std::nullopt},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(ParseInt(cases[i].text), cases[i].value) << "case " << i << " '" << cases[i].text << "'";
  }
}

TEST(StrToInt, NamesTheTextThatIsNoInteger) {
  EXPECT_EQ(StrToInt("-200"), -200);
  for (const std::string text : {"", "abc", "99999999999"}) {
    try {
      // Reaching the next line means that nothing was thrown, which must fail the test too.
      StrToInt(text);
      ADD_FAILURE() << "no error for '" << text << "'";
    } catch (const platform::Error& error) {
      EXPECT_STREQ(error.what(), ("'" + text + "' is not a valid integer value").c_str());
    }
  }
}

}  // namespace
}  // namespace vantrel::text
