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
  kChart,         // plays 2 s, writes its chart and ends
  kCrash,         // ends after 1 s without a chart
  kHang,          // never ends until it is ended
  kHandOver,      // a launcher: ends at once, handing over to a child of another name that plays 40 s
  kGrandchild,    // a launcher's launcher: the game plays 40 s in a grandchild
  kStoreHandOver  // ends at once; a store's own process, outside the tree, plays the game 40 s
};

// The statistics folder in memory, read as the results reader reads it.
class MemoryCharts : public platform::ChartFolder {
 public:
  std::map<std::string, std::string> files;  // by name
  int lists = 0;                             // looks at the folder
  std::optional<std::vector<std::string>> ListFiles(const std::string&) override {
    ++lists;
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

constexpr std::int64_t kForever = INT64_MAX;

// The games' processes on a timeline the test moves on; the clock goes with it. The series' own
// tree is the one started last; every other process named as the game is another program's (the
// main program's Run, or the player's own game), which the series may wait for and must never end.
// A game may write back, as it quits, the configuration it read at its start, as this engine's
// games do.
class World : public platform::GameProcesses {
 public:
  World(MemoryCharts& charts, test_support::FakeClock& clock) : charts_(charts), clock_(clock) {}

  std::vector<Game> script;          // how each start behaves, in turn; then kChart
  std::vector<std::string> started;  // the command lines, in order
  std::vector<std::int64_t> started_at;
  int ended_by_force = 0;         // processes of the series' own trees that EndOwn ended
  std::int64_t end_takes_ms = 0;  // how long a game takes to go once it is ended
  std::vector<double> averages = {40.0, 40.4, 40.8, 40.2, 40.6, 41.0};  // of the charts, in turn
  std::int64_t now_ms = 0;
  // Games write back the configuration as they quit (not when they are ended).
  test_support::FakeFileSystem* saves_into = nullptr;
  std::string config_file;
  // Calls, for a test of what the series costs while its game plays.
  int own_looks = 0, other_looks = 0;

  // Another program's game, of the game's name, from .. until; it reads the configuration now.
  void OtherGame(std::int64_t from, std::int64_t until) {
    processes_.push_back({from, until, Game::kChart, -1, true, saves_into ? saves_into->Bytes(config_file) : ""});
  }

  bool Start(const std::string& executable, const std::string& parameters,
             const std::function<void()>& ended) override {
    EXPECT_EQ(executable, kGame);
    const Game behaviour = started.size() < script.size() ? script[started.size()] : Game::kChart;
    started.push_back(parameters);
    started_at.push_back(now_ms);
    const int tree = ++tree_;
    tree_ended_ = ended;
    const std::string read = saves_into ? saves_into->Bytes(config_file) : std::string();
    switch (behaviour) {
      case Game::kHandOver:
        processes_.push_back({now_ms, now_ms + 100, Game::kCrash, tree, true, read});
        processes_.push_back({now_ms + 100, now_ms + 40'000, Game::kChart, tree, false, read});
        break;
      case Game::kStoreHandOver:
        processes_.push_back({now_ms, now_ms + 100, Game::kCrash, tree, true, read});
        processes_.push_back({now_ms + 100, now_ms + 40'000, Game::kChart, -1, true, read, true});
        break;
      case Game::kGrandchild:
        processes_.push_back({now_ms, now_ms + 100, Game::kCrash, tree, true, read});
        processes_.push_back({now_ms + 50, now_ms + 200, Game::kCrash, tree, false, read});
        processes_.push_back({now_ms + 200, now_ms + 40'000, Game::kChart, tree, false, read});
        break;
      default:
        processes_.push_back({now_ms,
                              behaviour == Game::kHang    ? kForever
                              : behaviour == Game::kCrash ? now_ms + 1000
                                                          : now_ms + 2000,
                              behaviour, tree, true, read});
    }
    return true;
  }
  bool OwnRunning() override {
    ++own_looks;
    return TreeRuns(now_ms);
  }
  void EndOwn() override {
    for (Process& p : processes_) {
      if (p.tree == tree_ && Runs(p, now_ms)) {
        p.until = now_ms + end_takes_ms;
        p.behaviour = Game::kCrash;  // ended: no chart
        p.ended = true;
        ++ended_by_force;
      }
    }
    // What the tree had yet to start, it never starts.
    processes_.erase(std::remove_if(processes_.begin(), processes_.end(),
                                    [&](const Process& p) { return p.tree == tree_ && p.from > now_ms; }),
                     processes_.end());
  }
  bool OthersRunning(const std::string&, const std::function<void()>& gone) override {
    ++other_looks;
    std::int64_t last = -1;
    for (const Process& p : processes_) {
      if (p.tree != tree_ && p.named_as_game && Runs(p, now_ms)) last = std::max(last, p.until);
    }
    if (last < 0) return false;
    if (gone && !others_gone_at_) {
      others_gone_at_ = last;
      others_gone_ = gone;
    }
    return true;
  }

  bool AnyGameRuns() const {
    return std::any_of(processes_.begin(), processes_.end(), [&](const Process& p) { return Runs(p, now_ms); });
  }
  // When the next wake-up the series asked for comes: its tree's end, or the others' it waits for.
  std::int64_t NextWakeUp() const {
    std::int64_t at = kForever;
    if (tree_ended_) at = std::min(at, TreeEndsAt());
    if (others_gone_at_) at = std::min(at, *others_gone_at_);
    return at;
  }

  // Moves time on: the clock, the charts written and the configuration saved by the games that end
  // meanwhile, and the wake-ups due. Whether a wake-up came.
  bool MoveTo(std::int64_t ms) {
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
      if (p.behaviour == Game::kChart && !p.charted && (p.tree >= 0 || p.store) && now_ms >= p.until - 500) {
        p.charted = true;
        charts_.files["CTF-Coret-FPS-PC.log"] += ChartText(clock_.now, averages[charts_written_++ % averages.size()]);
      }
      if (!p.quit && now_ms >= p.until) {
        p.quit = true;
        if (saves_into && !p.ended && !p.read.empty()) saves_into->contents[config_file] = p.read;
      }
    }
    bool woke = false;
    if (tree_ended_ && now_ms >= TreeEndsAt()) {
      tree_ended_ = nullptr;
      woke = true;
    }
    if (others_gone_at_ && now_ms >= *others_gone_at_) {
      others_gone_at_.reset();
      others_gone_ = nullptr;
      woke = true;
    }
    return woke;
  }

 private:
  struct Process {
    std::int64_t from, until;
    Game behaviour;
    int tree;            // the start it came from; -1: another program's
    bool named_as_game;  // its executable has the game's file name
    std::string read;    // the configuration as it read it
    bool store = false;  // another program's that plays the series' game: it writes the chart
    bool charted = false, quit = false, ended = false;
  };
  static bool Runs(const Process& p, std::int64_t at) { return at >= p.from && at < p.until; }
  bool TreeRuns(std::int64_t at) const {
    return std::any_of(processes_.begin(), processes_.end(),
                       [&](const Process& p) { return p.tree == tree_ && Runs(p, at); });
  }
  std::int64_t TreeEndsAt() const {
    std::int64_t at = 0;
    for (const Process& p : processes_) {
      if (p.tree == tree_) at = std::max(at, p.until);
    }
    return at;
  }
  std::vector<Process> processes_;
  int tree_ = 0;
  std::function<void()> tree_ended_;
  std::optional<std::int64_t> others_gone_at_;
  std::function<void()> others_gone_;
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
    // The wake-up itself is the world's (World::MoveTo): the session only has to ask for it.
    return SeriesSession({disk_, profile_, folders_, world_, charts_, clock_, backup_, &journal_, [] {}},
                         {selections_, kGame, plan, {}, "2026-12-14T20:15:03+01:00#1"});
  }
  // Moves on from wake-up to wake-up, as the window does, until the series has ended or the limit
  // of simulated time has passed.
  void RunToEnd(SeriesSession& session, std::int64_t limit_ms = 4 * 3600 * 1000) {
    while (!session.Ended() && now_ms_ < limit_ms) Wake(session);
  }
  // The next wake-up: the one the session asked for, or sooner one of the world's.
  void Wake(SeriesSession& session) {
    const std::int64_t asked = now_ms_ + session.WakeAfterMs(now_ms_);
    Tick(session, std::min(asked, world_.NextWakeUp()) - now_ms_);
  }
  void Tick(SeriesSession& session, std::int64_t after_ms = 500) {
    const bool ended_before = session.Ended();
    now_ms_ += after_ms;
    world_.MoveTo(now_ms_);
    session.Tick(now_ms_);
    // The configuration goes back only once no game runs: a game may write it as it quits.
    if (session.Ended() && !ended_before && world_.AnyGameRuns()) ADD_FAILURE() << "put back under a running game";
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
