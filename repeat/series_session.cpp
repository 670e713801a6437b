#include "repeat/series_session.h"

#include "results/settled.h"
#include "text/decimal.h"

namespace vantrel::repeat {
namespace {

std::string FiguresText(const SeriesProgress& progress) {
  if (progress.series_runs == 0) return "no run of the series yet";
  std::string text = std::to_string(progress.series_runs) + (progress.series_runs == 1 ? " run" : " runs") +
                     " in the series, mean " + text::DecimalText(progress.mean_fps, 2, text::Sign::kNoNegativeZero) +
                     " FPS";
  if (progress.spread_percent) {
    text += ", spread " +
            text::DecimalText(*progress.spread_percent, results::kSpreadDecimals, text::Sign::kNoNegativeZero) +
            " % of the mean";
  }
  // A label of the spread: the series ends at its count either way.
  return text + (progress.settled ? ", settled" : ", not settled");
}

}  // namespace

SeriesSession::SeriesSession(const SessionServices& services, SessionStart start)
    : RunnerSession(services, start.game, "series", SeriesRunner(start.plan, start.earlier_averages)),
      start_(std::move(start)) {}

LaunchStep SeriesSession::NextStep() const {
  const Step step = runner_.Next();
  return {step.kind, step.seconds, &start_.selections, run::SeriesTag{start_.series_id, step.launch, step.warm_up},
          step.retry};
}

std::string SeriesSession::RunText() const {
  const SeriesProgress progress = runner_.Progress();
  // The new runs are counted; beside the series' earlier runs, the run's number in the series too,
  // as the lists show it.
  std::string run = progress.warm_up ? std::string("Warm-up run")
                                     : "Run " + std::to_string(progress.run) + " of " + std::to_string(progress.of);
  if (!progress.warm_up && progress.earlier > 0) {
    run += " new (run " + std::to_string(progress.earlier + progress.run) + " of the series)";
  }
  if (RetryUnderWay()) run += ", tried again";
  return run;
}

std::string SeriesSession::StatusText(std::int64_t now_ms) const {
  return LaunchSession::StatusText(RunText(), FiguresNow(), now_ms);
}

std::string SeriesSession::StepText(std::int64_t now_ms) const { return LaunchSession::StepText(RunText(), now_ms); }

std::string SeriesSession::FiguresNow() const { return FiguresText(runner_.Progress()); }

SessionMoment SeriesSession::MomentAt(std::int64_t now_ms) const {
  const SeriesProgress progress = runner_.Progress();
  // The launches planned from the one under way or next: the warm-up and every counted run, or
  // the counted runs from this one on.
  const int launches_left = progress.warm_up ? progress.of + 1 : progress.of - progress.run + 1;
  return MomentOf(now_ms, start_.selections.seconds, start_.plan.pause_seconds, launches_left);
}

}  // namespace vantrel::repeat
