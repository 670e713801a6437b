// The run list of the results window: reading the folder off the window's thread, sorting, what the
// selection shows, and the export.
#include <algorithm>
#include <cstdio>
#include <new>
#include <numeric>

#include "app/results/folder_report.h"
#include "app/results/results_window.h"
#include "app/results/run_charts.h"
#include "platform/error.h"
#include "results/chart_folder_reader.h"
#include "results/csv_export.h"
#include "run/locations.h"

namespace vantrel::app {
namespace {

constexpr const char* kSuggestedExportName = "Frame-rate charts.csv";

int ColumnIndex(results::Column column) {
  for (std::size_t i = 0; i < results::kColumns.size(); ++i) {
    if (results::kColumns[i].column == column) return static_cast<int>(i);
  }
  return -1;
}

// Decimal megabytes, so 1,500,000 bytes give "1.5 MB"; even the largest 64-bit count fits the
// buffer.
std::string Megabytes(std::uint64_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / 1e6);
  return text;
}

}  // namespace

// Starts a reading and returns; the old list stays in use until ReadingDone replaces it. A second
// call during a reading keeps the selection saved by the first.
void ResultsWindow::Refresh() {
  // A reading under way has the selection from before it.
  if (!reading_) selected_before_reading_ = SelectedPlaces();
  // The old reading is destroyed first: the assignment below would otherwise build the new one
  // while the old still existed.
  reading_.reset();
  folder_ = run::StatsDir(services_.folders);
  // The callback copies the handle instead of holding the window object, and posting leaves the
  // work to the window's own thread.
  HWND window = hwnd();
  reading_ = std::make_unique<results::FolderReading>(
      services_.charts, folder_, [window] { PostMessageA(window, kReadingDone, 0, 0); },
      // Reading is background work: the window's thread goes first whenever both want the processor.
      [] { SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL); });
  // Until the first list is read there is nothing to export.
  export_.SetEnabled(!runs_.empty());
  ShowProgress();
  progress_timer_.Start();
}

void ResultsWindow::ShowProgress() {
  if (!reading_) return;
  const results::ReadingProgress& progress = reading_->progress();
  std::string text = "Reading the statistics folder " + folder_ + "...";
  // The count is left out while it is zero; later the text ends like "3 of 12 chart files, 4.5 MB
  // read".
  if (const std::size_t files = progress.files; files > 0) {
    text += " " + std::to_string(progress.files_read) + " of " + std::to_string(files) +
            (files == 1 ? " chart file" : " chart files") + ", " + Megabytes(progress.bytes_read) + " read";
  }
  report_.SetContent(text);
  // With rows in the list, the chart area keeps what it shows.
  if (order_.empty()) chart_.ShowMessage(text);
}

void ResultsWindow::ReadingDone() {
  if (!reading_ || !reading_->Done()) return;  // news of a reading since stopped
  // Emptying reading_ first makes a repeated message harmless and lets ShowSelection show the
  // empty-list message; the local frees the reading on every way out, exceptions included.
  const std::unique_ptr<results::FolderReading> reading = std::move(reading_);
  progress_timer_.Stop();
  results::FolderCharts charts;
  // If the result can't be taken, the progress text goes but the earlier runs and their order
  // stay, and the error passes on to the caller.
  try {
    charts = reading->Take();
  } catch (...) {
    report_.SetContent("");
    if (order_.empty()) chart_.ShowMessage("");
    throw;
  }
  try {
    // Both texts must be made before the runs are moved out of charts, since FolderReport counts
    // them there.
    empty_message_ = results::EmptyListMessage(charts, folder_);
    report_.SetContent(FolderReport(charts, folder_));
    runs_ = std::move(charts.list.runs);
    order_.resize(runs_.size());
    // order_ holds indices into runs_, one per row, and sorting moves only these: with {2, 0, 1}
    // the first row shows runs_[2].
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    results::SortOrder(order_, runs_, sort_column_, sort_direction_);
  } catch (const std::bad_alloc&) {
    // Memory may run out between the move and the sort, so both are emptied together; no row then
    // points at a run that isn't there.
    runs_.clear();
    order_.clear();
    list_.SetRowCount(0);
    throw Error("Out of memory while reading the statistics folder " + folder_);
  }
  export_.SetEnabled(!runs_.empty());
  ShowRuns(selected_before_reading_);
  selected_before_reading_.clear();
}

