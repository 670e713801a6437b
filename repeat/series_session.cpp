#include "repeat/series_session.h"

#include <algorithm>

#include "platform/error.h"
#include "results/chart_parser.h"
#include "run/locations.h"
#include "run/run_command.h"
#include "text/ascii.h"
#include "text/decimal.h"

namespace vantrel::repeat {
namespace {

text::Timestamp TimestampOf(const platform::ClockTime& t) {
  return {t.year, t.month, t.day, t.hour, t.minute, t.second};
}

std::string SecondsText(std::int64_t ms) { return std::to_string(std::max<std::int64_t>(0, (ms + 999) / 1000)); }

std::string FiguresText(const SeriesProgress& progress) {
  if (progress.series_runs == 0) return "no run of the series yet";
  std::string text = std::to_string(progress.series_runs) + (progress.series_runs == 1 ? " run" : " runs") +
                     " in the series, mean " + text::DecimalText(progress.mean_fps, 2, text::Sign::kNoNegativeZero) +
                     " FPS";
  if (progress.spread_percent) {
    text +=
        ", spread " + text::DecimalText(*progress.spread_percent, 1, text::Sign::kNoNegativeZero) + " % of the mean";
  }
  // A label of the spread: the series ends at its count either way.
  return text + (progress.settled ? ", settled" : ", not settled");
}

}  // namespace

SeriesSession::SeriesSession(const SessionServices& services, SessionStart start)
    : services_(services),
      start_(std::move(start)),
      runner_(start_.plan, start_.earlier_averages),
      chart_file_(run::LaunchFor(start_.selections).map + "-FPS-PC.log") {}

void SeriesSession::Tick(std::int64_t now_ms) {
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
    const Step step = runner_.Next();
    switch (step.kind) {
      case StepKind::kFinished:
        phase_ = Phase::kFinishing;
        if (!GameInTheWay()) Finish();
        return;
      case StepKind::kPause:
        if (phase_ != Phase::kPausing) {
          phase_ = Phase::kPausing;
          pause_ends_ms_ = now_ms + static_cast<std::int64_t>(step.seconds) * 1000;
        }
        if (now_ms < pause_ends_ms_ || !ClockPastLastChart()) return;
        runner_.PauseEnded();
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

std::int64_t SeriesSession::WakeAfterMs(std::int64_t now_ms) const {
  if (ended_) return kLookMilliseconds;
  switch (phase_) {
    case Phase::kPlaying: {
      // Woken when the game's tree ends; this only for a game that overstays its time.
      const std::int64_t hung_at =
          run_started_ms_ + static_cast<std::int64_t>(HungAfterSeconds(start_.selections.seconds)) * 1000 + 1;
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

bool SeriesSession::GameInTheWay() {
  return services_.games.OwnRunning() || services_.games.OthersRunning(start_.game, services_.game_ended);
}

void SeriesSession::StartRun(const Step& step, std::int64_t now_ms) {
  try {
    // Put back meanwhile, by another program or by hand, the backup is gone, and what the file
    // holds now may be what a game wrote back as it quit: never taken as the player's.
    const std::string backup = run::BackupFile(services_.folders);
    if (backed_up_ && !services_.files.Exists(backup)) {
      throw platform::Error("The backup of " + run::ConfigFile(services_.folders) +
                            " was put back while the series ran; nothing more is written");
    }
    run::BackupAndWrite(start_.selections, {services_.files, services_.profile, services_.folders}, services_.backup);
    backed_up_ = services_.files.Exists(backup);
    launched_ = TimestampOf(services_.clock.Now());
    const run::Launch launch = run::LaunchFor(start_.selections, start_.game);
    if (!services_.games.Start(start_.game, launch.command_line, services_.game_ended)) {
      throw platform::Error("Unable to start " + start_.game);
    }
    if (services_.journal) {
      const run::SeriesTag tag{start_.series_id, step.launch, step.warm_up};
      run::WriteRunJournal(*services_.journal, services_.folders, start_.selections, launch, &tag);
    }
  } catch (const platform::Error& error) {
    // Nothing more is started, and what was written goes back before the player hears of it.
    ending_override_ = std::string("stopped: ") + error.what();
    runner_.StopNow();
    phase_ = Phase::kFinishing;
    try {
      if (!GameInTheWay()) Finish();
    } catch (const platform::Error&) {
      // Said in the ending; the backup stays beside the file for the next start to put back.
    }
    throw;
  }
  step_ = step;
  phase_ = Phase::kPlaying;
  run_started_ms_ = now_ms;
  game_gone_since_ms_.reset();
}

void SeriesSession::FollowGame(std::int64_t now_ms) {
  if (phase_ == Phase::kPlaying) {
    if (services_.games.OwnRunning()) {
      if (now_ms - run_started_ms_ > static_cast<std::int64_t>(HungAfterSeconds(start_.selections.seconds)) * 1000) {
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
  others_in_grace_ = services_.games.OthersRunning(start_.game, services_.game_ended);
  if (others_in_grace_) {
    game_gone_since_ms_ = now_ms;
  } else if (now_ms - *game_gone_since_ms_ >= static_cast<std::int64_t>(kChartGraceSeconds) * 1000) {
    RunEnded({RunResult::kNoChart});
  }
}

void SeriesSession::RunEnded(const RunOutcome& outcome) {
  runner_.RunEnded(outcome);
  run_ended_ = true;
  phase_ = Phase::kNext;
}

// The newest chart of the run's map dumped at or after this launch, if it has come.
std::optional<double> SeriesSession::NewChartAverage() {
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

bool SeriesSession::ClockPastLastChart() { return !last_dump_ || TimestampOf(services_.clock.Now()) > *last_dump_; }

void SeriesSession::Finish() {
  if (ended_) return;
  ended_ = true;
  try {
    run::Restore(services_.files, services_.folders, services_.backup);
  } catch (const platform::Error& error) {
    not_restored_ = std::string(error.what()) + ": your own settings are in " + run::BackupFile(services_.folders);
    throw;
  }
}

void SeriesSession::StopAfterThisRun() {
  if (ended_) return;
  stopping_ = true;
  runner_.StopAfterThisRun();
}

void SeriesSession::StopNow() {
  if (ended_) return;
  if (services_.games.OwnRunning()) services_.games.EndOwn();
  runner_.StopNow();
  phase_ = Phase::kFinishing;
  if (!GameInTheWay()) Finish();
}

bool SeriesSession::WaitsOnlyForOthers() const {
  return !ended_ && phase_ == Phase::kFinishing && !services_.games.OwnRunning();
}

void SeriesSession::Abandon() {
  if (ended_) return;
  ended_ = true;
  runner_.StopNow();
  ending_override_ = "stopped while another game runs";
  not_restored_ = "your configuration was left as the benchmark wrote it, and its backup " +
                  run::BackupFile(services_.folders) +
                  " goes back the next time the results program starts or Vantrel closes";
  // Another program's backup that it holds too is that program's to put back.
  if (services_.backup.claims) services_.backup.claims->Release(run::BackupFile(services_.folders));
  services_.backup = run::BackupRecord{.claims = services_.backup.claims};
}

bool SeriesSession::TakeRunEnded() { return std::exchange(run_ended_, false); }

std::string SeriesSession::EndingText() const {
  if (!ended_) return "";
  const std::string ending = ending_override_.empty() ? runner_.EndingText() : ending_override_;
  return not_restored_.empty() ? ending : ending + "; " + not_restored_;
}

std::string SeriesSession::StatusText(std::int64_t now_ms) const {
  if (ended_) return "The series has ended: " + EndingText() + ".";
  return StepText(now_ms) + "; " + FiguresNow() + ".";
}

std::string SeriesSession::StepText(std::int64_t now_ms) const {
  if (ended_) return "";
  const SeriesProgress progress = runner_.Progress();
  const bool again = step_.retry && (phase_ == Phase::kPlaying || phase_ == Phase::kChartGrace);
  const std::string run = progress.warm_up ? std::string(again ? "Warm-up run, tried again" : "Warm-up run")
                                           : "Run " + std::to_string(progress.run) + " of " +
                                                 std::to_string(progress.of) + (again ? ", tried again" : "");
  std::string now;
  switch (phase_) {
    case Phase::kNext: now = run + ", starting"; break;
    case Phase::kWaitingForOtherGame:
      now = run + ", waiting for the game that runs now to end, so that it plays with its own settings";
      break;
    case Phase::kPlaying: {
      const std::int64_t left =
          static_cast<std::int64_t>(start_.selections.seconds) * 1000 - (now_ms - run_started_ms_);
      now = left > 0 ? run + ", about " + SecondsText(left) + " s left" : run + ", the game is finishing";
      break;
    }
    case Phase::kChartGrace: {
      now = run + ", the game has ended; waiting for its chart";
      if (!others_in_grace_ && game_gone_since_ms_) {
        const std::int64_t left = static_cast<std::int64_t>(kChartGraceSeconds) * 1000 - (now_ms - *game_gone_since_ms_);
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
  return now + (stopping_ ? " (the series stops after this run)" : "");
}

std::string SeriesSession::FiguresNow() const { return FiguresText(runner_.Progress()); }

SessionMoment SeriesSession::MomentAt(std::int64_t now_ms) const {
  const SeriesProgress progress = runner_.Progress();
  SessionMoment moment{.run_seconds = start_.selections.seconds,
                       .pause_seconds = start_.plan.pause_seconds,
                       .grace_seconds = kChartGraceSeconds,
                       .session_elapsed_ms = began_ms_ ? now_ms - *began_ms_ : 0};
  // Launches not started yet: the counted runs after the one under way, or from the next one on.
  const int from_next = progress.warm_up ? progress.of + 1 : progress.of - progress.run + 1;
  switch (phase_) {
    case Phase::kPlaying:
      moment.step = SessionStep::kPlaying;
      moment.step_elapsed_ms = now_ms - run_started_ms_;
      moment.launches_to_start = from_next - 1;
      break;
    case Phase::kChartGrace:
      moment.step = SessionStep::kChartGrace;
      moment.step_elapsed_ms = game_gone_since_ms_ ? now_ms - *game_gone_since_ms_ : 0;
      moment.launches_to_start = from_next - 1;
      break;
    case Phase::kPausing:
      moment.step = SessionStep::kPausing;
      moment.step_elapsed_ms = static_cast<std::int64_t>(start_.plan.pause_seconds) * 1000 - (pause_ends_ms_ - now_ms);
      moment.launches_to_start = from_next;
      break;
    case Phase::kNext:
    case Phase::kWaitingForOtherGame:
      moment.step = SessionStep::kStarting;
      moment.launches_to_start = from_next;
      break;
    case Phase::kFinishing: moment.step = SessionStep::kFinishing; break;
  }
  // Stop after this run: the one under way is the last.
  if (ended_ || stopping_) moment.launches_to_start = 0;
  return moment;
}

}  // namespace vantrel::repeat
