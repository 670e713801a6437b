// A series that runs itself against stand-ins of the system: games that write their chart, crash,
// hang or hand over to a launcher's process, another program's game in the way, and stops. Whatever
// happens, every launch starts with the run's exact command line and is journalled with the
// series, and at the end the player's configuration is back byte for byte, never under a game.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/error.h"
#include "repeat/series_session.h"
#include "results/chart_parser.h"
#include "results/journal_reader.h"
#include "run/locations.h"
#include "run/run_command.h"
#include "tests/repeat/session_world.h"
#include "tests/support/fakes.h"

namespace vantrel::repeat {
namespace {

using namespace test_world;

// One series' world.
struct SeriesBench : SessionBench {
  SeriesBench() {
    selections_.level = "CTF-Coret_bot";
    selections_.seconds = 60;
  }
  SeriesSession MakeSession(const SeriesPlan& plan, std::vector<double> earlier_averages = {}) {
    return SeriesSession(Services(),
                         {selections_, kGame, plan, std::move(earlier_averages), "2026-12-14T20:15:03+01:00#1"});
  }
  run::BenchmarkSelections selections_;
};

TEST(SeriesSession, EveryWayARunEndsLeavesTheConfigurationBackAndEveryLaunchJournalled) {
  const struct {
    const char* name;
    SeriesPlan plan;
    std::vector<Game> script;
    std::size_t starts;
    int ended_by_force;
    const char* ending;
  } kCases[] = {
      {"three runs after a warm-up", {3, true, 10}, {}, 4, 0, "3 runs done: 0.75 % of the mean"},
      {"a count without a warm-up", {3, false, 0}, {}, 3, 0, "3 runs done: 0.99 % of the mean"},
      {"a crash, tried again", {1, false, 10}, {Game::kCrash}, 2, 0, "1 run done"},
      {"two crashes in a row",
       {3, true, 10},
       {Game::kChart, Game::kCrash, Game::kCrash},
       3,
       0,
       "failed twice: the game ended without a chart"},
      {"a game that never ends, twice",
       {1, false, 0},
       {Game::kHang, Game::kHang},
       2,
       2,
       "failed twice: the game did not end within its time"},
      {"a launcher that hands the game over to a child that plays past the grace",
       {1, false, 0},
       {Game::kHandOver},
       1,
       0,
       "1 run done"},
      {"a launcher's launcher", {2, false, 5}, {Game::kGrandchild, Game::kGrandchild}, 2, 0, "2 runs done"},
      {"a store's launcher that plays the game in a process of its own",
       {1, false, 0},
       {Game::kStoreHandOver},
       1,
       0,
       "1 run done"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    SeriesBench fresh;
    fresh.world_.script = c.script;
    SeriesSession session = fresh.MakeSession(c.plan);
    fresh.RunToEnd(session);
    ASSERT_TRUE(session.Ended());
    EXPECT_EQ(session.EndingText().rfind(c.ending, 0), 0u) << session.EndingText();
    EXPECT_EQ(fresh.world_.started.size(), c.starts);
    EXPECT_EQ(fresh.world_.ended_by_force, c.ended_by_force);
    const std::string command_line = run::LaunchFor(fresh.selections_).command_line;
    for (const std::string& started : fresh.world_.started) EXPECT_EQ(started, command_line);
    const std::vector<run::JournalRecord> records = fresh.Journalled();
    ASSERT_EQ(records.size(), c.starts);
    for (std::size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(records[i].series, "2026-12-14T20:15:03+01:00#1");
      EXPECT_EQ(records[i].series_run, std::to_string(i + 1));
      EXPECT_EQ(records[i].warm_up, c.plan.warm_up && i == 0 ? "yes" : "");
      EXPECT_EQ(records[i].started_by, "Vantrel Results");
      EXPECT_EQ(records[i].command_line, command_line);
      EXPECT_EQ(records[i].game_path, std::string("C:\\Game\\") + kGame);
    }
    fresh.ExpectConfigurationBack();
  }
}

// The player reads which run is under way: the warm-up and a retry by name, a counted run by its
// number among the new runs and, beside the series' earlier runs, in the whole series, as the
// lists count it; the ending says which runs it counts.
TEST(SeriesSession, NamesEachRunAsTheListsCountIt) {
  SeriesBench b;
  b.world_.script = {Game::kCrash, Game::kChart, Game::kChart, Game::kCrash, Game::kChart};
  SeriesSession session = b.MakeSession({2, true, 0}, {40});
  std::vector<std::string> runs;
  while (!session.Ended() && b.now_ms_ < 3600 * 1000) {
    b.Wake(session);
    const std::string status = session.StatusText(b.now_ms_);
    const std::string run = status.substr(0, status.find(", about"));
    if (run.find("left") == std::string::npos && run != status && (runs.empty() || runs.back() != run)) {
      runs.push_back(run);
    }
  }
  EXPECT_EQ(runs, (std::vector<std::string>{
                      "Warm-up run", "Warm-up run, tried again", "Run 1 of 2 new (run 2 of the series)",
                      "Run 2 of 2 new (run 3 of the series)", "Run 2 of 2 new (run 3 of the series), tried again"}));
  EXPECT_EQ(session.EndingText().rfind("2 new runs done, 3 in the series: ", 0), 0u) << session.EndingText();
}

TEST(SeriesSession, EachLaunchWaitsForTheLastChartsDumpTimeSoThatEveryChartFindsItsOwn) {
  SeriesBench b;
  SeriesSession session = b.MakeSession({3, false, 0});
  b.RunToEnd(session);
  // Pause 0: each launch comes once the clock is past the chart before it. A chart belongs to the
  // latest launch of its level before its dump time.
  const results::ChartList charts =
      results::ParseChartFile("CTF-Coret-FPS-PC.log", b.charts_.files["CTF-Coret-FPS-PC.log"]);
  const std::vector<run::JournalRecord> records = b.Journalled();
  ASSERT_EQ(records.size(), 3u);
  ASSERT_EQ(charts.runs.size(), 3u);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const text::Timestamp launched = text::ReadLocalTime(records[i].launch_time)->local;
    EXPECT_GE(charts.runs[i].time, launched) << "chart " << i;
    if (i + 1 < records.size()) {
      EXPECT_LT(charts.runs[i].time, text::ReadLocalTime(records[i + 1].launch_time)->local) << "chart " << i;
    }
  }
}

// The window ticks when the session asks or a game's tree ends: the time between two runs is the
// player's, and while a game plays the series must cost it nothing: no look at the processes, no
// chart read, until the game's tree has ended.
TEST(SeriesSession, DoesNothingWhileItsGamePlaysAndStartsTheNextRunTheMomentThePauseEnds) {
  SeriesBench b;
  b.selections_.seconds = 60;
  b.world_.script = {Game::kHandOver, Game::kHandOver};
  SeriesSession session = b.MakeSession({2, false, 10});
  b.Wake(session);
  ASSERT_EQ(b.world_.started.size(), 1u);
  const int own = b.world_.own_looks, others = b.world_.other_looks, lists = b.charts_.lists;
  int wakes = 0;
  while (b.world_.started.size() == 1 && !session.Ended()) {
    b.Wake(session);
    ++wakes;
    if (b.now_ms_ < b.world_.started_at[0] + 40'000) {
      ADD_FAILURE() << "woken at " << b.now_ms_ << " ms while the game played";
      break;
    }
  }
  // One wake at the tree's end, a look at its chart, then the pause, and the next run in its tick.
  EXPECT_LE(wakes, 3);
  EXPECT_LE(b.world_.own_looks - own, 3);
  EXPECT_LE(b.world_.other_looks - others, 3);
  EXPECT_LE(b.charts_.lists - lists, 1);
  ASSERT_EQ(b.world_.started_at.size(), 2u);
  EXPECT_EQ(b.world_.started_at[1] - b.world_.started_at[0], 40'000 + 10 * 1000);
  b.RunToEnd(session);
  EXPECT_EQ(session.EndingText().rfind("2 runs done", 0), 0u) << session.EndingText();
  b.ExpectConfigurationBack();
}

TEST(SeriesSession, AnotherProgramsGameIsWaitedForNeverEndedAndNeverPlayedUnder) {
  {
    SCOPED_TRACE("a game runs when the series starts");
    SeriesBench b;
    b.world_.OtherGame(0, 20'000);
    SeriesSession session = b.MakeSession({1, false, 0});
    b.Wake(session);
    EXPECT_TRUE(b.world_.started.empty());
    EXPECT_TRUE(b.profile_.writes.empty());
    EXPECT_NE(session.StatusText(b.now_ms_).find("waiting for the game that runs now to end"), std::string::npos)
        << session.StatusText(b.now_ms_);
    b.RunToEnd(session);
    ASSERT_EQ(b.world_.started.size(), 1u);
    EXPECT_EQ(b.world_.started_at[0], 20'000);
    b.ExpectConfigurationBack();
  }
  {
    SCOPED_TRACE("a game starts while the series' own runs");
    SeriesBench b;
    b.world_.OtherGame(1'000, 20'000);
    SeriesSession session = b.MakeSession({1, false, 0});
    b.RunToEnd(session);
    EXPECT_GE(b.now_ms_, 20'000);
    b.ExpectConfigurationBack();
  }
  {
    SCOPED_TRACE("stop after this run, asked in a pause while another program's game runs");
    SeriesBench b;
    SeriesSession session = b.MakeSession({3, false, 30});
    while (b.world_.started.size() < 1 || b.now_ms_ < 5'000) b.Tick(session);
    b.world_.OtherGame(b.now_ms_, b.now_ms_ + 60'000);
    session.StopAfterThisRun();
    b.RunToEnd(session);  // the bench fails a restore under the other game
    EXPECT_EQ(b.world_.started.size(), 1u);
    EXPECT_EQ(b.world_.ended_by_force, 0);
    b.ExpectConfigurationBack();
  }
  {
    SCOPED_TRACE("stop now, with another program's game running for ever: never ended, and a way out");
    SeriesBench b;
    b.world_.OtherGame(0, kForever);
    SeriesSession session = b.MakeSession({3, false, 0});
    b.Wake(session);
    session.StopNow();
    b.Wake(session);
    EXPECT_FALSE(session.Ended());
    EXPECT_EQ(b.world_.ended_by_force, 0);
    EXPECT_TRUE(session.WaitsOnlyForOthers());
    session.Abandon();
    EXPECT_TRUE(session.Ended());
    EXPECT_TRUE(b.world_.started.empty());
    EXPECT_EQ(b.disk_.Bytes(b.ConfigFile()), kPlayersConfig);  // nothing was written
  }
}

// Two programs, one configuration: the main program's Runs and its close at any moment of a series,
// with games that write the configuration back as they quit. The player's file is back byte for
// byte once the last of them has ended, and no backup ever holds benchmark values.
TEST(SeriesSession, TheMainProgramsCloseAtAnyMomentLeavesThePlayersFileBack) {
  const struct {
    const char* name;
    std::int64_t main_run_at;   // -1: no Run; its game plays 10 s
    std::int64_t main_exit_at;  // the close, whatever runs then
  } kCases[] = {
      {"an exit while the series' game plays", -1, 1'000},
      {"an exit in a pause", -1, 4'500},
      {"a Run and its exit in a pause", 4'100, 4'200},
      {"a Run during a pause, the exit while its game plays", 4'100, 9'000},
      {"a Run during a pause, the exit after the series", 4'100, 3'600'000},
      {"a Run while the series' game plays, the exit after it", 1'000, 30'000},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    SeriesBench b;
    test_support::ClaimsRegistry registry;
    test_support::FakeClaims series_claims(registry, 1), main_claims(registry, 2);
    b.backup_.claims = &series_claims;
    run::BackupRecord main_backup{.claims = &main_claims};
    b.world_.saves_into = &b.disk_;
    b.world_.config_file = b.ConfigFile();
    SeriesSession session = b.MakeSession({3, false, 5});
    bool ran = c.main_run_at < 0, exited = false;
    while ((!session.Ended() || !exited) && b.now_ms_ < 4 * 3600 * 1000) {
      if (!ran && b.now_ms_ >= c.main_run_at) {
        ran = true;
        run::BackupAndWrite(b.selections_, {b.disk_, b.profile_, b.folders_}, main_backup);
        b.world_.OtherGame(b.now_ms_, b.now_ms_ + 10'000);
      }
      if (ran && !exited && b.now_ms_ >= c.main_exit_at) {
        exited = true;
        run::Restore(b.disk_, b.folders_, main_backup);
      }
      if (session.Ended()) {
        b.Tick(session, 1'000);
      } else {
        b.Wake(session);
      }
      // Whatever was backed up is the player's.
      if (b.disk_.Exists(run::BackupFile(b.folders_))) {
        ASSERT_EQ(b.disk_.Bytes(run::BackupFile(b.folders_)), kPlayersConfig);
      }
    }
    ASSERT_TRUE(session.Ended());
    EXPECT_EQ(session.EndingText().rfind("3 runs done", 0), 0u) << session.EndingText();
    while (b.world_.AnyGameRuns()) b.Tick(session, 1'000);
    b.ExpectConfigurationBack();
    EXPECT_TRUE(registry.holders[run::BackupFile(b.folders_)].empty());
  }
}

// A configuration that cannot be put back is said, with where the player's own settings are.
TEST(SeriesSession, AFailedRestoreIsSaidWithWhereTheBackupIs) {
  SeriesBench b;
  SeriesSession session = b.MakeSession({2, false, 10});
  while (b.world_.started.size() < 1 || b.now_ms_ < 3'000) b.Tick(session);
  // The folder turns read-only during the pause.
  b.disk_.replace_fails = {run::BackupFile(b.folders_)};
  b.profile_.fail_at = b.profile_.writes.size();
  EXPECT_THROW(b.RunToEnd(session), platform::Error);
  ASSERT_TRUE(session.Ended());
  const std::string ending = session.EndingText();
  EXPECT_NE(ending.find("Unable to write to " + b.ConfigFile()), std::string::npos) << ending;
  EXPECT_NE(
      ending.find("Unable to restore " + b.ConfigFile() + ": your own settings are in " + run::BackupFile(b.folders_)),
      std::string::npos)
      << ending;
  EXPECT_EQ(b.disk_.Bytes(run::BackupFile(b.folders_)), kPlayersConfig);
}

TEST(SeriesSession, StopsAfterTheRunOrAtOnceAndPutsTheConfigurationBackOnceTheGameIsGone) {
  {
    SCOPED_TRACE("the series ends on a hung game that is slow to go");
    SeriesBench fresh;
    fresh.world_.script = {Game::kHang, Game::kHang};
    fresh.world_.end_takes_ms = 4'000;
    SeriesSession session = fresh.MakeSession({1, false, 0});
    fresh.RunToEnd(session);  // the bench fails a restore under the game
    EXPECT_EQ(session.EndingText(), "failed twice: the game did not end within its time");
    fresh.ExpectConfigurationBack();
  }
  {
    SCOPED_TRACE("stop after this run");
    SeriesBench fresh;
    SeriesSession session = fresh.MakeSession({3, false, 0});
    fresh.Tick(session);
    ASSERT_EQ(fresh.world_.started.size(), 1u);
    session.StopAfterThisRun();
    EXPECT_NE(session.StatusText(fresh.now_ms_).find("stops after this run"), std::string::npos);
    fresh.RunToEnd(session);
    EXPECT_EQ(fresh.world_.started.size(), 1u);
    EXPECT_EQ(fresh.world_.ended_by_force, 0);
    EXPECT_EQ(session.EndingText(), "stopped");
    EXPECT_EQ(fresh.Journalled().size(), 1u);
    fresh.ExpectConfigurationBack();
  }
  {
    SCOPED_TRACE("stop now, with the game running");
    SeriesBench fresh;
    fresh.world_.script = {Game::kHang};
    SeriesSession session = fresh.MakeSession({3, false, 0});
    fresh.Tick(session);
    EXPECT_NE(fresh.disk_.Bytes(fresh.ConfigFile()), kPlayersConfig);
    session.StopNow();
    EXPECT_EQ(fresh.world_.ended_by_force, 1);
    EXPECT_TRUE(session.Ended());
    EXPECT_EQ(session.EndingText(), "stopped");
    fresh.ExpectConfigurationBack();
  }
  {
    SCOPED_TRACE("stop now, with a game that takes its time to go");
    SeriesBench fresh;
    fresh.world_.script = {Game::kHang};
    fresh.world_.end_takes_ms = 3'000;
    SeriesSession session = fresh.MakeSession({3, false, 0});
    fresh.Tick(session);
    session.StopNow();
    EXPECT_FALSE(session.Ended());
    EXPECT_NE(fresh.disk_.Bytes(fresh.ConfigFile()), kPlayersConfig);
    EXPECT_EQ(
        session.StatusText(fresh.now_ms_).rfind("Waiting for the game to end before your configuration is put back", 0),
        0u)
        << session.StatusText(fresh.now_ms_);
    fresh.RunToEnd(session);
    EXPECT_EQ(session.EndingText(), "stopped");
    fresh.ExpectConfigurationBack();
  }
}

TEST(SeriesSession, AConfigurationThatCannotBeWrittenStopsTheSeriesAndPutsItBack) {
  SeriesBench b;
  b.profile_.fail_at = 3;
  SeriesSession session = b.MakeSession({3, false, 0});
  b.now_ms_ += 500;
  b.world_.MoveTo(b.now_ms_);
  EXPECT_THROW(session.Tick(b.now_ms_), platform::Error);
  EXPECT_TRUE(session.Ended());
  EXPECT_EQ(session.EndingText(), "stopped: Unable to write to " + b.ConfigFile());
  EXPECT_TRUE(b.world_.started.empty());
  b.ExpectConfigurationBack();
}

}  // namespace
}  // namespace vantrel::repeat

namespace vantrel::repeat {
namespace {

// The time left, second by second, through a warm-up, a crash tried again and two counted runs: it
// starts at every launch's seconds and pauses, and only falls but once, when the crash adds a launch
// and its pause that nobody foresaw; the retry and the chart's countdown are named.
TEST(SeriesSession, TimeLeftFallsAndTheRetryIsNamed) {
  SeriesBench bench;
  bench.world_.script = {Game::kChart, Game::kCrash};
  SeriesSession session = bench.MakeSession({2, true, 10});
  bench.Tick(session, 0);
  const auto whole_left = [&] { return TimeLeftAt(session.MomentAt(bench.now_ms_)).whole_left_ms; };
  EXPECT_EQ(whole_left(), 3 * 60'000 + 2 * 10'000);  // started: the warm-up plays
  std::int64_t before = whole_left();
  bool retry_named = false, grace_counted = false;
  int rises = 0;
  double done_before = 0;
  while (!session.Ended() && bench.now_ms_ < 3600'000) {
    bench.Tick(session, 1000);
    const std::string step = session.StepText(bench.now_ms_);
    retry_named = retry_named || step.find("Run 1 of 2, tried again") != std::string::npos;
    grace_counted = grace_counted || step.find("waiting for its chart, at most 29 s more") != std::string::npos;
    const TimeLeft left = TimeLeftAt(session.MomentAt(bench.now_ms_));
    if (left.whole_left_ms > before) {
      ++rises;
      EXPECT_LE(left.whole_left_ms - before, 60'000 + 10'000) << step;
    } else {
      EXPECT_GE(left.whole_done, done_before - 1e-9) << step;
    }
    before = left.whole_left_ms;
    done_before = left.whole_done;
  }
  EXPECT_TRUE(retry_named);
  EXPECT_TRUE(grace_counted);
  EXPECT_EQ(rises, 1);
  EXPECT_EQ(before, 0);
}

}  // namespace
}  // namespace vantrel::repeat
