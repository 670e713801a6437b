#include "results/chart_folder_reader.h"

#include <algorithm>
#include <vector>

#include "platform/error.h"
#include "results/run_order.h"
#include "results/text_scan.h"

namespace vantrel::results {
namespace {

bool EndsWithIgnoreCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && FindIgnoreCase(text.substr(text.size() - end.size()), end) == 0;
}

}  // namespace

bool IsChartFileName(std::string_view name) {
  return EndsWithIgnoreCase(name, ".log") && (FindIgnoreCase(name, "FPS") != std::string_view::npos ||
                                              FindIgnoreCase(name, "FlyThrough") != std::string_view::npos);
}

ChartList MergeChartFiles(std::span<const ChartFileBytes> files) {
  // The listing's order is the system's; sorted names give the same problems in the same order.
  std::vector<const ChartFileBytes*> order;
  for (const ChartFileBytes& file : files) order.push_back(&file);
  std::stable_sort(order.begin(), order.end(),
                   [](const ChartFileBytes* a, const ChartFileBytes* b) { return a->name < b->name; });
  ChartList list;
  for (const ChartFileBytes* file : order) {
    if (file->read_error.empty()) {
      AppendChartFile(file->name, file->bytes, list);
    } else {
      list.problems.push_back({std::string(file->name), 0, std::string(file->read_error), false});
    }
  }
  SortNewestFirst(list.runs);
  return list;
}

FolderCharts ReadChartFolder(platform::ChartFolder& folder, const std::string& path) {
  FolderCharts charts;
  const auto names = folder.ListFiles(path);
  if (!names) return charts;
  charts.folder_found = true;

  struct Read {
    std::string name, bytes, error;
  };
  std::vector<Read> reads;
  for (const std::string& name : *names) {
    if (!IsChartFileName(name)) continue;
    Read read{name, {}, {}};
    try {
      read.bytes = folder.ReadFile(path, name);
    } catch (const Error& error) {
      read.error = error.what();
      if (read.error.empty()) read.error = "the file cannot be read";
    }
    reads.push_back(std::move(read));
  }
  std::vector<ChartFileBytes> files;
  for (const Read& read : reads) files.push_back({read.name, read.bytes, read.error});
  charts.list = MergeChartFiles(files);
  return charts;
}

std::string EmptyListMessage(const FolderCharts& charts, std::string_view path) {
  const std::string folder(path);
  if (!charts.folder_found) return "The statistics folder " + folder + " does not exist.";
  if (!charts.list.runs.empty()) return "";
  if (charts.list.problems.empty()) return "The statistics folder " + folder + " holds no frame-rate chart.";
  return "No frame-rate chart could be read from the statistics folder " + folder + ".";
}

}  // namespace vantrel::results
