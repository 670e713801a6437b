// The run list of the results window: reading the folder, sorting, what the selection shows, and
// the export.
#include <algorithm>

#include "app/results/folder_report.h"
#include "app/results/results_window.h"
#include "app/results/run_charts.h"
#include "results/chart_folder_reader.h"
#include "results/csv_export.h"
#include "run/locations.h"

namespace vantrel::app {
namespace {

constexpr const char* kSuggestedExportName = "Frame-rate charts.csv";

// A run is the chart at a given line of a given file; a refresh finds it there again.
bool SameRun(const results::BenchmarkRun& a, const results::BenchmarkRun& b) {
  return a.file == b.file && a.line == b.line;
}

int ColumnIndex(results::Column column) {
  for (std::size_t i = 0; i < results::kColumns.size(); ++i) {
    if (results::kColumns[i].column == column) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

void ResultsWindow::Refresh() {
  const std::vector<results::BenchmarkRun> selected = SelectedRuns();
  folder_ = run::StatsDir(services_.folders);
  const results::FolderCharts charts = results::ReadChartFolder(services_.charts, folder_);
  runs_ = charts.list.runs;
  results::SortRuns(runs_, sort_column_, sort_direction_);
  empty_message_ = results::EmptyListMessage(charts, folder_);
  report_.SetContent(FolderReport(charts, folder_));
  export_.SetEnabled(!runs_.empty());
  ShowRuns(selected);
}

void ResultsWindow::SortBy(results::Column column) {
  if (column == sort_column_) {
    sort_direction_ = sort_direction_ == results::Direction::kAscending ? results::Direction::kDescending
                                                                        : results::Direction::kAscending;
  } else {
    sort_column_ = column;
    sort_direction_ = results::Direction::kAscending;
  }
  const std::vector<results::BenchmarkRun> selected = SelectedRuns();
  results::SortRuns(runs_, sort_column_, sort_direction_);
  ShowRuns(selected);
}

void ResultsWindow::ExportList() {
  const auto path = services_.save_dialog.AskSavePath(kSuggestedExportName);
  if (!path) return;
  services_.writer.WriteAll(*path, results::ExportCsv(runs_));
}

void ResultsWindow::ShowRuns(const std::vector<results::BenchmarkRun>& keep_selected) {
  std::vector<std::vector<std::string>> rows;
  std::vector<int> select;
  for (const results::BenchmarkRun& run : runs_) {
    std::vector<std::string> cells;
    for (const results::ColumnInfo& info : results::kColumns) cells.push_back(results::CellText(run, info.column));
    const bool was_selected = std::any_of(keep_selected.begin(), keep_selected.end(),
                                          [&](const results::BenchmarkRun& kept) { return SameRun(kept, run); });
    if (was_selected) select.push_back(static_cast<int>(rows.size()));
    rows.push_back(std::move(cells));
  }
  list_.SetRows(rows);
  list_.SetSortMark(ColumnIndex(sort_column_), sort_direction_ == results::Direction::kAscending);
  list_.Select(select);
}

std::vector<results::BenchmarkRun> ResultsWindow::SelectedRuns() const {
  std::vector<results::BenchmarkRun> selected;
  for (int row : list_.SelectedRows()) {
    if (row < static_cast<int>(runs_.size())) selected.push_back(runs_[row]);
  }
  return selected;
}

void ResultsWindow::ShowSelection() {
  const std::vector<results::BenchmarkRun> selected = SelectedRuns();
  if (runs_.empty()) {
    chart_.ShowMessage(empty_message_);
  } else if (selected.empty()) {
    chart_.ShowMessage("Select a run to see its frame-rate chart, or two runs (Ctrl+click) to compare them.");
  } else if (selected.size() == 1) {
    chart_.ShowChart(RunChart(selected.front()));
  } else if (selected.size() == 2) {
    // The older run is A, so that B - A tells how the later run did, whatever the list's order.
    const bool second_older = selected[1].time < selected[0].time;
    chart_.ShowChart(ComparisonChart(selected[second_older ? 1 : 0], selected[second_older ? 0 : 1]));
  } else {
    chart_.ShowMessage(std::to_string(selected.size()) +
                       " runs are selected. Select one run to see its chart, or two to compare them.");
  }
}

}  // namespace vantrel::app
