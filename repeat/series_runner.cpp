#include "repeat/series_runner.h"

#include "results/settled.h"
#include "text/decimal.h"

namespace vantrel::repeat {
namespace {

std::string RunsText(int runs) { return std::to_string(runs) + (runs == 1 ? " run" : " runs"); }

// ": 1.8 % of the mean", or why there is no spread to tell; nothing with fewer than 2 runs.
std::string SpreadText(const results::SettledVerdictOf& verdict) {
  if (verdict.sd_percent) {
    return ": " + text::DecimalText(*verdict.sd_percent, results::kSpreadDecimals, text::Sign::kNoNegativeZero) +
           " % of the mean";
  }
  return verdict.sd_fps ? ": the runs measured no frame rate" : "";
}

}  // namespace

SeriesRunner::SeriesRunner(const SeriesPlan& plan, std::vector<double> earlier_averages)
    : plan_(ClampedPlan(plan)),
      averages_(std::move(earlier_averages)),
      earlier_(static_cast<int>(averages_.size())),
      warm_up_pending_(plan_.warm_up) {}

Step SeriesRunner::Next() const {
  switch (state_) {
    case State::kRun: return {StepKind::kStartRun, launches_ + 1, warm_up_pending_, failures_in_row_ > 0};
    case State::kPause: return {StepKind::kPause, 0, false, false, plan_.pause_seconds};
    case State::kDone: break;
  }
  return {};
}

// How the series ends after the run just ended, if it does.
std::optional<Ending> SeriesRunner::EndingNow() const {
  if (failures_in_row_ >= 2) return last_failure_ == RunResult::kHung ? Ending::kFailedHung : Ending::kFailedNoChart;
  if (failures_in_row_ > 0 || warm_up_pending_ || counted_ < plan_.runs) return std::nullopt;
  return Ending::kCountDone;
}

void SeriesRunner::RunEnded(const RunOutcome& outcome) {
  if (state_ != State::kRun) return;
  ++launches_;
  if (outcome.result == RunResult::kChart) {
    failures_in_row_ = 0;
    if (warm_up_pending_) {
      warm_up_pending_ = false;
    } else {
      averages_.push_back(outcome.average_fps);
      ++counted_;
    }
  } else {
    ++failures_in_row_;
    last_failure_ = outcome.result;
  }
  if (const auto ending = EndingNow()) {
    Finish(*ending);
  } else if (stop_after_) {
    Finish(Ending::kStopped);
  } else {
    state_ = plan_.pause_seconds > 0 ? State::kPause : State::kRun;
  }
}

void SeriesRunner::PauseEnded() {
  if (state_ == State::kPause) state_ = State::kRun;
}

void SeriesRunner::StopAfterThisRun() {
  if (state_ == State::kRun) stop_after_ = true;
  // Between runs there is none to wait for.
  if (state_ == State::kPause) Finish(Ending::kStopped);
}

void SeriesRunner::StopNow() {
  if (state_ != State::kDone) Finish(Ending::kStopped);
}

void SeriesRunner::Finish(Ending ending) {
  state_ = State::kDone;
  ending_ = ending;
}

std::string SeriesRunner::EndingText() const {
  const results::SettledVerdictOf verdict = results::SettledVerdict(averages_);
  switch (ending_) {
    case Ending::kNone: return "";
    case Ending::kCountDone: {
      // With the series' earlier runs, the count says which runs it means: those the series list counts too.
      const std::string done = earlier_ == 0 ? RunsText(counted_) + " done"
                                             : std::to_string(counted_) + " new " + (counted_ == 1 ? "run" : "runs") +
                                                   " done, " + std::to_string(verdict.runs) + " in the series";
      return done + SpreadText(verdict);
    }
    case Ending::kStopped: return "stopped";
    case Ending::kFailedNoChart: return "failed twice: the game ended without a chart";
    case Ending::kFailedHung: return "failed twice: the game did not end within its time";
  }
  return "";
}

SeriesProgress SeriesRunner::Progress() const {
  const results::SettledVerdictOf verdict = results::SettledVerdict(averages_);
  SeriesProgress progress;
  const bool done = state_ == State::kDone;
  progress.warm_up = !done && warm_up_pending_;
  progress.run = done ? counted_ : counted_ + 1;
  if (progress.warm_up) progress.run = 0;
  progress.of = done ? counted_ : plan_.runs;
  progress.earlier = earlier_;
  progress.series_runs = verdict.runs;
  progress.mean_fps = verdict.mean_fps;
  progress.spread_percent = verdict.sd_percent;
  progress.settled = verdict.settled;
  return progress;
}

}  // namespace vantrel::repeat
