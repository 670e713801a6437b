#include "repeat/series_session.h"

#include "text/decimal.h"

namespace vantrel::repeat {
namespace {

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
    : RunnerSession(services, start.game, "series", SeriesRunner(start.plan, start.earlier_averages)),
      start_(std::move(start)) {}

LaunchStep SeriesSession::NextStep() const {
  const Step step = runner_.Next();
  return {step.kind, step.seconds, &start_.selections, run::SeriesTag{start_.series_id, step.launch, step.warm_up}};
}

std::string SeriesSession::StatusText(std::int64_t now_ms) const {
  const SeriesProgress progress = runner_.Progress();
  const std::string run = progress.warm_up
                              ? std::string("Warm-up run")
                              : "Run " + std::to_string(progress.run) + " of " + std::to_string(progress.of);
  return LaunchSession::StatusText(run, FiguresText(progress), now_ms);
}

}  // namespace vantrel::repeat
