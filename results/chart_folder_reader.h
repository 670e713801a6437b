#pragma once
// All the charts of the statistics folder in one list, newest first.
#include <span>
#include <string>
#include <string_view>

#include "platform/chart_folder.h"
#include "results/chart_parser.h"

namespace vantrel::results {

// A file's name, and its bytes or why it could not be read.
struct ChartFileBytes {
  std::string_view name;
  std::string_view bytes;
  std::string_view read_error = {};  // not empty: the file could not be read
};

struct FolderCharts {
  bool folder_found = false;
  ChartList list;  // runs newest first; problems by file name, then line
};

// "*.log" files whose names hold "FPS" or "FlyThrough", in any letter case.
bool IsChartFileName(std::string_view name);

// The files' runs newest first, and their problems by file name (in any order given).
ChartList MergeChartFiles(std::span<const ChartFileBytes> files);

// Lists the folder, reads its chart files and merges them. A file that cannot be read is a
// problem of its own; the others are read all the same.
FolderCharts ReadChartFolder(platform::ChartFolder& folder, const std::string& path);

// What the window shows in place of an empty list: the folder is missing, holds no chart file, or
// no chart could be read from it (the problems say why). Empty when there are runs.
std::string EmptyListMessage(const FolderCharts& charts, std::string_view path);

}  // namespace vantrel::results
