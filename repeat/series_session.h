#pragma once
// A series that runs itself, against the system: each run's configuration written by the Run's own
// rules, the game started with the run's exact command line, followed until no process of its tree
// is left and its chart has come, the launch journalled, the pause, the next run; at the end the
// player's configuration put back, never under a running game, its own or another program's. The
// window calls Tick when WakeAfterMs says and when a game ends; everything here runs on the
// window's thread. While its game plays, the series does nothing at all until the game's tree has
// ended (or the game has overstayed its time): no look at the processes, no chart read.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/chart_folder.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/folders.h"
#include "platform/game_processes.h"
#include "platform/profile.h"
#include "repeat/series_runner.h"
#include "repeat/time_left.h"
#include "run/engine_config.h"
#include "run/run_journal.h"
#include "run/selections.h"
#include "text/timestamp.h"

namespace vantrel::repeat {

struct SessionServices {
  platform::FileSystem& files;
  platform::Profile& profile;
  platform::Folders& folders;
  platform::GameProcesses& games;
  platform::ChartFolder& charts;
  platform::Clock& clock;
  // The program's own: its claim tells the main program that a series holds the backup.
  run::BackupRecord& backup;
  // Where the launches are journalled; none: they are not.
  const run::JournalServices* journal = nullptr;
  // Called on another thread when the tree of the game the series started has ended, or the other
  // games it waits for: the caller ticks at once.
  std::function<void()> game_ended = {};
};

struct SessionStart {
  run::BenchmarkSelections selections;  // rebuilt from the journal record, checked to repeat it exactly
  std::string game;                     // the full path of the game's executable
  SeriesPlan plan;
  std::vector<double> earlier_averages;  // of the series' runs so far
  std::string series_id;
};

// While a series waits for games (another program's, or its own ending), it is woken when they end;
// a look this often besides sees one that started meanwhile, or one that could not be waited for.
inline constexpr unsigned kLookMilliseconds = 5000;

// A game whose tree has ended and left no chart this long has ended without one. Its chart is
// looked for once a second meanwhile: the game writes it as it ends, and a reader's look at a
// finished file costs no game anything. While another game of its name runs (a store's launcher
// may hand the game over to a process of its own), the grace starts again when that one ends.
inline constexpr int kChartGraceSeconds = 30;
inline constexpr unsigned kChartLookMilliseconds = 1000;

class SeriesSession {
 public:
  SeriesSession(const SessionServices& services, SessionStart start);

  // Moves the series on, `now_ms` from a steady clock. Throws platform::Error with the player's
  // message when the configuration cannot be written or put back, or the game cannot be started;
  // the series has then ended.
  void Tick(std::int64_t now_ms);
  // The run under way ends as it would, then the series.
  void StopAfterThisRun();
  // Ends the game at once; the series ends and the configuration goes back once the game is gone,
  // and once no other program's game runs.
  void StopNow();
  // Only another program's game keeps the series from its end: the player may leave the
  // configuration as it is, its backup beside it for the next start to put back.
  bool WaitsOnlyForOthers() const;
  // Ends the series at once without putting the configuration back: its backup stays, let go of.
  void Abandon();
  // When Tick wants to be called next, at the latest: at the end of a pause, or at the next look.
  std::int64_t WakeAfterMs(std::int64_t now_ms) const;

  bool Ended() const { return ended_; }
  // A run has ended since the last call: the charts are worth reading again.
  bool TakeRunEnded();
  // Stop after this run was asked for, the series goes on until then.
  bool Stopping() const { return stopping_; }

  // What is under way, for the player: "Warm-up run, 42 s left", "Run 2 of 3, the game has ended,
  // waiting for its chart", "Pause, 7 s left", ...; then the figures so far. At the end the
  // sentence of how it ended.
  std::string StatusText(std::int64_t now_ms) const;
  // Its parts: what is under way, and the figures so far.
  std::string StepText(std::int64_t now_ms) const;
  std::string FiguresNow() const;
  // Where the series is, for its time left.
  SessionMoment MomentAt(std::int64_t now_ms) const;
  // "5 runs done: 1.8 % of the mean", ...; empty before the end.
  std::string EndingText() const;

 private:
  enum class Phase { kNext, kWaitingForOtherGame, kPlaying, kChartGrace, kPausing, kFinishing };

  void StartRun(const Step& step, std::int64_t now_ms);
  void FollowGame(std::int64_t now_ms);
  void RunEnded(const RunOutcome& outcome);
  std::optional<double> NewChartAverage();
  bool ClockPastLastChart();
  // A game of the series' own tree, or another program's, runs now.
  bool GameInTheWay();
  void Finish();

  SessionServices services_;
  SessionStart start_;
  SeriesRunner runner_;
  std::string chart_file_;  // the map's chart file, "<Map>-FPS-PC.log"
  Phase phase_ = Phase::kNext;
  Step step_;
  std::optional<std::int64_t> began_ms_;  // the first tick's
  std::int64_t run_started_ms_ = 0;
  std::optional<std::int64_t> game_gone_since_ms_;
  std::int64_t pause_ends_ms_ = 0;
  text::Timestamp launched_;                  // the game machine's local time at the launch
  std::optional<text::Timestamp> last_dump_;  // of this series' last chart
  bool ended_ = false;
  bool stopping_ = false;
  bool run_ended_ = false;
  bool others_in_grace_ = false;  // the game's tree has ended, and another game of its name plays
  bool backed_up_ = false;        // the backup stood beside the file after the series' last writes
  std::string ending_override_;   // a failure of our own, in place of the runner's sentence
  std::string not_restored_;      // why the configuration could not be put back, and where it is
};

}  // namespace vantrel::repeat
