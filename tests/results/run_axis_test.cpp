// Which runs of a series carry their number and date on a chart's axis, for series short and long,
// in one day and over weeks, with room to spare and with hardly any.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/run_axis.h"

namespace vantrel::results {
namespace {

// `runs` runs, the i-th on the day `day_of(i)` of December 2026 (a day past 31 is in January 2027).
std::vector<text::Timestamp> Times(std::size_t runs, int (*day_of)(std::size_t)) {
  std::vector<text::Timestamp> times;
  for (std::size_t i = 0; i < runs; ++i) {
    const int day = day_of(i);
    times.push_back(day > 31 ? text::Timestamp{2027, 1, day - 31, 20, 0, 0} : text::Timestamp{2026, 12, day, 20, 0, 0});
  }
  return times;
}

// "1 5 10@3 Dec": the numbers, each with its date after an @.
std::string Shown(const std::vector<RunTick>& ticks) {
  std::string text;
  for (const RunTick& tick : ticks) {
    if (!text.empty()) text += " ";
    text += tick.number + (tick.date.empty() ? "" : "@" + tick.date);
    if (tick.number != std::to_string(tick.run + 1)) text += "(wrong run " + std::to_string(tick.run) + ")";
  }
  return text;
}

int SameDay(std::size_t) { return 14; }
int DayEach(std::size_t i) { return 1 + static_cast<int>(i); }
int TwoADay(std::size_t i) { return 1 + static_cast<int>(i / 2); }
int ThreeDays(std::size_t i) { return i < 3 ? 14 : i < 11 ? 15 : 20; }
int OverNewYear(std::size_t i) { return 30 + static_cast<int>(i); }

TEST(RunTicks, NumbersRoundRunsWhereNotAllFitAndDatesWhereTheDayChanges) {
  const struct {
    const char* name;
    std::size_t runs;
    int (*day_of)(std::size_t);
    double spacing, letter;
    std::string shown;
  } cases[] = {
      {"room for every run", 5, SameDay, 10, 1, "1 2 3 4 5"},
      {"a single run", 1, SameDay, 10, 1, "1"},
      // 2 digits need 4 letters: every 5th run, and the last, 4 runs after 15.
      {"19 runs, every fifth", 19, SameDay, 1, 1, "1 5 10 15 19"},
      {"the last too close to the one before", 21, SameDay, 1, 1, "1 5 10 15 20"},
      // 3 digits need 5 letters: every 20th; 20 itself is too close to 1.
      {"200 runs, every twentieth", 200, SameDay, 0.25, 1, "1 40 60 80 100 120 140 160 180 200"},
      {"every other run: 2 is too close to 1", 9, SameDay, 1.5, 1, "1 4 6 8"},
      {"no room at all", 30, SameDay, 0, 1, "1"},
      {"no round number below the count", 3, SameDay, 0.5, 1, "1"},
      // "14 Dec" needs 8 letters: on each number whose day changed, when 8 letters from the last date.
      {"three days, room for all", 19, ThreeDays, 10, 1,
       "1@14 Dec 2 3 4@15 Dec 5 6 7 8 9 10 11 12@20 Dec 13 14 15 16 17 18 19"},
      {"three days, every fifth run", 19, ThreeDays, 1, 1, "1@14 Dec 5 10@15 Dec 15 19@20 Dec"},
      {"a day each, dates only where they fit", 12, DayEach, 2, 1, "1@1 Dec 4 6@6 Dec 8 10@10 Dec 12"},
      {"two a day, room for all", 4, TwoADay, 10, 1, "1@1 Dec 2 3@2 Dec 4"},
      {"over the new year, with the year", 3, OverNewYear, 14, 1, "1@30 Dec 2026 2@31 Dec 2026 3@1 Jan 2027"},
  };
  for (const auto& c : cases) {
    const std::vector<text::Timestamp> times = Times(c.runs, c.day_of);
    EXPECT_EQ(Shown(RunTicks(times, c.spacing, c.letter)), c.shown) << c.name;
  }
  EXPECT_TRUE(RunTicks({}, 10, 1).empty());
}

}  // namespace
}  // namespace vantrel::results
