// The time left of a session that runs itself, at each of its steps: a launch of 60 s, pauses of
// 10 s and the chart's grace of 30 s.
#include <gtest/gtest.h>

#include "repeat/time_left.h"

namespace vantrel::repeat {
namespace {

struct Case {
  const char* name;
  SessionStep step;
  std::int64_t step_elapsed_ms;
  int launches_to_start;
  std::int64_t session_elapsed_ms;
  std::int64_t step_left_ms, whole_left_ms;
  double step_done, whole_done;
};

TEST(TimeLeft, AtEachStep) {
  const Case cases[] = {
      {"the first of three about to start", SessionStep::kStarting, 0, 3, 0, 0, 3 * 60'000 + 2 * 10'000, 0, 0},
      {"playing the first, 15 s in", SessionStep::kPlaying, 15'000, 2, 15'000, 45'000, 45'000 + 2 * (60'000 + 10'000),
       0.25, 15.0 / (15 + 45 + 140)},
      // The loading made it late: nothing is below nothing, and the share done still grows.
      {"a launch past its seconds", SessionStep::kPlaying, 70'000, 0, 70'000, 0, 0, 1, 1},
      {"the chart's grace, 6 s in", SessionStep::kChartGrace, 6'000, 1, 66'000, 24'000, 24'000 + 70'000, 0.2,
       66.0 / (66 + 94)},
      {"the pause before the last", SessionStep::kPausing, 4'000, 1, 70'000, 6'000, 6'000 + 60'000, 0.4,
       70.0 / (70 + 66)},
      {"the last launch playing", SessionStep::kPlaying, 60'000, 0, 200'000, 0, 0, 1, 1},
      {"finishing", SessionStep::kFinishing, 5'000, 0, 210'000, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    const TimeLeft left = TimeLeftAt({.step = c.step,
                                      .step_elapsed_ms = c.step_elapsed_ms,
                                      .run_seconds = 60,
                                      .pause_seconds = 10,
                                      .grace_seconds = 30,
                                      .launches_to_start = c.launches_to_start,
                                      .session_elapsed_ms = c.session_elapsed_ms});
    EXPECT_EQ(left.step_left_ms, c.step_left_ms) << c.name;
    EXPECT_EQ(left.whole_left_ms, c.whole_left_ms) << c.name;
    EXPECT_DOUBLE_EQ(left.step_done, c.step_done) << c.name;
    EXPECT_DOUBLE_EQ(left.whole_done, c.whole_done) << c.name;
  }
}

// Counting down by the second, the whole's time left falls as the step's does, and its share done
// never goes back.
TEST(TimeLeft, CountsDownWithTheStep) {
  double done_before = 0;
  for (std::int64_t ms = 0; ms <= 60'000; ms += 1000) {
    const TimeLeft left = TimeLeftAt({.step = SessionStep::kPlaying,
                                      .step_elapsed_ms = ms,
                                      .run_seconds = 60,
                                      .pause_seconds = 10,
                                      .grace_seconds = 30,
                                      .launches_to_start = 2,
                                      .session_elapsed_ms = 80'000 + ms});
    EXPECT_EQ(left.whole_left_ms, left.step_left_ms + 140'000) << ms;
    EXPECT_GE(left.whole_done, done_before) << ms;
    done_before = left.whole_done;
  }
}

}  // namespace
}  // namespace vantrel::repeat
