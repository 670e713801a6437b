#include "results/columns.h"

#include <charconv>

namespace vantrel::results {

std::string DecimalText(double value) {
  // Room for the largest double written out in full.
  char text[400];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
  if (error != std::errc()) return "?";
  return std::string(text, end);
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
