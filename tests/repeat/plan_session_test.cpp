// A plan of configurations in turns, against the same stand-ins of the system as a series: every
// launch written and started with its own configuration's command line, in the balanced order,
// journalled with the plan and its configuration, its chart counted for that configuration; a
// failure tried again in its place; and whatever happens, one backup taken before the first write
// and the player's configuration back byte for byte at the end, never under a game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/error.h"
#include "repeat/plan_session.h"
#include "run/run_command.h"
#include "tests/repeat/plan_fixtures.h"
#include "tests/repeat/session_world.h"

namespace vantrel::repeat {
namespace {

using namespace test_world;

constexpr const char* kPlanId = "2026-12-14T20:15:03+01:00#1";

// Three resolutions of CTF-Coret, the chart file the world writes; each plays at its own rate.
Plan ThreeResolutions(int runs, bool warm_up, int pause_seconds) {
  Plan plan;
  plan.warm_up = warm_up;
  plan.pause_seconds = pause_seconds;
  for (const char* resolution : {"1280x720", "1920x1080", "2560x1440"}) {
    run::BenchmarkSelections selections = test_plans::Selections("CTF-Coret_bot", resolution, 3);
    selections.seconds = 60;
    plan.configurations.push_back(ConfigurationFor(selections, runs));
  }
  return plan;
}

struct PlanBench : SessionBench {
  explicit PlanBench(const Plan& plan) : plan_(plan) {
    const double fps[] = {90, 60, 35};
    for (std::size_t c = 0; c < plan.configurations.size(); ++c) {
      world_.fps_of_command_line[CommandLine(static_cast<int>(c))] = fps[c % 3];
    }
    // Each game writes back, as it quits, the configuration it read: a backup taken at any launch
    // but the first would hold benchmark values.
    world_.saves_into = &disk_;
    world_.config_file = ConfigFile();
  }
  std::string CommandLine(int configuration) {
    return run::LaunchFor(SelectionsOf(plan_.configurations[configuration]), kGame).command_line;
  }
  PlanSession MakeSession(std::vector<ConfigurationDone> done = {}) {
    return PlanSession(Services(), {plan_, kGame, kPlanId, std::move(done)});
  }
  int Backups() {
    return static_cast<int>(std::count_if(log_.begin(), log_.end(), [&](const std::string& call) {
      return call.rfind("copy " + ConfigFile() + " -> ", 0) == 0;
    }));
  }
  Plan plan_;
};

// The launches a runner of the same plan makes when every launch charts: the order to expect.
std::vector<PlanStep> LaunchesOf(const Plan& plan, const std::vector<ConfigurationDone>& done = {}) {
  PlanRunner runner(plan, done);
  std::vector<PlanStep> launches;
  for (PlanStep step = runner.Next(); step.kind != StepKind::kFinished; step = runner.Next()) {
    if (step.kind == StepKind::kPause) {
      runner.PauseEnded();
      continue;
    }
    launches.push_back(step);
    runner.RunEnded({RunResult::kChart, 50});
  }
  return launches;
}

TEST(PlanSession, EachLaunchPlaysItsOwnConfigurationInTheBalancedOrderAndIsJournalledWithThePlan) {
  for (const bool warm_up : {false, true}) {
    SCOPED_TRACE(warm_up ? "with warm-ups" : "without warm-ups");
    PlanBench b(ThreeResolutions(3, warm_up, 10));
    PlanSession session = b.MakeSession();
    b.RunToEnd(session);
    ASSERT_TRUE(session.Ended());
    EXPECT_EQ(session.EndingText(), "completed: 9 runs of 3 configurations");

    const std::vector<PlanStep> expected = LaunchesOf(b.plan_);
    const std::vector<run::JournalRecord> records = b.Journalled();
    ASSERT_EQ(b.world_.started.size(), expected.size());
    ASSERT_EQ(records.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const int c = expected[i].configuration;
      EXPECT_EQ(b.world_.started[i], b.CommandLine(c)) << "launch " << i;
      EXPECT_EQ(records[i].command_line, b.CommandLine(c)) << "launch " << i;
      EXPECT_EQ(records[i].plan, kPlanId) << "launch " << i;
      EXPECT_EQ(records[i].plan_configuration, std::to_string(c + 1)) << "launch " << i;
      EXPECT_EQ(records[i].series, std::string(kPlanId) + "/" + std::to_string(c + 1)) << "launch " << i;
      EXPECT_EQ(records[i].series_run, std::to_string(expected[i].launch)) << "launch " << i;
      EXPECT_EQ(records[i].warm_up, expected[i].warm_up ? "yes" : "") << "launch " << i;
      EXPECT_EQ(records[i].resolution, b.plan_.configurations[c].record.resolution) << "launch " << i;
    }
    // Each chart counted for the configuration that played it.
    const double fps[] = {90, 60, 35};
    for (int c = 0; c < 3; ++c) {
      ASSERT_EQ(session.runner().Runs(c).size(), 3u) << c;
      for (const RoundRun& run : session.runner().Runs(c)) EXPECT_EQ(run.average_fps, fps[c]) << c;
    }
    EXPECT_EQ(b.Backups(), 1);
    b.ExpectConfigurationBack();
  }
}

TEST(PlanSession, FailuresAndStopsEndItWithTheConfigurationBack) {
  const struct {
    const char* name;
    std::vector<Game> script;
    // After this many starts: 1 stop after this run, 2 stop now; 0: neither.
    std::size_t stop_at;
    int stop;
    std::size_t starts;
    const char* ending;
  } kCases[] = {
      {"a crash, tried again in its place", {Game::kChart, Game::kCrash}, 0, 0, 7, "completed: 6 runs"},
      {"two crashes in a row",
       {Game::kChart, Game::kCrash, Game::kCrash},
       0,
       0,
       3,
       "failed twice: the game ended without a chart (configuration 2, round 1)"},
      {"a hung game, twice", {Game::kHang, Game::kHang}, 0, 0, 2, "failed twice: the game did not end within its time"},
      {"stop after this run", {}, 2, 1, 2, "stopped: 2 of 6 runs done"},
      {"stop now", {}, 2, 2, 2, "stopped: 1 of 6 runs done"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    PlanBench b(ThreeResolutions(2, false, 5));
    b.world_.script = c.script;
    PlanSession session = b.MakeSession();
    bool stopped = false;
    while (!session.Ended() && b.now_ms_ < 4 * 3600 * 1000) {
      b.Wake(session);
      if (!stopped && c.stop != 0 && b.world_.started.size() == c.stop_at) {
        stopped = true;
        if (c.stop == 1) session.StopAfterThisRun();
        if (c.stop == 2) session.StopNow();
      }
    }
    ASSERT_TRUE(session.Ended());
    EXPECT_EQ(session.EndingText().rfind(c.ending, 0), 0u) << session.EndingText();
    EXPECT_EQ(b.world_.started.size(), c.starts);
    // A launch tried again is the same configuration's command line.
    const std::vector<run::JournalRecord> records = b.Journalled();
    ASSERT_EQ(records.size(), c.starts);
    for (std::size_t i = 0; i < records.size(); ++i) {
      const int configuration = std::stoi(records[i].plan_configuration) - 1;
      EXPECT_EQ(b.world_.started[i], b.CommandLine(configuration)) << "launch " << i;
    }
    EXPECT_EQ(b.Backups(), 1);
    b.ExpectConfigurationBack();
  }
}

// The second configuration's writes fail after the first launch has played and its game has
// written back what it read: the plan ends there, and the backup of the first launch goes back.
TEST(PlanSession, AConfigurationThatCannotBeWrittenMidwayEndsThePlanAndPutsTheFileBack) {
  PlanBench b(ThreeResolutions(2, false, 0));
  PlanSession session = b.MakeSession();
  while (b.world_.started.empty()) b.Wake(session);
  b.profile_.fail_at = b.profile_.writes.size() + 1;
  bool thrown = false;
  while (!session.Ended() && b.now_ms_ < 3600 * 1000) {
    try {
      b.Wake(session);
    } catch (const platform::Error&) {
      thrown = true;
    }
  }
  EXPECT_TRUE(thrown);
  EXPECT_TRUE(session.Failed());
  EXPECT_EQ(session.EndingText(), "stopped: Unable to write to " + b.ConfigFile());
  EXPECT_EQ(b.world_.started.size(), 1u);
  b.ExpectConfigurationBack();
}

TEST(PlanSession, GoesOnFromWhatAPlanCutShortDidNumberingItsLaunchesOn) {
  const Plan plan = ThreeResolutions(3, true, 0);
  // Cut short after two counted rounds of the first configuration and one of the others, each
  // after a warm-up; the second configuration's second round crashed once.
  const std::vector<ConfigurationDone> done = {{{90, 90}, 3}, {{60}, 3}, {{35}, 2}};
  PlanBench b(plan);
  PlanSession session = b.MakeSession(done);
  b.RunToEnd(session);
  EXPECT_EQ(session.EndingText(), "completed: 9 runs of 3 configurations");
  const std::vector<PlanStep> expected = LaunchesOf(plan, done);
  const std::vector<run::JournalRecord> records = b.Journalled();
  ASSERT_EQ(records.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(records[i].plan_configuration, std::to_string(expected[i].configuration + 1)) << i;
    EXPECT_EQ(records[i].series_run, std::to_string(expected[i].launch)) << i;
  }
  // A resumed plan warms up again, and numbers each configuration's launches on from the journal's.
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records[0].warm_up, "yes");
  EXPECT_EQ(records[0].series_run, "4");
  for (int c = 0; c < 3; ++c) EXPECT_EQ(session.runner().Runs(c).size(), 3u) << c;
  b.ExpectConfigurationBack();
}

TEST(PlanSession, SaysWhereItIsAndAtTheEndWhetherTheMachineDrifted) {
  PlanBench b(ThreeResolutions(3, false, 10));
  PlanSession session = b.MakeSession();
  b.Wake(session);
  const std::string status = session.StatusText(b.now_ms_);
  EXPECT_EQ(status.rfind("Configuration 1 of 3, round 1 of 3, about 60 s left; about ", 0), 0u) << status;
  EXPECT_NE(status.find(" left of the plan; 1: 0 of 3 runs; 2: 0 of 3 runs; 3: 0 of 3 runs."), std::string::npos)
      << status;
  EXPECT_TRUE(session.Drifts().empty());
  // The panel shows the time left apart: the figures are the configurations' alone.
  EXPECT_EQ(session.FiguresNow(), "1: 0 of 3 runs; 2: 0 of 3 runs; 3: 0 of 3 runs");
  // Playing the first of nine launches of 60 s, eight pauses of 10 s between them.
  EXPECT_EQ(TimeLeftAt(session.MomentAt(b.now_ms_)).whole_left_ms, 9 * 60'000 + 8 * 10'000);
  while (b.world_.started.size() < 4) b.Wake(session);
  EXPECT_NE(session.StatusText(b.now_ms_).find("; 1: 1 of 3 runs, mean 90.00 FPS; 2: 1 of 3 runs, mean 60.00 FPS;"),
            std::string::npos)
      << session.StatusText(b.now_ms_);
  b.RunToEnd(session);
  EXPECT_EQ(TimeLeftAt(session.MomentAt(b.now_ms_)).whole_left_ms, 0);
  // Three configurations: each tested at 98.3 %, and equal runs show no trend.
  EXPECT_EQ(DriftLines(session.Drifts()),
            "1: no trend across the rounds could be told from the noise (98.3 % interval: 0.0 % to 0.0 %)\n"
            "2: no trend across the rounds could be told from the noise (98.3 % interval: 0.0 % to 0.0 %)\n"
            "3: no trend across the rounds could be told from the noise (98.3 % interval: 0.0 % to 0.0 %)");
}

}  // namespace
}  // namespace vantrel::repeat
