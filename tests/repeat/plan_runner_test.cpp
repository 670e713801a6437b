// A plan that runs itself, step by step: each row feeds the outcomes of its launches (and the
// player's stops) and expects the steps it is told, and how the plan ended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "repeat/plan_runner.h"
#include "tests/repeat/plan_fixtures.h"
#include "tests/repeat/runner_steps.h"

namespace vantrel::repeat {
namespace {

using test_plans::PlanOf;

using namespace runner_steps;

const Event kChart = Chart(40);

// `n` launches that each write their chart.
std::vector<Event> Charts(int n) { return std::vector<Event>(n, kChart); }

std::vector<Event> Then(std::vector<Event> events, const std::vector<Event>& more) {
  events.insert(events.end(), more.begin(), more.end());
  return events;
}

// "B warm-up #1", "A round 2 #3", "B round 1 again #3", "pause 10", "end: ...".
std::string StepText(const PlanStep& step, const PlanRunner& runner) {
  switch (step.kind) {
    case StepKind::kPause: return "pause " + std::to_string(step.seconds);
    case StepKind::kFinished: return "end: " + runner.EndingText();
    case StepKind::kStartRun: break;
  }
  std::string text(1, static_cast<char>('A' + step.configuration));
  text += step.warm_up ? " warm-up" : " round " + std::to_string(step.round);
  if (step.retry) text += " again";
  text += " #" + std::to_string(step.launch);
  const PlanProgress progress = runner.Progress();
  if (progress.configuration != step.configuration || progress.round != step.round ||
      progress.warm_up != step.warm_up) {
    text += " (the progress says otherwise)";
  }
  return text;
}

TEST(PlanRunner, StepsForEveryWayALaunchEnds) {
  struct Case {
    const char* name;
    Plan plan;
    std::vector<Event> events;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"warm-ups of each first, then the rounds in turns, pauses between launches",
       PlanOf(2, 2, true, 10),
       Charts(6),
       {"A warm-up #1", "pause 10", "B warm-up #1", "pause 10", "A round 1 #2", "pause 10", "B round 1 #2", "pause 10",
        "B round 2 #3", "pause 10", "A round 2 #3", "end: completed: 4 runs of 2 configurations"}},
      {"three configurations without warm-up or pause",
       PlanOf(3, 2),
       Charts(6),
       {"A round 1 #1", "B round 1 #1", "C round 1 #1", "C round 2 #2", "B round 2 #2", "A round 2 #2",
        "end: completed: 6 runs of 3 configurations"}},
      {"a failed launch is started again in its place, after the pause",
       PlanOf(2, 2, false, 10),
       Then({kChart, kNoChart}, Charts(3)),
       {"A round 1 #1", "pause 10", "B round 1 #1", "pause 10", "B round 1 again #2", "pause 10", "B round 2 #3",
        "pause 10", "A round 2 #2", "end: completed: 4 runs of 2 configurations"}},
      {"a warm-up that fails is started again",
       PlanOf(2, 1, true),
       Then({kHung}, Charts(4)),
       {"A warm-up #1", "A warm-up again #2", "B warm-up #1", "A round 1 #3", "B round 1 #2",
        "end: completed: 2 runs of 2 configurations"}},
      {"failures apart are each started again",
       PlanOf(2, 2),
       {kNoChart, kChart, kNoChart, kChart, kHung, kChart, kChart},
       {"A round 1 #1", "A round 1 again #2", "B round 1 #1", "B round 1 again #2", "B round 2 #3",
        "B round 2 again #4", "A round 2 #3", "end: completed: 4 runs of 2 configurations"}},
      {"two failures in a row end the plan, named by the second",
       PlanOf(2, 2),
       {kChart, kHung, kNoChart},
       {"A round 1 #1", "B round 1 #1", "B round 1 again #2",
        "end: failed twice: the game ended without a chart (configuration 2, round 1)"}},
      {"a warm-up hung twice",
       PlanOf(2, 2, true),
       {kHung, kHung},
       {"A warm-up #1", "A warm-up again #2",
        "end: failed twice: the game did not end within its time (configuration 1, its warm-up)"}},
      {"stop after this run: its chart comes, then the end",
       PlanOf(2, 2),
       {kChart, kStopAfter, kChart},
       {"A round 1 #1", "B round 1 #1", "end: stopped: 2 of 4 runs done"}},
      {"stop after this run, which fails: not started again",
       PlanOf(2, 2),
       {kStopAfter, kNoChart},
       {"A round 1 #1", "end: stopped: 0 of 4 runs done"}},
      {"stop after the launch that ends the plan anyway",
       PlanOf(2, 1),
       {kChart, kStopAfter, kChart},
       {"A round 1 #1", "B round 1 #1", "end: completed: 2 runs of 2 configurations"}},
      {"stop after this run, given in a pause",
       PlanOf(2, 2, false, 10),
       {kChart, kStopAfter},
       {"A round 1 #1", "pause 10", "end: stopped: 1 of 4 runs done"}},
      {"stop now: the launch under way is not counted",
       PlanOf(2, 2),
       {kChart, kStopNow},
       {"A round 1 #1", "B round 1 #1", "end: stopped: 1 of 4 runs done"}},
      {"closed in a pause",
       PlanOf(2, 2, true, 10),
       {kChart, kClose},
       {"A warm-up #1", "pause 10", "end: stopped: 0 of 4 runs done"}},
  };
  for (const Case& c : cases) {
    PlanRunner runner(c.plan);
    EXPECT_EQ(Steps(runner, c.events, StepText), c.expected) << c.name;
  }
}

TEST(PlanRunner, FiguresAndTimeLeftAsItGoes) {
  Plan plan = PlanOf(2, 2, true, 10);
  plan.configurations[1] = ConfigurationFor(
      [] {
        run::BenchmarkSelections s = test_plans::Selections("DM-Deck_bot", "1280x720", 0);
        s.seconds = 120;
        return s;
      }(),
      2);
  // Six launches, three of each: 3 x (60 + 20) + 3 x (120 + 20) and five pauses between them.
  EXPECT_EQ(ExpectedSeconds(plan, 20), 710);
  PlanRunner runner(plan);
  EXPECT_EQ(runner.Progress().launches_left, 6);
  EXPECT_EQ(runner.Progress().rounds, 2);
  runner.RunEnded({RunResult::kChart, 10});     // A's warm-up, in no figure
  EXPECT_EQ(runner.SecondsLeft(20), 710 - 80);  // the pause under way counts whole
  runner.PauseEnded();
  runner.RunEnded({RunResult::kChart, 10});  // B's warm-up
  runner.PauseEnded();
  runner.RunEnded({RunResult::kChart, 40});
  runner.PauseEnded();
  runner.RunEnded({RunResult::kChart, 30});
  runner.PauseEnded();
  runner.RunEnded({RunResult::kChart, 32});
  const PlanProgress progress = runner.Progress();
  EXPECT_EQ(progress.configuration, 0);
  EXPECT_EQ(progress.round, 2);
  EXPECT_EQ(progress.launches_left, 1);
  EXPECT_EQ(runner.SecondsLeft(20), 10 + 80);
  ASSERT_EQ(progress.configurations.size(), 2u);
  EXPECT_EQ(progress.configurations[0].runs_done, 1);
  EXPECT_EQ(progress.configurations[0].mean_fps, 40);
  EXPECT_FALSE(progress.configurations[0].spread_percent);
  EXPECT_EQ(progress.configurations[1].runs_done, 2);
  EXPECT_EQ(progress.configurations[1].mean_fps, 31);
  EXPECT_NEAR(*progress.configurations[1].spread_percent, 1.41421356 / 31 * 100, 1e-6);
  EXPECT_EQ(runner.Runs(1), (std::vector<RoundRun>{{1, 30}, {2, 32}}));
  runner.PauseEnded();
  runner.RunEnded({RunResult::kChart, 41});
  EXPECT_EQ(runner.ending(), PlanEnding::kCompleted);
  EXPECT_FALSE(runner.Progress().configuration);
  EXPECT_EQ(runner.SecondsLeft(20), 0);
  EXPECT_EQ(runner.Runs(0), (std::vector<RoundRun>{{1, 40}, {2, 41}}));
}

}  // namespace
}  // namespace vantrel::repeat
