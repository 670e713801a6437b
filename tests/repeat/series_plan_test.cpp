#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "repeat/series_plan.h"
#include "results/effect.h"
#include "results/verdict.h"

namespace vantrel::repeat {
namespace {

TEST(SeriesPlan, Defaults) {
  const SeriesPlan plan = DefaultSeriesPlan();
  EXPECT_EQ(plan.runs, 3);
  EXPECT_TRUE(plan.warm_up);
  EXPECT_EQ(plan.pause_seconds, 10);
}

TEST(SeriesPlan, ClampedIntoTheirRanges) {
  const struct {
    const char* name;
    int runs, pause;
    int expected_runs, expected_pause;
  } cases[] = {
      {"within the ranges", 5, 30, 5, 30},       {"at the ends", 1, 0, 1, 0},
      {"at the other ends", 500, 300, 500, 300}, {"below them", 0, -1, 1, 0},
      {"above them", 501, 301, 500, 300},
  };
  for (const auto& c : cases) {
    SeriesPlan plan;
    plan.runs = c.runs;
    plan.pause_seconds = c.pause;
    plan.warm_up = false;
    const SeriesPlan clamped = ClampedPlan(plan);
    EXPECT_EQ(clamped.runs, c.expected_runs) << c.name;
    EXPECT_EQ(clamped.pause_seconds, c.expected_pause) << c.name;
    EXPECT_FALSE(clamped.warm_up) << c.name;
  }
}

// The count comes from the series' spread so far and the margin, never from its mean, with room for
// a spread that came out low; at least kLeastPlannedRuns.
TEST(PlanToTellApart, FromThePilotsSpread) {
  const std::vector<double> three = {60, 61.2, 58.9};
  const double allowed = *results::LogSampleOf(three).sd * std::sqrt(kSpreadAllowance);
  const struct {
    const char* name;
    std::vector<double> averages;
    double margin;
    bool pilot;
    int more, to_run;
  } cases[] = {
      {"no runs yet: a pilot", {}, 2, true, 3, 3},
      {"one run: the pilot's rest", {60}, 2, true, 2, 2},
      {"a run without a frame rate: a pilot anew", {0, 60, 61}, 2, true, 3, 3},
      {"three runs at 1.9 %", three, 2, false, results::RunsToTellApart(allowed, 2),
       results::RunsToTellApart(allowed, 2)},
      {"the same at a margin of 5 %: the least planned", three, 5, false, kLeastPlannedRuns, kLeastPlannedRuns},
      {"a margin past the most is the most", three, 40, false, kLeastPlannedRuns, kLeastPlannedRuns},
      {"a tight series still gets the least planned",
       {60, 60.1, 59.9, 60, 60.05, 59.95},
       2,
       false,
       kLeastPlannedRuns,
       kLeastPlannedRuns},
      {"a spread far past the margin: more than a series runs",
       {30, 60, 90},
       0.5,
       false,
       results::RunsToTellApart(*results::LogSampleOf(std::vector<double>{30, 60, 90}).sd * std::sqrt(kSpreadAllowance),
                                0.5),
       kMostRuns},
  };
  for (const auto& c : cases) {
    const RunsToPlan plan = PlanToTellApart(c.averages, c.margin);
    EXPECT_EQ(plan.pilot, c.pilot) << c.name;
    EXPECT_EQ(plan.more_of_each, c.more) << c.name;
    EXPECT_EQ(plan.to_run, c.to_run) << c.name;
  }
  EXPECT_GT(PlanToTellApart(three, 2).more_of_each, kLeastPlannedRuns);
  // The same spread about another mean plans the same.
  EXPECT_EQ(PlanToTellApart(std::vector<double>{30, 30.6, 29.45}, 2).more_of_each,
            PlanToTellApart(three, 2).more_of_each);
}

TEST(PlanWords, PilotPlanAndTheMostASeriesRuns) {
  const SeriesPlan plan{8, true, 10};
  EXPECT_EQ(PlanWords({true, 2, 2}, plan, 60, 2),
            "First a pilot: 2 more runs, about 19 minutes with the warm-up and the pauses. Its spread tells how many "
            "runs a difference of 2 % needs.");
  EXPECT_EQ(PlanWords({false, 34, 34}, {34, false, 0}, 60, 2.5),
            "To tell apart a difference of 2.5 %: 34 more runs of each, about 1 hour 8 minutes with the pauses.");
  EXPECT_EQ(PlanWords({false, 900, 500}, {500, false, 0}, 0, 0.5),
            "To tell apart a difference of 0.5 %: 900 more runs of each, about 8 hours 20 minutes with the pauses "
            "for the first 500 (the most a series runs).");
}

TEST(PlanSeconds, WarmUpRunsAndPauses) {
  const struct {
    SeriesPlan plan;
    int run_seconds;
    int seconds;
    const char* about;
  } cases[] = {
      // 9 launches of 60 + 60 s, 8 pauses of 10 s.
      {{8, true, 10}, 60, 1160, "about 19 minutes"},
      {{1, false, 0}, 0, 60, "about 1 minute"},
      {{100, true, 30}, 120, 101 * 180 + 100 * 30, "about 5 hours 53 minutes"},
      {{20, false, 0}, 120, 3600, "about 1 hour"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlanSeconds(c.plan, c.run_seconds), c.seconds) << c.about;
    EXPECT_EQ(AboutTime(PlanSeconds(c.plan, c.run_seconds)), c.about);
  }
}

}  // namespace
}  // namespace vantrel::repeat
