#pragma once
// How long a series of a plan takes, in words for the "Run again" dialog: every launch plays its
// seconds and the pause comes between launches; the game's loading, and a run tried again, come on
// top, as nobody knows them beforehand.
#include <string>

#include "repeat/series_plan.h"

namespace vantrel::results_app {

struct SeriesTime {
  long long least_seconds = 0;  // the runs to count, and the warm-up
  long long most_seconds = 0;   // the same: the count is fixed before the first run
  int most_runs = 0;
};
SeriesTime PlannedTime(const repeat::SeriesPlan& plan, int run_seconds);

// "45 s", "4 min 30 s", "2 h 05 min".
std::string DurationText(long long seconds);
// Two lines: "Time in all: about 4 min 30 s", then what that leaves out.
std::string PlannedTimeText(const repeat::SeriesPlan& plan, int run_seconds);

}  // namespace vantrel::results_app
