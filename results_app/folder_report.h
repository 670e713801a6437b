#pragma once
// The few lines under the run list: how many runs were read from which folder, or why there are
// none, and the charts or files that could not be read, with their file and line: the first ones
// of each file, and how many more.
#include <cstddef>
#include <string>

#include "results/chart_folder_reader.h"

namespace vantrel::results_app {

// The most lines of problems the report holds; the rest are counted in one more line.
inline constexpr std::size_t kMostProblemLines = 200;

// Lines separated by "\n".
std::string FolderReport(const results::FolderCharts& charts, const std::string& folder);

}  // namespace vantrel::results_app
