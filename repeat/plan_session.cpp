#include "repeat/plan_session.h"

#include "repeat/plan_journal.h"
#include "results/settled.h"
#include "text/decimal.h"

namespace vantrel::repeat {
namespace {

std::string Duration(long long seconds) {
  if (seconds < 60) return std::to_string(seconds) + " s";
  const long long minutes = (seconds + 59) / 60;
  if (minutes < 60) return std::to_string(minutes) + " min";
  const long long m = minutes % 60;
  return std::to_string(minutes / 60) + " h " + (m < 10 ? "0" : "") + std::to_string(m) + " min";
}

std::string FiguresText(const PlanRunner& runner) {
  const PlanProgress progress = runner.Progress();
  std::string text;
  for (std::size_t c = 0; c < progress.configurations.size(); ++c) {
    const ConfigurationProgress& of = progress.configurations[c];
    text += (c > 0 ? "; " : "") + std::to_string(c + 1) + ": " + std::to_string(of.runs_done) + " of " +
            std::to_string(of.runs) + (of.runs == 1 ? " run" : " runs");
    if (of.runs_done > 0) text += ", mean " + text::DecimalText(of.mean_fps, 2, text::Sign::kNoNegativeZero) + " FPS";
    if (of.spread_percent) {
      text += ", spread " +
              text::DecimalText(*of.spread_percent, results::kSpreadDecimals, text::Sign::kNoNegativeZero) + " %";
    }
  }
  return text;
}

}  // namespace

PlanSession::PlanSession(const SessionServices& services, PlanStart start)
    : RunnerSession(services, start.game, "plan", PlanRunner(start.plan, start.done)), start_(std::move(start)) {
  for (const PlanConfiguration& configuration : start_.plan.configurations) {
    selections_.push_back(SelectionsOf(configuration));
  }
}

LaunchStep PlanSession::NextStep() const {
  const PlanStep step = runner_.Next();
  if (step.kind != StepKind::kStartRun) return {step.kind, step.seconds};
  return {step.kind, 0, &selections_.at(step.configuration), PlanTag(start_.plan_id, step), step.retry};
}

std::string PlanSession::RunText() const {
  const PlanProgress progress = runner_.Progress();
  if (!progress.configuration) return "";
  return "Configuration " + std::to_string(*progress.configuration + 1) + " of " +
         std::to_string(progress.configurations.size()) + ", " +
         (progress.warm_up ? std::string("warm-up")
                           : "round " + std::to_string(progress.round) + " of " + std::to_string(progress.rounds)) +
         (RetryUnderWay() ? ", tried again" : "");
}

std::string PlanSession::StatusText(std::int64_t now_ms) const {
  // The same allowance for the game's loading as the plan's dialog counted before the start.
  const std::string left = "about " + Duration(runner_.SecondsLeft(kLaunchAllowanceSeconds)) + " left of the plan";
  return LaunchSession::StatusText(RunText(), left + "; " + FiguresNow(), now_ms);
}

std::string PlanSession::StepText(std::int64_t now_ms) const { return LaunchSession::StepText(RunText(), now_ms); }

std::string PlanSession::FiguresNow() const { return FiguresText(runner_); }

SessionMoment PlanSession::MomentAt(std::int64_t now_ms) const {
  const PlanProgress progress = runner_.Progress();
  const int seconds = progress.configuration ? selections_.at(*progress.configuration).seconds : 0;
  return MomentOf(now_ms, seconds, start_.plan.pause_seconds, progress.launches_left);
}

// Worked out once, with the outcome: empty before the end.
std::vector<Drift> PlanSession::Drifts() const { return Outcome().drifts; }

PlanOutcome PlanSession::Outcome() const {
  PlanOutcome outcome{start_.plan_id, EndingText(), {}, {}};
  for (std::size_t c = 0; c < start_.plan.configurations.size(); ++c) {
    outcome.runs.push_back(runner_.Runs(static_cast<int>(c)));
  }
  if (Ended()) outcome.drifts = PlanDrifts(outcome.runs);
  return outcome;
}

std::string DriftLines(const std::vector<Drift>& drifts) {
  std::string lines;
  for (std::size_t c = 0; c < drifts.size(); ++c) {
    lines += (c > 0 ? "\n" : "") + std::to_string(c + 1) + ": " + drifts[c].text;
  }
  return lines;
}

}  // namespace vantrel::repeat
