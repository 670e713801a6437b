// How long a planned series takes, in words: the launches (the warm-up among them) and the pauses
// between them.
#include "results_app/series_time.h"

#include <gtest/gtest.h>

namespace vantrel::results_app {
namespace {

TEST(SeriesTime, DurationsReadInTheLargestUnitsThatMatter) {
  const struct {
    long long seconds;
    const char* text;
  } kRows[] = {{0, "0 s"},           {59, "59 s"},          {60, "1 min"},
               {270, "4 min 30 s"},  {3599, "59 min 59 s"}, {3600, "1 h 00 min"},
               {3929, "1 h 05 min"}, {90000, "25 h 00 min"}};
  for (const auto& row : kRows) EXPECT_EQ(DurationText(row.seconds), row.text) << row.seconds;
}

TEST(SeriesTime, TheLaunchesAndThePausesBetweenThem) {
  const char* kAside = "\n(the game's loading and any run tried again come on top)";
  const struct {
    repeat::SeriesPlan plan;
    int run_seconds;
    const char* first_line;
  } kRows[] = {
      // 4 launches of 60 s and 3 pauses.
      {{3, true, 10}, 60, "Time in all: about 4 min 30 s"},
      {{3, false, 10}, 60, "Time in all: about 3 min 20 s"},
      // One launch has no pause.
      {{1, false, 300}, 30, "Time in all: about 30 s"},
      {{5, true, 0}, 60, "Time in all: about 6 min"},
      {{50, true, 300}, 200, "Time in all: about 7 h 00 min"},
  };
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    EXPECT_EQ(PlannedTimeText(kRows[i].plan, kRows[i].run_seconds), std::string(kRows[i].first_line) + kAside)
        << "row " << i;
  }
}

}  // namespace
}  // namespace vantrel::results_app
