#include "repeat/plan_runner.h"

#include <algorithm>

#include "results/settled.h"
#include "text/int_text.h"

namespace vantrel::repeat {
namespace {

std::string Count(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

int SecondsOf(const PlanConfiguration& configuration) {
  return text::ParseInt(configuration.record.seconds).value_or(0);
}

std::vector<double> Averages(const std::vector<RoundRun>& runs) {
  std::vector<double> averages;
  for (const RoundRun& run : runs) averages.push_back(run.average_fps);
  return averages;
}

int RunsDone(const std::vector<RoundRun>& runs) { return static_cast<int>(runs.size()); }

}  // namespace

PlanRunner::PlanRunner(const Plan& plan, const std::vector<ConfigurationDone>& done) : plan_(plan) {
  plan_.pause_seconds = std::clamp(plan_.pause_seconds, 0, kLongestPauseSeconds);
  const int k = static_cast<int>(plan_.configurations.size());
  std::vector<int> counts;
  for (int c = 0; c < k; ++c) {
    const PlanConfiguration& configuration = plan_.configurations[c];
    const ConfigurationDone before = c < static_cast<int>(done.size()) ? done[c] : ConfigurationDone{};
    runs_.emplace_back();
    for (const double average : before.averages) {
      if (RunsDone(runs_.back()) < configuration.runs) runs_.back().push_back({RunsDone(runs_.back()) + 1, average});
    }
    launches_before_.push_back(before.launches);
    const int left = configuration.runs - RunsDone(runs_.back());
    // The series' own rules for a launch; the plan times the pauses, and counts runs it has none
    // left of nowhere.
    SeriesPlan series;
    series.runs = std::max(left, 1);
    series.warm_up = plan_.warm_up;
    series.pause_seconds = 0;
    series_.emplace_back(series, std::vector<double>{});
    counts.push_back(configuration.runs);
    if (plan_.warm_up && left > 0) order_.push_back({c, 0});
  }
  for (const Slot& slot : BalancedOrder(counts)) {
    if (slot.round > RunsDone(runs_[slot.configuration])) order_.push_back(slot);
  }
  if (order_.empty()) Finish(PlanEnding::kCompleted);
}

PlanStep PlanRunner::Next() const {
  switch (state_) {
    case State::kPause: return {StepKind::kPause, 0, 0, 0, false, false, plan_.pause_seconds};
    case State::kDone: return {};
    case State::kRun: break;
  }
  const Slot slot = order_[at_];
  const Step step = series_[slot.configuration].Next();
  return {StepKind::kStartRun, slot.configuration, slot.round, launches_before_[slot.configuration] + step.launch,
          step.warm_up,        step.retry};
}

void PlanRunner::RunEnded(const RunOutcome& outcome) {
  if (state_ != State::kRun) return;
  const Slot slot = order_[at_];
  SeriesRunner& series = series_[slot.configuration];
  series.RunEnded(outcome);
  const Ending ended = series.ending();
  if (ended == Ending::kFailedNoChart || ended == Ending::kFailedHung) {
    failed_at_ = slot;
    Finish(ended == Ending::kFailedHung ? PlanEnding::kFailedHung : PlanEnding::kFailedNoChart);
    return;
  }
  // A failure once is that launch again, in its place; anything else moves on.
  if (outcome.result == RunResult::kChart) {
    if (slot.round > 0) runs_[slot.configuration].push_back({slot.round, outcome.average_fps});
    ++at_;
  }
  if (at_ == order_.size()) {
    Finish(PlanEnding::kCompleted);
  } else if (stop_after_) {
    Finish(PlanEnding::kStopped);
  } else {
    state_ = plan_.pause_seconds > 0 ? State::kPause : State::kRun;
  }
}

void PlanRunner::PauseEnded() {
  if (state_ == State::kPause) state_ = State::kRun;
}

void PlanRunner::StopAfterThisRun() {
  if (state_ == State::kRun) stop_after_ = true;
  if (state_ == State::kPause) Finish(PlanEnding::kStopped);
}

void PlanRunner::StopNow() {
  if (state_ != State::kDone) Finish(PlanEnding::kStopped);
}

void PlanRunner::Finish(PlanEnding ending) {
  state_ = State::kDone;
  ending_ = ending;
}

std::string PlanRunner::EndingText() const {
  int done = 0, planned = 0;
  for (std::size_t c = 0; c < runs_.size(); ++c) {
    done += RunsDone(runs_[c]);
    planned += plan_.configurations[c].runs;
  }
  switch (ending_) {
    case PlanEnding::kNone: return "";
    case PlanEnding::kCompleted:
      return "completed: " + Count(done, "run", "runs") + " of " +
             Count(static_cast<int>(runs_.size()), "configuration", "configurations");
    case PlanEnding::kStopped:
      return "stopped: " + std::to_string(done) + " of " + Count(planned, "run", "runs") + " done";
    case PlanEnding::kFailedNoChart:
    case PlanEnding::kFailedHung: break;
  }
  const Slot slot = *failed_at_;
  return series_[slot.configuration].EndingText() + " (configuration " + std::to_string(slot.configuration + 1) +
         (slot.round > 0 ? ", round " + std::to_string(slot.round) + ")" : ", its warm-up)");
}

PlanProgress PlanRunner::Progress() const {
  PlanProgress progress;
  if (state_ != State::kDone) {
    const Slot slot = order_[at_];
    progress.configuration = slot.configuration;
    progress.round = slot.round;
    progress.warm_up = slot.round == 0;
    progress.launches_left = static_cast<int>(order_.size() - at_);
  }
  for (std::size_t c = 0; c < runs_.size(); ++c) {
    const results::SettledVerdictOf figures = results::SettledVerdict(Averages(runs_[c]));
    progress.rounds = std::max(progress.rounds, plan_.configurations[c].runs);
    progress.configurations.push_back(
        {RunsDone(runs_[c]), plan_.configurations[c].runs, figures.mean_fps, figures.sd_percent});
  }
  return progress;
}

long long PlanRunner::SecondsLeft(int per_launch) const {
  if (state_ == State::kDone) return 0;
  // The pause under way, then each launch left with the pause after it but the last.
  long long seconds = state_ == State::kPause ? plan_.pause_seconds : 0;
  for (std::size_t i = at_; i < order_.size(); ++i) {
    seconds += SecondsOf(plan_.configurations[order_[i].configuration]) + per_launch;
    if (i + 1 < order_.size()) seconds += plan_.pause_seconds;
  }
  return seconds;
}

long long ExpectedSeconds(const Plan& plan, int per_launch) { return PlanRunner(plan).SecondsLeft(per_launch); }

}  // namespace vantrel::repeat
