#pragma once
// Launches of the game one after another against the system, as a series or a plan makes them:
// each launch's configuration written by the Run's own rules, the game started with the launch's
// exact command line, followed until no process of its tree is left and its chart has come, the
// launch journalled, the pause, the next launch; at the end the player's configuration put back,
// never under a running game, its own or another program's. What to launch next, and when it is
// all over, is a state machine's (a SeriesRunner, a PlanRunner), which a subclass asks. The window
// calls Tick when WakeAfterMs says and when a game ends; everything here runs on the window's
// thread. While its game plays, the session does nothing at all until the game's tree has ended
// (or the game has overstayed its time): no look at the processes, no chart read.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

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
  // Called on another thread when the tree of the game the session started has ended, or the other
  // games it waits for: the caller ticks at once.
  std::function<void()> game_ended = {};
};

// While a session waits for games (another program's, or its own ending), it is woken when they
// end; a look this often besides sees one that started meanwhile, or one that could not be waited
// for.
inline constexpr unsigned kLookMilliseconds = 5000;

// A game whose tree has ended and left no chart this long has ended without one. Its chart is
// looked for once a second meanwhile: the game writes it as it ends, and a reader's look at a
// finished file costs no game anything. While another game of its name runs (a store's launcher
// may hand the game over to a process of its own), the grace starts again when that one ends.
inline constexpr int kChartGraceSeconds = 30;
inline constexpr unsigned kChartLookMilliseconds = 1000;

// What the state machine says to do now.
struct LaunchStep {
  StepKind kind = StepKind::kFinished;
  int pause_seconds = 0;                                 // kPause
  const run::BenchmarkSelections* selections = nullptr;  // kStartRun: the launch's settings
  run::SeriesTag tag;                                    // kStartRun: how it is journalled
  bool retry = false;                                    // kStartRun: the launch before failed, and this is it again
};

class LaunchSession {
 public:
  virtual ~LaunchSession() = default;

  // Moves the session on, `now_ms` from a steady clock. Throws platform::Error with the player's
  // message when the configuration cannot be written or put back, or the game cannot be started;
  // the session has then ended.
  void Tick(std::int64_t now_ms);
  // The run under way ends as it would, then the session.
  void StopAfterThisRun();
  // Ends the game at once; the session ends and the configuration goes back once the game is gone,
  // and once no other program's game runs.
  void StopNow();
  // Only another program's game keeps the session from its end: the player may leave the
  // configuration as it is, its backup beside it for the next start to put back.
  bool WaitsOnlyForOthers() const;
  // Ends the session at once without putting the configuration back: its backup stays, let go of.
  void Abandon();
  // When Tick wants to be called next, at the latest: at the end of a pause, or at the next look.
  std::int64_t WakeAfterMs(std::int64_t now_ms) const;

  bool Ended() const { return ended_; }
  // A run has ended since the last call: the charts are worth reading again.
  bool TakeRunEnded();
  // Stop after this run was asked for, the session goes on until then.
  bool Stopping() const { return stopping_; }
  // How it ended, with why the configuration could not be put back; empty before the end.
  std::string EndingText() const;
  // A launch's configuration could not be written, or its game not started, or the configuration
  // could not be put back at the end (said in EndingText).
  bool Failed() const { return launch_failed_ || !not_restored_.empty(); }

 protected:
  // `what` names the session in its words: "series", "plan".
  LaunchSession(const SessionServices& services, std::string game, std::string what);

  // The state machine's part.
  virtual LaunchStep NextStep() const = 0;
  virtual void RunnerRunEnded(const RunOutcome& outcome) = 0;
  virtual void RunnerPauseEnded() = 0;
  virtual void RunnerStopAfterThisRun() = 0;
  virtual void RunnerStopNow() = 0;
  virtual std::string RunnerEndingText() const = 0;

  // What is under way, for the player: "<run>, about 42 s left", "<run>, the game has ended;
  // waiting for its chart, at most 29 s more", "Pause before the next run, 7 s left", ...; empty
  // once ended.
  std::string StepText(const std::string& run, std::int64_t now_ms) const;
  // The step's text, then "; <figures>."; at the end the sentence of how it ended.
  std::string StatusText(const std::string& run, const std::string& figures, std::int64_t now_ms) const;
  // The launch under way was started again after a failure.
  bool RetryUnderWay() const;
  // Where the session is, for its time left: `launches_left` those planned, the one under way or
  // next included; each `run_seconds` long, with pauses of `pause_seconds` between them.
  SessionMoment MomentOf(std::int64_t now_ms, int run_seconds, int pause_seconds, int launches_left) const;

 private:
  enum class Phase { kNext, kWaitingForOtherGame, kPlaying, kChartGrace, kPausing, kFinishing };

  void StartRun(const LaunchStep& step, std::int64_t now_ms);
  void FollowGame(std::int64_t now_ms);
  void RunEnded(const RunOutcome& outcome);
  std::optional<double> NewChartAverage();
  bool ClockPastLastChart();
  // A game of the session's own tree, or another program's, runs now.
  bool GameInTheWay();
  void Finish();

  SessionServices services_;
  std::string game_;  // the full path of the game's executable
  std::string what_;
  run::BenchmarkSelections playing_;  // the launch under way, or the last
  std::string chart_file_;            // its map's chart file, "<Map>-FPS-PC.log"
  Phase phase_ = Phase::kNext;
  bool retry_ = false;                    // the launch under way is one tried again
  std::optional<std::int64_t> began_ms_;  // the first tick's
  std::int64_t run_started_ms_ = 0;
  std::optional<std::int64_t> game_gone_since_ms_;
  std::int64_t pause_ends_ms_ = 0;
  text::Timestamp launched_;                  // the game machine's local time at the launch
  std::optional<text::Timestamp> last_dump_;  // of this session's last chart
  bool ended_ = false;
  bool stopping_ = false;
  bool run_ended_ = false;
  bool others_in_grace_ = false;  // the game's tree has ended, and another game of its name plays
  bool backed_up_ = false;        // the backup stood beside the file after the session's last writes
  bool launch_failed_ = false;
  std::string ending_override_;  // a failure of our own, in place of the runner's sentence
  std::string not_restored_;     // why the configuration could not be put back, and where it is
};

// A session over a state machine that has the runners' calls (SeriesRunner, PlanRunner).
template <typename Runner>
class RunnerSession : public LaunchSession {
 public:
  const Runner& runner() const { return runner_; }

 protected:
  RunnerSession(const SessionServices& services, std::string game, std::string what, Runner runner)
      : LaunchSession(services, std::move(game), std::move(what)), runner_(std::move(runner)) {}
  Runner runner_;

 private:
  void RunnerRunEnded(const RunOutcome& outcome) override { runner_.RunEnded(outcome); }
  void RunnerPauseEnded() override { runner_.PauseEnded(); }
  void RunnerStopAfterThisRun() override { runner_.StopAfterThisRun(); }
  void RunnerStopNow() override { runner_.StopNow(); }
  std::string RunnerEndingText() const override { return runner_.EndingText(); }
};

}  // namespace vantrel::repeat
