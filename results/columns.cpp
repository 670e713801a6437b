#include "results/columns.h"

#include "text/decimal.h"

#include <charconv>
#include <cmath>

namespace vantrel::results {

std::optional<double> PercentOf(double part, double whole) {
  // Written as a negated >= so that a NaN `whole` gives none as well. 5 of 20 gives 25; 5 of 0.004
  // gives none.
  if (!(std::fabs(whole) >= 0.005)) return std::nullopt;
  return part / whole * 100;
}

std::string CellText(const BenchmarkRun& run, Column column) {
  switch (column) {
    case Column::kTime: return text::TimestampText(run.time);
    case Column::kLevel: return run.level;
    case Column::kMode: return ModeText(run.mode);
    case Column::kSeconds: return text::DecimalText(run.seconds);
    case Column::kFrames: return std::to_string(run.frames);
    case Column::kAverage: return text::DecimalText(run.average_fps);
    case Column::kAbove30: return run.percent_above_30 ? text::DecimalText(*run.percent_above_30) : "";
  }
  return "";
}

}  // namespace vantrel::results
