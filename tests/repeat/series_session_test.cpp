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
#include "tests/support/fakes.h"

namespace vantrel::repeat {
namespace {

using test_support::CallLog;

constexpr const char* kGame = "C:\\Games\\UT3\\Binaries\\UT3.exe";
constexpr const char* kPlayersConfig = "[SystemSettings]\r\nFullscreen=True\r\nResX=1920\r\n";

// How a started game behaves, from the moment it starts.
enum class Game {
  kChart,     // plays 2 s, writes its chart and ends
  kCrash,     // ends after 1 s without a chart
  kHang,      // never ends until it is ended
  kHandOver,  // ends at once; a launcher starts the game anew 3 s later, which plays as kChart
};

// The statistics folder in memory, read as the results reader reads it.
class MemoryCharts : public platform::ChartFolder {
 public:
  std::map<std::string, std::string> files;  // by name
  std::optional<std::vector<std::string>> ListFiles(const std::string&) override {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files) names.push_back(name);
    return names;
  }
  std::unique_ptr<platform::ChartFileContent> Open(const std::string&, const std::string& name) override {
    return std::make_unique<platform::ChartBytes>(files.at(name));
  }
};

std::string ChartText(const platform::ClockTime& t, double average) {
  char line[256];
  std::snprintf(line, sizeof line, "Dumping FPS chart at %04d.%02d.%02d-%02d.%02d.%02d using build 3809 bot match\r\n",
                t.year, t.month, t.day, t.hour, t.minute, t.second);
  std::string chart = line;
  for (int low = 0; low < 60; low += 5) {
    std::snprintf(line, sizeof line, "Bucket: %2d - %2d  Time: %5.2f  Frame: %5.2f\r\n", low, low + 5,
                  low == 40 ? 100.0 : 0.0, low == 40 ? 100.0 : 0.0);
    chart += line;
  }
  chart += "Bucket: 60 - 999  Time:  0.00  Frame:  0.00\r\n";
  std::snprintf(line, sizeof line,
                "%d frames collected over 60.00 seconds, disregarding 5.00 seconds for a %.2f FPS average, 100.00 "
                "percent of time spent > 30 FPS\r\n",
                static_cast<int>(average * 60), average);
  return chart + line;
}

// The games' processes on a timeline the test moves on; the clock goes with it.
class World : public platform::GameProcesses {
 public:
  World(MemoryCharts& charts, test_support::FakeClock& clock) : charts_(charts), clock_(clock) {}

  std::vector<Game> script;          // how each start behaves, in turn; then kChart
  std::vector<std::string> started;  // the command lines, in order
  std::vector<std::int64_t> started_at;
  int ended_by_force = 0;         // EndAll calls that ended a process
  std::int64_t end_takes_ms = 0;  // how long a game takes to go once it is ended
  // Another program's game (the main program's Run) runs from .. until then.
  std::int64_t other_game_from_ms = 0, other_game_ends_ms = 0;
  std::vector<double> averages = {40.0, 40.4, 40.8, 40.2, 40.6, 41.0};  // of the charts, in turn
  std::int64_t now_ms = 0;

  bool Start(const std::string& executable, const std::string& parameters, const std::function<void()>&) override {
    EXPECT_EQ(executable, kGame);
    const Game behaviour = started.size() < script.size() ? script[started.size()] : Game::kChart;
    started.push_back(parameters);
    started_at.push_back(now_ms);
    if (behaviour == Game::kHandOver) {
      processes_.push_back({now_ms, now_ms + 100, Game::kCrash});
      processes_.push_back({now_ms + 3000, now_ms + 5000, Game::kChart});
    } else {
      processes_.push_back({now_ms,
                            behaviour == Game::kHang ? INT64_MAX : now_ms + (behaviour == Game::kCrash ? 1000 : 2000),
                            behaviour});
    }
    return true;
  }
  bool AnyRunning(const std::string&) override {
    if (now_ms >= other_game_from_ms && now_ms < other_game_ends_ms) return true;
    for (const Process& p : processes_) {
      if (now_ms >= p.from && now_ms < p.until) return true;
    }
    return false;
  }
  void EndAll(const std::string&) override {
    for (Process& p : processes_) {
      if (now_ms >= p.from && now_ms < p.until) {
        p.until = now_ms + end_takes_ms;
        p.behaviour = Game::kCrash;  // ended: no chart
        ++ended_by_force;
      }
    }
    processes_.erase(
        std::remove_if(processes_.begin(), processes_.end(), [&](const Process& p) { return p.from > now_ms; }),
        processes_.end());
  }

  // Moves time on: the clock, and the charts written by the games that end meanwhile.
  void MoveTo(std::int64_t ms) {
    now_ms = ms;
    const std::int64_t seconds = 3 + ms / 1000;  // from 20:15:03
    clock_.now = {2026,
                  12,
                  14,
                  20 + static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60),
                  static_cast<int>(seconds % 60),
                  60};
    for (Process& p : processes_) {
      if (p.behaviour == Game::kChart && !p.charted && now_ms >= p.until - 500) {
        p.charted = true;
        charts_.files["CTF-Coret-FPS-PC.log"] += ChartText(clock_.now, averages[charts_written_++ % averages.size()]);
      }
    }
  }

 private:
  struct Process {
    std::int64_t from, until;
    Game behaviour;
    bool charted = false;
  };
  std::vector<Process> processes_;
  MemoryCharts& charts_;
  test_support::FakeClock& clock_;
  std::size_t charts_written_ = 0;
};

