#include "repeat/launch_session.h"

#include <algorithm>

#include "platform/error.h"
#include "results/chart_parser.h"
#include "run/locations.h"
#include "run/run_command.h"
#include "text/ascii.h"

namespace vantrel::repeat {
namespace {

text::Timestamp TimestampOf(const platform::ClockTime& t) {
  return {t.year, t.month, t.day, t.hour, t.minute, t.second};
}

std::string SecondsText(std::int64_t ms) { return std::to_string(std::max<std::int64_t>(0, (ms + 999) / 1000)); }

}  // namespace

LaunchSession::LaunchSession(const SessionServices& services, std::string game, std::string what)
    : services_(services), game_(std::move(game)), what_(std::move(what)) {}

void LaunchSession::Tick(std::int64_t now_ms) {
  if (ended_) return;
  if (!began_ms_) began_ms_ = now_ms;
  if (phase_ == Phase::kPlaying || phase_ == Phase::kChartGrace) {
    FollowGame(now_ms);
    if (phase_ == Phase::kPlaying || phase_ == Phase::kChartGrace) return;
  }
  if (phase_ == Phase::kFinishing) {
    // Never under a running game: it may write its configuration back as it quits.
    if (!GameInTheWay()) Finish();
    return;
  }
  // Steps that need no wait follow one another in the same call: a pause over starts the next run.
  for (;;) {
    const LaunchStep step = NextStep();
    switch (step.kind) {
      case StepKind::kFinished:
        phase_ = Phase::kFinishing;
        if (!GameInTheWay()) Finish();
        return;
      case StepKind::kPause:
        if (phase_ != Phase::kPausing) {
          phase_ = Phase::kPausing;
          pause_ends_ms_ = now_ms + static_cast<std::int64_t>(step.pause_seconds) * 1000;
        }
        if (now_ms < pause_ends_ms_ || !ClockPastLastChart()) return;
        RunnerPauseEnded();
        phase_ = Phase::kNext;
        continue;
      case StepKind::kStartRun:
        // A chart belongs to the latest launch of its level before its dump time: the next launch
        // waits for the last chart's, or would take that chart for its own.
        if (!ClockPastLastChart()) return;
        // Another game (the main program's Run) reads the configuration too: each run is played
        // with its own settings.
        if (GameInTheWay()) {
          phase_ = Phase::kWaitingForOtherGame;
          return;
        }
        return StartRun(step, now_ms);
    }
  }
}

std::int64_t LaunchSession::WakeAfterMs(std::int64_t now_ms) const {
  if (ended_) return kLookMilliseconds;
  switch (phase_) {
    case Phase::kPlaying: {
      // Woken when the game's tree ends; this only for a game that overstays its time.
      const std::int64_t hung_at =
          run_started_ms_ + static_cast<std::int64_t>(HungAfterSeconds(playing_.seconds)) * 1000 + 1;
      return std::max<std::int64_t>(1, hung_at - now_ms);
    }
    case Phase::kChartGrace: return others_in_grace_ ? kLookMilliseconds : kChartLookMilliseconds;
    case Phase::kPausing:
      if (now_ms < pause_ends_ms_) return pause_ends_ms_ - now_ms;
      return 50;  // the clock past the last chart's second: a few looks, within that second
    case Phase::kNext: return 50;
    case Phase::kWaitingForOtherGame:
    case Phase::kFinishing: return kLookMilliseconds;
  }
  return kLookMilliseconds;
}

bool LaunchSession::GameInTheWay() {
  return services_.games.OwnRunning() || services_.games.OthersRunning(game_, services_.game_ended);
}

void LaunchSession::StartRun(const LaunchStep& step, std::int64_t now_ms) {
  try {
    // Put back meanwhile, by another program or by hand, the backup is gone, and what the file
    // holds now may be what a game wrote back as it quit: never taken as the player's.
    const std::string backup = run::BackupFile(services_.folders);
    if (backed_up_ && !services_.files.Exists(backup)) {
      throw platform::Error("The backup of " + run::ConfigFile(services_.folders) + " was put back while the " + what_ +
                            " ran; nothing more is written");
    }
    playing_ = *step.selections;
    run::BackupAndWrite(playing_, {services_.files, services_.profile, services_.folders}, services_.backup);
    backed_up_ = services_.files.Exists(backup);
    launched_ = TimestampOf(services_.clock.Now());
    const run::Launch launch = run::LaunchFor(playing_, game_);
    chart_file_ = launch.map + "-FPS-PC.log";
    if (!services_.games.Start(game_, launch.command_line, services_.game_ended)) {
      throw platform::Error("Unable to start " + game_);
    }
    if (services_.journal) run::WriteRunJournal(*services_.journal, services_.folders, playing_, launch, &step.tag);
  } catch (const platform::Error& error) {
    // Nothing more is started, and what was written goes back before the player hears of it.
    ending_override_ = std::string("stopped: ") + error.what();
    launch_failed_ = true;
    RunnerStopNow();
    phase_ = Phase::kFinishing;
    try {
      if (!GameInTheWay()) Finish();
    } catch (const platform::Error&) {
      // Said in the ending; the backup stays beside the file for the next start to put back.
    }
    throw;
  }
  phase_ = Phase::kPlaying;
  retry_ = step.retry;
  run_started_ms_ = now_ms;
  game_gone_since_ms_.reset();
}

void LaunchSession::FollowGame(std::int64_t now_ms) {
  if (phase_ == Phase::kPlaying) {
    if (services_.games.OwnRunning()) {
      if (now_ms - run_started_ms_ > static_cast<std::int64_t>(HungAfterSeconds(playing_.seconds)) * 1000) {
        services_.games.EndOwn();
        RunEnded({RunResult::kHung});
      }
      return;
    }
    phase_ = Phase::kChartGrace;
    game_gone_since_ms_ = now_ms;
  }
  // Over once no process of the game's tree is left and its chart has come.
  if (const std::optional<double> average = NewChartAverage()) return RunEnded({RunResult::kChart, *average});
  // A store's launcher hands the game over to a process of its own, outside the tree: its chart
  // comes when it ends. It is waited for, never ended.
  others_in_grace_ = services_.games.OthersRunning(game_, services_.game_ended);
  if (others_in_grace_) {
    game_gone_since_ms_ = now_ms;
  } else if (now_ms - *game_gone_since_ms_ >= static_cast<std::int64_t>(kChartGraceSeconds) * 1000) {
    RunEnded({RunResult::kNoChart});
  }
}

void LaunchSession::RunEnded(const RunOutcome& outcome) {
  RunnerRunEnded(outcome);
  run_ended_ = true;
  phase_ = Phase::kNext;
}

// The newest chart of the run's map dumped at or after this launch, if it has come.
std::optional<double> LaunchSession::NewChartAverage() {
  const std::string stats = run::StatsDir(services_.folders);
  try {
    const std::optional<std::vector<std::string>> names = services_.charts.ListFiles(stats);
    if (!names) return std::nullopt;
    const auto name = std::find_if(names->begin(), names->end(),
                                   [this](const std::string& n) { return text::EqualsIgnoreCase(n, chart_file_); });
    if (name == names->end()) return std::nullopt;
    const std::string bytes = platform::ReadWhole(*services_.charts.Open(stats, *name));
    const results::ChartList list = results::ParseChartFile(*name, bytes);
    const results::BenchmarkRun* newest = nullptr;
    for (const results::BenchmarkRun& run : list.runs) {
      if (run.time >= launched_ && (newest == nullptr || run.time > newest->time)) newest = &run;
    }
    if (newest == nullptr) return std::nullopt;
    last_dump_ = newest->time;
    return newest->average_fps;
  } catch (const platform::Error&) {
    return std::nullopt;  // held by the game that writes it, or gone: asked again at the next tick
  }
}

bool LaunchSession::ClockPastLastChart() { return !last_dump_ || TimestampOf(services_.clock.Now()) > *last_dump_; }

void LaunchSession::Finish() {
  if (ended_) return;
  ended_ = true;
  try {
    run::Restore(services_.files, services_.folders, services_.backup);
  } catch (const platform::Error& error) {
    not_restored_ = std::string(error.what()) + ": your own settings are in " + run::BackupFile(services_.folders);
    throw;
  }
}

void LaunchSession::StopAfterThisRun() {
  if (ended_) return;
  stopping_ = true;
  RunnerStopAfterThisRun();
}

void LaunchSession::StopNow() {
  if (ended_) return;
  if (services_.games.OwnRunning()) services_.games.EndOwn();
  RunnerStopNow();
  phase_ = Phase::kFinishing;
  if (!GameInTheWay()) Finish();
}

bool LaunchSession::WaitsOnlyForOthers() const {
  return !ended_ && phase_ == Phase::kFinishing && !services_.games.OwnRunning();
}

void LaunchSession::Abandon() {
  if (ended_) return;
  ended_ = true;
  RunnerStopNow();
  ending_override_ = "stopped while another game runs";
  not_restored_ = "your configuration was left as the benchmark wrote it, and its backup " +
                  run::BackupFile(services_.folders) +
                  " goes back the next time the results program starts or Vantrel closes";
  // Another program's backup that it holds too is that program's to put back.
  if (services_.backup.claims) services_.backup.claims->Release(run::BackupFile(services_.folders));
  services_.backup = run::BackupRecord{.claims = services_.backup.claims};
}

bool LaunchSession::TakeRunEnded() { return std::exchange(run_ended_, false); }

std::string LaunchSession::EndingText() const {
  if (!ended_) return "";
  const std::string ending = ending_override_.empty() ? RunnerEndingText() : ending_override_;
  return not_restored_.empty() ? ending : ending + "; " + not_restored_;
}

std::string LaunchSession::StatusText(const std::string& run, const std::string& figures, std::int64_t now_ms) const {
  if (ended_) return "The " + what_ + " has ended: " + EndingText() + ".";
  return StepText(run, now_ms) + "; " + figures + ".";
}

bool LaunchSession::RetryUnderWay() const {
  return retry_ && (phase_ == Phase::kPlaying || phase_ == Phase::kChartGrace);
}

std::string LaunchSession::StepText(const std::string& run, std::int64_t now_ms) const {
  if (ended_) return "";
  std::string now;
  switch (phase_) {
    case Phase::kNext: now = run + ", starting"; break;
    case Phase::kWaitingForOtherGame:
      now = run + ", waiting for the game that runs now to end, so that it plays with its own settings";
      break;
    case Phase::kPlaying: {
      const std::int64_t left = static_cast<std::int64_t>(playing_.seconds) * 1000 - (now_ms - run_started_ms_);
      now = left > 0 ? run + ", about " + SecondsText(left) + " s left" : run + ", the game is finishing";
      break;
    }
    case Phase::kChartGrace: {
      now = run + ", the game has ended; waiting for its chart";
      if (!others_in_grace_ && game_gone_since_ms_) {
        const std::int64_t left =
            static_cast<std::int64_t>(kChartGraceSeconds) * 1000 - (now_ms - *game_gone_since_ms_);
        now += ", at most " + SecondsText(left) + " s more";
      }
      break;
    }
    case Phase::kPausing: now = "Pause before the next run, " + SecondsText(pause_ends_ms_ - now_ms) + " s left"; break;
    case Phase::kFinishing:
      now = services_.games.OwnRunning() ? "Waiting for the game to end before your configuration is put back"
                                         : "Waiting for the game that runs now to end before your configuration is "
                                           "put back";
      break;
  }
  return now + (stopping_ ? " (the " + what_ + " stops after this run)" : "");
}

SessionMoment LaunchSession::MomentOf(std::int64_t now_ms, int run_seconds, int pause_seconds,
                                      int launches_left) const {
  SessionMoment moment{.run_seconds = run_seconds,
                       .pause_seconds = pause_seconds,
                       .grace_seconds = kChartGraceSeconds,
                       .session_elapsed_ms = began_ms_ ? now_ms - *began_ms_ : 0};
  switch (phase_) {
    case Phase::kPlaying:
      moment.step = SessionStep::kPlaying;
      moment.step_elapsed_ms = now_ms - run_started_ms_;
      moment.launches_to_start = launches_left - 1;
      break;
    case Phase::kChartGrace:
      moment.step = SessionStep::kChartGrace;
      moment.step_elapsed_ms = game_gone_since_ms_ ? now_ms - *game_gone_since_ms_ : 0;
      moment.launches_to_start = launches_left - 1;
      break;
    case Phase::kPausing:
      moment.step = SessionStep::kPausing;
      moment.step_elapsed_ms = static_cast<std::int64_t>(pause_seconds) * 1000 - (pause_ends_ms_ - now_ms);
      moment.launches_to_start = launches_left;
      break;
    case Phase::kNext:
    case Phase::kWaitingForOtherGame:
      moment.step = SessionStep::kStarting;
      moment.launches_to_start = launches_left;
      break;
    case Phase::kFinishing: moment.step = SessionStep::kFinishing; break;
  }
  // Stop after this run: the one under way is the last.
  if (ended_ || stopping_) moment.launches_to_start = 0;
  return moment;
}

}  // namespace vantrel::repeat
