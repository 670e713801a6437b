#pragma once
// The columns of the run list, in the order they are shown, and the text of each cell. The window
// and the CSV export show the same texts, so an export is the list as shown.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "results/chart.h"
#include "results/column_info.h"

namespace vantrel::results {

enum class Column { kTime, kLevel, kMode, kSeconds, kFrames, kAverage, kAbove30 };

inline constexpr std::array<ColumnInfo<Column>, 7> kColumns{{
    {Column::kTime, "Date and time", false, 125},
    {Column::kLevel, "Level", false, 120},
    {Column::kMode, "Mode", false, 80},
    {Column::kSeconds, "Seconds", true, 60},
    {Column::kFrames, "Frames", true, 60},
    {Column::kAverage, "Average FPS", true, 90},
    {Column::kAbove30, "Time above 30 FPS (%)", true, 130},
}};

// Seconds, averages and percentages with two decimals and a '.', whatever the user's locale;
// empty for a share above 30 FPS the file does not give.
std::string CellText(const BenchmarkRun& run, Column column);
// `part` in percent of `whole`; none when `whole` shows as 0.00 (below 0.005), since a share of
// next to nothing can take any size up to infinity.
std::optional<double> PercentOf(double part, double whole);

}  // namespace vantrel::results