void ResultsWindow::SortBy(results::Column column) {
  if (column == sort_column_) {
    sort_direction_ = sort_direction_ == results::Direction::kAscending ? results::Direction::kDescending
                                                                        : results::Direction::kAscending;
  } else {
    sort_column_ = column;
    sort_direction_ = results::Direction::kAscending;
  }
  // Taken before the sort, because the same row number may mean another run afterwards.
  const std::set<RunPlace> selected = SelectedPlaces();
  results::SortOrder(order_, runs_, sort_column_, sort_direction_);
  ShowRuns(selected);
}

void ResultsWindow::ExportList() {
  const auto path = services_.save_dialog.AskSavePath(kSuggestedExportName);
  if (!path) return;
  // Follows order_, so the export has the rows as sorted on screen; the pointers into runs_ last
  // just for this call.
  std::vector<const results::BenchmarkRun*> shown;
  shown.reserve(order_.size());
  for (std::size_t at : order_) shown.push_back(&runs_[at]);
  services_.writer.WriteAll(*path, results::ExportCsvOf(shown));
}

void ResultsWindow::ShowRuns(const std::set<RunPlace>& keep_selected) {
  std::vector<int> select;
  if (!keep_selected.empty()) {
    // The lines first: most rows are passed over without a copy of their file's name.
    std::set<std::size_t> lines;
    for (const RunPlace& place : keep_selected) lines.insert(place.second);
    for (std::size_t row = 0; row < order_.size(); ++row) {
      const results::BenchmarkRun& run = runs_[order_[row]];
      if (lines.contains(run.line) && keep_selected.contains({run.file, run.line})) {
        select.push_back(static_cast<int>(row));
      }
    }
  }
  // The row count comes before the selection, so that the rows to select exist.
  list_.SetRowCount(static_cast<int>(order_.size()));
  list_.SetSortMark(ColumnIndex(sort_column_), sort_direction_ == results::Direction::kAscending);
  list_.Select(select);
}

std::vector<const results::BenchmarkRun*> ResultsWindow::SelectedRuns() const {
  std::vector<const results::BenchmarkRun*> selected;
  for (int row : list_.SelectedRows()) {
    // A row past the end of order_ is skipped rather than used as an index.
    if (row < static_cast<int>(order_.size())) selected.push_back(&runs_[order_[row]]);
  }
  return selected;
}

// File and line still name a run after a sort or a new reading, when row numbers and pointers into
// runs_ no longer do.
std::set<ResultsWindow::RunPlace> ResultsWindow::SelectedPlaces() const {
  std::set<RunPlace> places;
  for (const results::BenchmarkRun* run : SelectedRuns()) places.insert({run->file, run->line});
  return places;
}

void ResultsWindow::ShowSelection() {
  const std::vector<const results::BenchmarkRun*> selected = SelectedRuns();
  if (runs_.empty()) {
    // During a reading the chart area belongs to ShowProgress.
    if (!reading_) chart_.ShowMessage(empty_message_);
  } else if (selected.empty()) {
    chart_.ShowMessage("Select a run to see its frame-rate chart, or two runs (Ctrl+click) to compare them.");
  } else if (selected.size() == 1) {
    chart_.ShowChart(RunChart(*selected.front()));
  } else if (selected.size() == 2) {
    // The older run is A, so that B - A tells how the later run did, whatever the list's order.
    const bool second_older = selected[1]->time < selected[0]->time;
    // With the newest run listed first, selected[1] is the older and becomes A; equal times keep
    // the list's order.
    chart_.ShowChart(ComparisonChart(*selected[second_older ? 1 : 0], *selected[second_older ? 0 : 1]));
  } else {
    chart_.ShowMessage(std::to_string(selected.size()) +
                       " runs are selected. Select one run to see its chart, or two to compare them.");
  }
}

}  // namespace vantrel::app
