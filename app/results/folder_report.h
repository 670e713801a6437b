#pragma once
// The few lines under the run list: how many runs were read from which folder, or why there are
// none, and every chart or file that could not be read, with its file and line.
#include <string>

#include "results/chart_folder_reader.h"

namespace vantrel::app {

// Lines separated by "\n".
std::string FolderReport(const results::FolderCharts& charts, const std::string& folder);

}  // namespace vantrel::app
