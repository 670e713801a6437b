#pragma once
// What the player asks of a series that runs itself: how many runs, a warm-up first, and the pause
// between launches. The count is fixed before the first run: a series that stopped when its runs
// looked settled would bias every comparison made of it afterwards. The count can be chosen from
// the question instead: the runs of each series that tell apart a difference of the margin at the
// spread seen so far.
#include <span>
#include <string>

namespace vantrel::repeat {

inline constexpr int kMostRuns = 500;
inline constexpr int kLongestPauseSeconds = 300;
// Runs a series needs before its spread says how many more a question needs.
inline constexpr int kPilotRuns = 3;
// Starting the game, loading the level and quitting, on top of a run's seconds: a guess for the
// time a plan takes, never a limit.
inline constexpr int kLaunchAllowanceSeconds = 60;

struct SeriesPlan {
  int runs = 3;            // counted runs, 1..kMostRuns
  bool warm_up = true;     // a run first that no series counts
  int pause_seconds = 10;  // between launches, 0..kLongestPauseSeconds
};

SeriesPlan DefaultSeriesPlan();
// The plan with each figure brought into its range.
SeriesPlan ClampedPlan(SeriesPlan plan);

// The runs to plan for telling apart a difference of `margin_percent` (results/verdict.h), added to
// each series compared, from the spread of the runs so far. A spread from a few runs is often far
// below the true one, and a count planned from a spread that came out low, with those runs
// compared again, would leave the interval too narrow: so the count is planned from the spread's
// upper 80 % bound for a pilot of 3 (kSpreadAllowance times its variance) and is at least
// kLeastPlannedRuns, so that the runs it was planned from weigh little beside the new ones.
inline constexpr double kSpreadAllowance = 4.5;  // 2 / (the chi-square distribution's 20 % quantile at 2)
inline constexpr int kLeastPlannedRuns = 30;

struct RunsToPlan {
  bool pilot = false;    // fewer than kPilotRuns so far: these runs make the pilot
  int more_of_each = 0;  // runs to add to each series (the pilot's rest, for a pilot)
  int to_run = 0;        // of those, the counted runs of one series: at most kMostRuns
};
RunsToPlan PlanToTellApart(std::span<const double> averages, double margin_percent);

// The plan in words for the dialog: "To tell apart a difference of 2 %: 34 more runs of each, about
// 1 hour 15 minutes with the warm-up and the pauses", with `plan` the warm-up and pauses
// chosen and its runs the ones to add.
std::string PlanWords(const RunsToPlan& runs, const SeriesPlan& plan, int run_seconds, double margin_percent);

// About how long a plan takes for runs of `run_seconds`: each launch its seconds and
// kLaunchAllowanceSeconds, the warm-up included, and the pauses between them.
int PlanSeconds(const SeriesPlan& plan, int run_seconds);
// "about 19 minutes", "about 2 hours 10 minutes", "about 1 minute".
std::string AboutTime(int seconds);

}  // namespace vantrel::repeat