// One series' world: the player's configuration, the games, the charts, the journal.
struct SeriesBench {
  SeriesBench() {
    disk_.files = {ConfigFile()};
    disk_.contents[ConfigFile()] = kPlayersConfig;
    selections_.level = "CTF-Coret_bot";
    selections_.seconds = 60;
  }
  std::string ConfigFile() { return run::ConfigFile(folders_); }
  std::string JournalPath() { return run::StatsDir(folders_) + run::kJournalFileName; }

  SeriesSession MakeSession(const SeriesPlan& plan) {
    return SeriesSession({disk_, profile_, folders_, world_, charts_, clock_, backup_, &journal_},
                         {selections_, kGame, plan, {}, "2026-12-14T20:15:03+01:00#1"});
  }
  // Ticks twice a second until the series has ended, or the limit of simulated time has passed.
  void RunToEnd(SeriesSession& session, std::int64_t limit_ms = 4 * 3600 * 1000) {
    while (!session.Ended() && now_ms_ < limit_ms) Tick(session);
  }
  void Tick(SeriesSession& session, std::int64_t after_ms = 500) {
    const bool ended_before = session.Ended();
    now_ms_ += after_ms;
    world_.MoveTo(now_ms_);
    session.Tick(now_ms_);
    // The configuration goes back only once no game runs: a game may write it as it quits.
    if (session.Ended() && !ended_before && world_.AnyRunning(kGame)) ADD_FAILURE() << "put back under a running game";
  }
  // Every launch of the journal, read back as the results program reads it.
  std::vector<run::JournalRecord> Journalled() {
    std::vector<run::JournalRecord> records;
    const results::Journal journal = results::ReadJournal(journal_file_.contents[JournalPath()]);
    for (const results::JournalEntry& entry : journal.entries) records.push_back(entry.Record());
    return records;
  }
  void ExpectConfigurationBack() {
    EXPECT_EQ(disk_.Bytes(ConfigFile()), kPlayersConfig);
    EXPECT_EQ(disk_.files.count(run::BackupFile(folders_)), 0u);
    EXPECT_FALSE(backup_.holds);
  }

  CallLog log_;
  test_support::FakeFileSystem disk_{log_};
  test_support::FakeProfile profile_{log_, disk_};
  test_support::FakeFolders folders_;
  test_support::FakeClock clock_;
  MemoryCharts charts_;
  World world_{charts_, clock_};
  test_support::FakeAppendingFile journal_file_{log_};
  test_support::FakeMachine machine_;
  run::JournalServices journal_{journal_file_, clock_, "0.3.0.1", &machine_};
  run::BackupRecord backup_;
  run::BenchmarkSelections selections_;
  std::int64_t now_ms_ = 0;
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
      {"three runs after a warm-up", {3, true, 10}, {}, 4, 0, "3 runs done: 0.8 % of the mean"},
      {"a count without a warm-up", {3, false, 0}, {}, 3, 0, "3 runs done: 1.0 % of the mean"},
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
      {"a launcher that hands the game over", {1, false, 0}, {Game::kHandOver}, 1, 0, "1 run done"},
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

// The window ticks when the session asks: the time between two runs is the player's, and a look
// at the processes during the game costs the game being measured.
TEST(SeriesSession, WakesWhenItAsksAndStartsTheNextRunTheMomentThePauseEnds) {
  SeriesBench b;
  SeriesSession session = b.MakeSession({2, false, 10});
  int ticks = 0;
  while (!session.Ended() && b.now_ms_ < 3600 * 1000) {
    b.Tick(session, session.WakeAfterMs(b.now_ms_));
    ++ticks;
  }
  ASSERT_EQ(b.world_.started_at.size(), 2u);
  // The first game plays 2 s, is seen gone at the look that comes then, and the pause of 10 s
  // ends in the tick that starts the next game.
  EXPECT_EQ(b.world_.started_at[1] - b.world_.started_at[0], 2000 + 10 * 1000);
  // A look every kLookMilliseconds while a game plays, one wake for the pause, a few to end.
  EXPECT_LE(ticks, 2 * 2000 / static_cast<int>(kLookMilliseconds) + 8);
  b.ExpectConfigurationBack();
}

TEST(SeriesSession, AnotherProgramsGameIsWaitedForBeforeAnythingIsWrittenAndBeforeTheEnd) {
  {
    SCOPED_TRACE("a game runs when the series starts");
    SeriesBench b;
    b.world_.other_game_ends_ms = 20'000;
    SeriesSession session = b.MakeSession({1, false, 0});
    for (int i = 0; i < 30; ++i) b.Tick(session);  // 15 s
    EXPECT_TRUE(b.world_.started.empty());
    EXPECT_TRUE(b.profile_.writes.empty());
    EXPECT_NE(session.StatusText(b.now_ms_).find("waiting for the game that runs now to end"), std::string::npos)
        << session.StatusText(b.now_ms_);
    b.RunToEnd(session);
    EXPECT_EQ(b.world_.started.size(), 1u);
    b.ExpectConfigurationBack();
  }
  {
    SCOPED_TRACE("a game starts while the series' own runs");
    SeriesBench b;
    b.world_.other_game_from_ms = 1'000;
    b.world_.other_game_ends_ms = 20'000;
    SeriesSession session = b.MakeSession({1, false, 0});
    b.RunToEnd(session);
    EXPECT_GE(b.now_ms_, 20'000);
    b.ExpectConfigurationBack();
  }
}

TEST(SeriesSession, StopsAfterTheRunOrAtOnceAndPutsTheConfigurationBackOnceTheGameIsGone) {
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
