#pragma once
// The system as a session of launches meets it, in memory: the configuration file, the games'
// processes on a timeline the test moves on, the charts they write, the journal. A series' tests
// and a plan's share it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "repeat/launch_session.h"
#include "results/journal_reader.h"
#include "run/locations.h"
#include "tests/support/fakes.h"

namespace vantrel::repeat::test_world {

inline constexpr const char* kGame = "C:\\Games\\UT3\\Binaries\\UT3.exe";
inline constexpr const char* kPlayersConfig = "[SystemSettings]\r\nFullscreen=True\r\nResX=1920\r\n";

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

inline std::string ChartText(const platform::ClockTime& t, double average) {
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

inline constexpr std::int64_t kForever = INT64_MAX;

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
  // A game started with one of these command lines charts its frame rate, not the next of `averages`.
  std::map<std::string, double> fps_of_command_line;
  std::string chart_file = "CTF-Coret-FPS-PC.log";  // where the games' charts go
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
    const std::size_t before = processes_.size();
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
    if (const auto fps = fps_of_command_line.find(parameters); fps != fps_of_command_line.end()) {
      for (std::size_t p = before; p < processes_.size(); ++p) processes_[p].average = fps->second;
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
        charts_.files[chart_file] +=
            ChartText(clock_.now, p.average ? *p.average : averages[charts_written_ % averages.size()]);
        ++charts_written_;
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
    int tree;                                      // the start it came from; -1: another program's
    bool named_as_game;                            // its executable has the game's file name
    std::string read;                              // the configuration as it read it
    bool store = false;                            // another program's that plays the series' game: it writes the chart
    std::optional<double> average = std::nullopt;  // of its chart, when its command line says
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

struct SessionBench {
  SessionBench() {
    disk_.files = {ConfigFile()};
    disk_.contents[ConfigFile()] = kPlayersConfig;
  }
  std::string ConfigFile() { return run::ConfigFile(folders_); }
  std::string JournalPath() { return run::StatsDir(folders_) + run::kJournalFileName; }

  // The wake-up itself is the world's (World::MoveTo): the session only has to ask for it.
  SessionServices Services() {
    return {disk_, profile_, folders_, world_, charts_, clock_, backup_, &journal_, [] {}};
  }
  // Moves on from wake-up to wake-up, as the window does, until the session has ended or the limit
  // of simulated time has passed.
  void RunToEnd(LaunchSession& session, std::int64_t limit_ms = 4 * 3600 * 1000) {
    while (!session.Ended() && now_ms_ < limit_ms) Wake(session);
  }
  // The next wake-up: the one the session asked for, or sooner one of the world's.
  void Wake(LaunchSession& session) {
    const std::int64_t asked = now_ms_ + session.WakeAfterMs(now_ms_);
    Tick(session, std::min(asked, world_.NextWakeUp()) - now_ms_);
  }
  void Tick(LaunchSession& session, std::int64_t after_ms = 500) {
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

  test_support::CallLog log_;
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
  std::int64_t now_ms_ = 0;
};

}  // namespace vantrel::repeat::test_world
