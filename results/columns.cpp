#include "results/columns.h"

#include <charconv>
#include <cmath>

namespace vantrel::results {

std::string DecimalText(double value) {
  char text[64];
  const bool fixed = !(value >= kLongestFixed || value <= -kLongestFixed);
  const auto [end, error] = std::to_chars(text, text + sizeof text, value,
                                          fixed ? std::chars_format::fixed : std::chars_format::scientific, 2);
  if (error != std::errc()) return "?";
  return std::string(text, end);
}

std::optional<double> PercentOf(double part, double whole) {
  if (!(std::fabs(whole) >= 0.005)) return std::nullopt;
  return part / whole * 100;
}

std::string CellText(const BenchmarkRun& run, Column column) {
  switch (column) {
    case Column::kTime: return TimestampText(run.time);
    case Column::kLevel: return run.level;
    case Column::kMode: return ModeText(run.mode);
    case Column::kSeconds: return DecimalText(run.seconds);
    case Column::kFrames: return std::to_string(run.frames);
    case Column::kAverage: return DecimalText(run.average_fps);
    case Column::kAbove30: return run.percent_above_30 ? DecimalText(*run.percent_above_30) : "";
  }
  return "";
}

}  // namespace vantrel::results
