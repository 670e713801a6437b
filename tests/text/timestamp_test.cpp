// Calendar times written and read back as the journal holds them.
#include <gtest/gtest.h>

#include "text/timestamp.h"

namespace vantrel::text {
namespace {

TEST(LocalTime, TextAndBack) {
  const struct {
    LocalTime time;
    const char* text;
  } cases[] = {
      {{{2026, 12, 14, 20, 15, 3}, 60}, "2026-12-14T20:15:03+01:00"},
      {{{2027, 1, 2, 3, 4, 5}, -330}, "2027-01-02T03:04:05-05:30"},
      {{{2026, 6, 30, 23, 59, 59}, 0}, "2026-06-30T23:59:59+00:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LocalTimeText(c.time), c.text);
    EXPECT_EQ(ReadLocalTime(c.text), c.time) << c.text;
  }
  EXPECT_EQ(ReadLocalTime("2026-12-14T20:15:03Z"), (LocalTime{{2026, 12, 14, 20, 15, 3}, 0}));
  for (const char* bad : {"", "2026-12-14 20:15:03+01:00", "2026-13-14T20:15:03+01:00", "2026-12-14T20:15:03",
                          "2026-12-14T20:15:03+01:00x", "2026-12-14T20:15:03+0100", "2026-12-14T24:00:00+01:00",
                          "2026-12-14T20:15:03*01:00", "2026-1a-14T20:15:03+01:00"}) {
    EXPECT_FALSE(ReadLocalTime(bad)) << bad;
  }
}

TEST(Timestamp, TextSortsInTimeOrder) {
  EXPECT_EQ(TimestampText({2008, 1, 15, 20, 31, 7}), "2008-01-15 20:31:07");
  EXPECT_LT(TimestampText({2008, 1, 15, 9, 0, 0}), TimestampText({2008, 1, 15, 10, 0, 0}));
}

}  // namespace
}  // namespace vantrel::text
