#pragma once
// The columns of the run list, in the order they are shown, and the text of each cell. The window
// and the CSV export show the same texts, so an export is the list as shown.
#include <array>
#include <string>
#include <string_view>

#include "results/chart.h"

namespace vantrel::results {

enum class Column { kTime, kLevel, kMode, kSeconds, kFrames, kAverage, kAbove30 };

struct ColumnInfo {
  Column column;
  std::string_view title;
  bool numeric;  // right-aligned in the list
};

inline constexpr std::array<ColumnInfo, 7> kColumns{{
    {Column::kTime, "Date and time", false},
    {Column::kLevel, "Level", false},
    {Column::kMode, "Mode", false},
    {Column::kSeconds, "Seconds", true},
    {Column::kFrames, "Frames", true},
    {Column::kAverage, "Average FPS", true},
    {Column::kAbove30, "Time above 30 FPS (%)", true},
}};

// Seconds, averages and percentages with two decimals and a '.', whatever the user's locale;
// empty for a share above 30 FPS the file does not give.
std::string CellText(const BenchmarkRun& run, Column column);
// `value` with two decimals and a '.' as the decimal point.
std::string DecimalText(double value);

}  // namespace vantrel::results
