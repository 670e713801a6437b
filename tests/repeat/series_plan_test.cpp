#include <gtest/gtest.h>

#include "repeat/series_plan.h"

namespace vantrel::repeat {
namespace {

TEST(SeriesPlan, DefaultsAndTheirCap) {
  const SeriesPlan plan = DefaultSeriesPlan();
  EXPECT_EQ(plan.runs, 3);
  EXPECT_TRUE(plan.until_settled);
  EXPECT_EQ(plan.cap, 9);
  EXPECT_TRUE(plan.warm_up);
  EXPECT_EQ(plan.pause_seconds, 10);
  const struct { int runs, cap; } caps[] = {{1, 3}, {16, 48}, {17, 50}, {50, 50}, {0, 3}, {80, 50}};
  for (const auto& c : caps) EXPECT_EQ(DefaultCap(c.runs), c.cap) << c.runs;
}

TEST(SeriesPlan, ClampedIntoTheirRanges) {
  const struct {
    const char* name;
    int runs, cap, pause;
    int expected_runs, expected_cap, expected_pause;
  } cases[] = {
      {"within the ranges", 5, 12, 30, 5, 12, 30},     {"at the ends", 1, 1, 0, 1, 1, 0},
      {"at the other ends", 50, 50, 300, 50, 50, 300}, {"below them", 0, -4, -1, 1, 1, 0},
      {"above them", 51, 99, 301, 50, 50, 300},        {"a cap below the runs", 8, 5, 10, 8, 8, 10},
  };
  for (const auto& c : cases) {
    SeriesPlan plan;
    plan.runs = c.runs;
    plan.cap = c.cap;
    plan.pause_seconds = c.pause;
    plan.until_settled = false;
    plan.warm_up = false;
    const SeriesPlan clamped = ClampedPlan(plan);
    EXPECT_EQ(clamped.runs, c.expected_runs) << c.name;
    EXPECT_EQ(clamped.cap, c.expected_cap) << c.name;
    EXPECT_EQ(clamped.pause_seconds, c.expected_pause) << c.name;
    EXPECT_FALSE(clamped.until_settled || clamped.warm_up) << c.name;
  }
}

}  // namespace
}  // namespace vantrel::repeat
