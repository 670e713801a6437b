// The series that runs itself, step by step: each row feeds the outcomes of its runs (and the
// player's stops) and expects the steps it is told, with the progress each start shows, and how the
// series ended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "repeat/series_runner.h"
#include "tests/repeat/runner_steps.h"

namespace vantrel::repeat {
namespace {

using namespace runner_steps;

// "warm-up 1", "run 2 (1 of 3)", "again 3 (1 of 3)", "pause 10", "end: stopped".
std::string StepText(const Step& step, const SeriesRunner& runner) {
  switch (step.kind) {
    case StepKind::kPause: return "pause " + std::to_string(step.seconds);
    case StepKind::kFinished: return "end: " + runner.EndingText();
    case StepKind::kStartRun: break;
  }
  const SeriesProgress progress = runner.Progress();
  std::string text = step.warm_up ? "warm-up" : "run";
  if (step.retry) text += " again";
  text += " " + std::to_string(step.launch);
  if (step.warm_up != progress.warm_up) text += " (the progress says otherwise)";
  if (!step.warm_up) text += " (" + std::to_string(progress.run) + " of " + std::to_string(progress.of) + ")";
  return text;
}

std::vector<std::string> Steps(SeriesRunner& runner, const std::vector<Event>& events) {
  return runner_steps::Steps(runner, events, StepText);
}

SeriesPlan Plan(int runs, bool warm_up, int pause_seconds) { return {runs, warm_up, pause_seconds}; }

TEST(SeriesRunner, StepsForEveryWayARunEnds) {
  const SeriesPlan fixed = Plan(3, false, 0);
  struct Case {
    const char* name;
    SeriesPlan plan;
    std::vector<double> earlier;
    std::vector<Event> events;
    std::vector<std::string> expected;
  };
  // 40, 40.5, 41: SD 0.5, 1.23 % of 40.5. 40, 44, 42: SD 2, 4.76 % of 42.
  const Case cases[] = {
      {"a fixed count",
       fixed,
       {},
       {Chart(40), Chart(40.5), Chart(41)},
       {"run 1 (1 of 3)", "run 2 (2 of 3)", "run 3 (3 of 3)", "end: 3 runs done: 1.23 % of the mean"}},
      {"the warm-up is counted in nothing, and pauses come between launches",
       Plan(3, true, 10),
       {},
       {Chart(20), Chart(40), Chart(40.5), Chart(41)},
       {"warm-up 1", "pause 10", "run 2 (1 of 3)", "pause 10", "run 3 (2 of 3)", "pause 10", "run 4 (3 of 3)",
        "end: 3 runs done: 1.23 % of the mean"}},
      // A count fixed before the runs: a spread past the settled limit adds none.
      {"the count, not the spread, ends the series",
       fixed,
       {},
       {Chart(40), Chart(44), Chart(42)},
       {"run 1 (1 of 3)", "run 2 (2 of 3)", "run 3 (3 of 3)", "end: 3 runs done: 4.76 % of the mean"}},
      // The same three runs beside four earlier ones at 42: SD sqrt(8 / 6) = 1.15, 2.75 % of 42.
      {"the spread is the whole series'",
       fixed,
       {42, 42, 42, 42},
       {Chart(40), Chart(44), Chart(42)},
       {"run 1 (1 of 3)", "run 2 (2 of 3)", "run 3 (3 of 3)",
        "end: 3 new runs done, 7 in the series: 2.75 % of the mean"}},
      // 40, 41: SD 0.71, 1.75 % of 40.5.
      {"a crash is tried once more, after the pause",
       Plan(2, false, 10),
       {},
       {Chart(40), kNoChart, Chart(41)},
       {"run 1 (1 of 2)", "pause 10", "run 2 (2 of 2)", "pause 10", "run again 3 (2 of 2)",
        "end: 2 runs done: 1.75 % of the mean"}},
      {"failures apart from each other are each tried again",
       fixed,
       {},
       {Chart(40), kNoChart, Chart(40.5), kHung, Chart(41)},
       {"run 1 (1 of 3)", "run 2 (2 of 3)", "run again 3 (2 of 3)", "run 4 (3 of 3)", "run again 5 (3 of 3)",
        "end: 3 runs done: 1.23 % of the mean"}},
      {"two crashes in a row stop the series",
       fixed,
       {},
       {Chart(40), kNoChart, kNoChart},
       {"run 1 (1 of 3)", "run 2 (2 of 3)", "run again 3 (2 of 3)",
        "end: failed twice: the game ended without a chart"}},
      {"a hung game, twice",
       fixed,
       {},
       {kHung, kHung},
       {"run 1 (1 of 3)", "run again 2 (1 of 3)", "end: failed twice: the game did not end within its time"}},
      {"a warm-up that fails is tried again; the second failure names the series' end",
       Plan(3, true, 0),
       {},
       {kNoChart, kHung},
       {"warm-up 1", "warm-up again 2", "end: failed twice: the game did not end within its time"}},
      {"stop after this run: its chart comes, then the end",
       fixed,
       {},
       {Chart(40), kStopAfter, Chart(41)},
       {"run 1 (1 of 3)", "run 2 (2 of 3)", "end: stopped"}},
      {"stop after this run, which fails: not tried again",
       fixed,
       {},
       {Chart(40), kStopAfter, kNoChart},
       {"run 1 (1 of 3)", "run 2 (2 of 3)", "end: stopped"}},
      {"stop after the run that ends the series anyway",
       Plan(2, false, 0),
       {},
       {Chart(40), kStopAfter, Chart(41)},
       {"run 1 (1 of 2)", "run 2 (2 of 2)", "end: 2 runs done: 1.75 % of the mean"}},
      {"stop after this run, given in a pause",
       Plan(3, false, 10),
       {},
       {Chart(40), kStopAfter},
       {"run 1 (1 of 3)", "pause 10", "end: stopped"}},
      {"stop now: the run under way is not counted",
       fixed,
       {},
       {Chart(40), kStopNow},
       {"run 1 (1 of 3)", "run 2 (2 of 3)", "end: stopped"}},
      {"closed mid-run", Plan(3, true, 0), {}, {kClose}, {"warm-up 1", "end: stopped"}},
      {"closed in a pause",
       Plan(3, false, 10),
       {},
       {Chart(40), kClose},
       {"run 1 (1 of 3)", "pause 10", "end: stopped"}},
      {"one run, fixed", Plan(1, false, 0), {}, {Chart(40)}, {"run 1 (1 of 1)", "end: 1 run done"}},
      {"no frame rate measured",
       fixed,
       {},
       {Chart(0), Chart(0), Chart(0)},
       {"run 1 (1 of 3)", "run 2 (2 of 3)", "run 3 (3 of 3)", "end: 3 runs done: the runs measured no frame rate"}},
  };
  for (const Case& c : cases) {
    SeriesRunner runner(c.plan, c.earlier);
    EXPECT_EQ(Steps(runner, c.events), c.expected) << c.name;
  }
}

// What the window shows: warm-up or counted, which run of how many, the series' figures so far.
TEST(SeriesRunner, ProgressOfTheWholeSeries) {
  SeriesRunner runner(Plan(2, true, 0), {40, 44});
  const auto expect = [&runner](const char* when, bool warm_up, int run, int of, std::size_t runs, double mean,
                                double spread, bool settled) {
    const SeriesProgress progress = runner.Progress();
    EXPECT_EQ(progress.warm_up, warm_up) << when;
    EXPECT_EQ(progress.run, run) << when;
    EXPECT_EQ(progress.of, of) << when;
    EXPECT_EQ(progress.series_runs, runs) << when;
    EXPECT_DOUBLE_EQ(progress.mean_fps, mean) << when;
    ASSERT_TRUE(progress.spread_percent) << when;
    EXPECT_NEAR(*progress.spread_percent, spread, 1e-3) << when;
    EXPECT_EQ(progress.settled, settled) << when;
  };
  // 40, 44: SD 2.83, 6.73 % of 42.
  expect("at the start", true, 0, 2, 2, 42, 6.734, false);
  runner.RunEnded({RunResult::kChart, 10});
  expect("after the warm-up", false, 1, 2, 2, 42, 6.734, false);
  runner.RunEnded({RunResult::kChart, 42});
  // 40, 44, 42: SD 2, 4.76 % of 42.
  expect("the first counted run in", false, 2, 2, 3, 42, 4.762, false);
  runner.RunEnded({RunResult::kChart, 42});
  // 40, 44, 42, 42: SD sqrt(8 / 3) = 1.63, 3.89 % of 42: the count is done, settled or not.
  expect("at the count", false, 2, 2, 4, 42, 3.888, false);
  EXPECT_EQ(runner.ending(), Ending::kCountDone);
  EXPECT_EQ(runner.EndingText(), "2 new runs done, 4 in the series: 3.89 % of the mean");
}

}  // namespace
}  // namespace vantrel::repeat
