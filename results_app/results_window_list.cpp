// The run list of the results window: reading the folder off the window's thread, sorting, what the
// selection shows, and the export.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <new>
#include <numeric>

#include "platform/error.h"
#include "results/chart_folder_reader.h"
#include "results/csv_export.h"
#include "results/sort_keys.h"
#include "results_app/folder_report.h"
#include "results_app/results_window.h"
#include "results_app/run_charts.h"
#include "run/locations.h"

namespace vantrel::results_app {
namespace {

constexpr const char* kSuggestedExportName = "Frame-rate charts.csv";

int ColumnIndex(results::Column column) {
  for (std::size_t i = 0; i < results::kColumns.size(); ++i) {
    if (results::kColumns[i].column == column) return static_cast<int>(i);
  }
  return -1;
}

int ColumnIndex(results::SettingColumn column) {
  for (std::size_t i = 0; i < results::kSettingColumns.size(); ++i) {
    if (results::kSettingColumns[i].column == column) return static_cast<int>(results::kColumns.size() + i);
  }
  return -1;
}

// Sorts `order` by the list's column `column` (the chart's columns, then the settings').
void SortListed(std::vector<std::size_t>& order, const results::ListedRuns& listed, int column,
                results::Direction direction, const std::atomic<bool>* stop = nullptr) {
  const auto at = static_cast<std::size_t>(column);
  if (at < results::kColumns.size()) {
    results::SortOrder(order, listed, results::kColumns[at].column, direction, stop);
  } else {
    results::SortOrderBySetting(order, listed, results::kSettingColumns[at - results::kColumns.size()].column,
                                direction, stop);
  }
}

std::string ColumnTitle(int column) {
  const auto at = static_cast<std::size_t>(column);
  return std::string(at < results::kColumns.size() ? results::kColumns[at].title
                                                   : results::kSettingColumns[at - results::kColumns.size()].title);
}

std::string Megabytes(std::uint64_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / 1e6);
  return text;
}

}  // namespace

void ResultsWindow::Refresh() {
  // A reading under way has the selection from before it.
  if (!reading_) selected_before_reading_ = SelectedPlaces();
  reading_.reset();
  folder_ = run::StatsDir(services_.folders);
  HWND window = hwnd();
  auto prepared = std::make_shared<PreparedList>();
  prepared->column = sort_list_column_;
  prepared->direction = sort_direction_;
  reading_ = std::make_unique<results::FolderReading>(
      services_.charts, folder_, [window] { PostMessageW(window, kReadingDone, 0, 0); },
      // Reading is background work: the window's thread goes first whenever both want the processor.
      [] { SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL); }, listed_->journal,
      [prepared, folder = folder_](results::FolderCharts& charts) {
        prepared->empty_message = results::EmptyListMessage(charts, folder);
        prepared->folder_report = FolderReport(charts, folder);
        results::ListedRuns listed = results::ListRuns(std::move(charts.list.runs), charts.journal, charts.join);
        results::NumberSeriesRuns(listed, charts.series);
        prepared->listed = std::make_shared<const results::ListedRuns>(std::move(listed));
        prepared->order.resize(prepared->listed->size());
        std::iota(prepared->order.begin(), prepared->order.end(), std::size_t{0});
        SortListed(prepared->order, *prepared->listed, prepared->column, prepared->direction);
      });
  prepared_ = std::move(prepared);
  // Until the first list is read there is nothing to export.
  EnableExports();
  ShowProgress();
  progress_timer_.Start();
}

void ResultsWindow::ShowProgress() {
  if (!reading_) return;
  const results::ReadingProgress& progress = reading_->progress();
  std::string text = "Reading the statistics folder " + folder_ + "...";
  if (const std::size_t files = progress.files; files > 0) {
    text.append(1, ' ').append(std::to_string(progress.files_read)).append(" of ").append(std::to_string(files));
    text.append(files == 1 ? " chart file" : " chart files").append(", ").append(Megabytes(progress.bytes_read));
    text.append(" read");
  }
  ShowReport(text);
  if (order_.empty()) chart_.ShowMessage(text);
}

// Laying out a long text anew costs the edit box far more than a comparison: a text already shown
// (the folder's report again once the list is filled, the same progress) is left as it is.
void ResultsWindow::ShowReport(const std::string& text) {
  report_base_ = text;
  std::string shown = task_line_.empty() ? text : task_line_ + "\n" + text;
  if (!series_line_.empty()) shown = series_line_ + "\n" + shown;
  if (shown == report_text_) return;
  report_.SetContent(shown);
  report_text_ = shown;
}

void ResultsWindow::ShowTaskLine(std::string line) {
  task_line_ = std::move(line);
  ShowReport(report_base_);
}

void ResultsWindow::EnableExports() {
  // One export at a time: a second would wait for the first's writing.
  export_button_.SetEnabled(!listed_->empty() && !export_);
  export_series_button_.SetEnabled(!series_.empty());
  EnableRunAgain();
}

void ResultsWindow::ReadingDone() {
  if (!reading_ || !reading_->Done()) return;  // news of a reading since stopped
  const std::unique_ptr<results::FolderReading> reading = std::move(reading_);
  progress_timer_.Stop();
  results::FolderCharts charts;
  try {
    charts = reading->Take();
  } catch (...) {
    // The list read before stays, with its report.
    ShowReport(folder_report_);
    if (order_.empty()) chart_.ShowMessage("");
    throw;
  }
  // Made ready on the reading's thread (when memory ran out there, Take() threw and the list read
  // before stays): only moved in here. A sort of the list before is of no use now.
  sort_.reset();
  sort_timer_.Stop();
  if (!export_) ShowTaskLine("");
  const std::shared_ptr<PreparedList> prepared = std::move(prepared_);
  empty_message_ = std::move(prepared->empty_message);
  folder_report_ = std::move(prepared->folder_report);
  listed_ = std::move(prepared->listed);
  series_ = std::move(charts.series);
  order_ = std::move(prepared->order);
  sorted_column_ = prepared->column;
  sorted_direction_ = prepared->direction;
  ShowReport(folder_report_);
  EnableExports();
  series_list_.SetRowCount(static_cast<int>(series_.size()));
  ShowRuns(selected_before_reading_);
  selected_before_reading_.clear();
  // A header clicked during the reading: sorted anew.
  if (sorted_column_ != sort_list_column_ || sorted_direction_ != sort_direction_) StartSort();
}

void ResultsWindow::SortBy(results::Column column) { SortByListColumn(ColumnIndex(column)); }

void ResultsWindow::SortBy(results::SettingColumn column) { SortByListColumn(ColumnIndex(column)); }

void ResultsWindow::SortByListColumn(int column) {
  if (column < 0 || column >= static_cast<int>(results::kColumns.size() + results::kSettingColumns.size())) return;
  if (column == sort_list_column_) {
    sort_direction_ = sort_direction_ == results::Direction::kAscending ? results::Direction::kDescending
                                                                        : results::Direction::kAscending;
  } else {
    sort_list_column_ = column;
    sort_direction_ = results::Direction::kAscending;
  }
  StartSort();
}

void ResultsWindow::StartSort() {
  sort_.reset();  // a sort under way stops at once
  auto sorted = std::make_shared<std::vector<std::size_t>>(order_);
  HWND window = hwnd();
  sort_ = std::make_unique<results::BackgroundTask>(
      order_.size(),
      [listed = listed_, sorted, column = sort_list_column_,
       direction = sort_direction_](results::TaskProgress& progress) {
        try {
          SortListed(*sorted, *listed, column, direction, &progress.cancel);
        } catch (const results::SortStopped&) {
        }
        // A stop that comes even after the sort still means the list stays as shown.
        return !progress.cancel;
      },
      [window] { PostMessageW(window, kSortDone, 0, 0); });
  sorted_ = std::move(sorted);
  sort_timer_.Start();
}

// Shown once a sort has taken a moment: a quick one shows nothing.
void ResultsWindow::ShowSortProgress() {
  if (!sort_ || export_) return;
  ShowTaskLine("Sorting " + std::to_string(order_.size()) + " runs by " + ColumnTitle(sort_list_column_) +
               "... (Esc stops it)");
}

void ResultsWindow::SortDone() {
  if (!sort_ || !sort_->Done()) return;  // news of a sort since stopped
  const std::unique_ptr<results::BackgroundTask> task = std::move(sort_);
  sort_timer_.Stop();
  if (!export_) ShowTaskLine("");
  bool whole = false;
  try {
    whole = task->Finish();
  } catch (...) {
    // Memory ran out on it, say: the list stays in the order it is shown in.
    sort_list_column_ = sorted_column_;
    sort_direction_ = sorted_direction_;
    throw;
  }
  // Esc may come after the work ended and before its news did: the list still stays as shown.
  if (!whole || task->Stopped()) return;
  const std::set<RunPlace> selected = SelectedPlaces();
  order_ = std::move(*sorted_);
  sorted_column_ = sort_list_column_;
  sorted_direction_ = sort_direction_;
  ShowRuns(selected);
}

void ResultsWindow::ExportList() {
  if (export_) return;
  const auto path = services_.save_dialog.AskSavePath(kSuggestedExportName, platform::SavedKind::kCsv);
  if (!path) return;
  HWND window = hwnd();
  export_path_ = *path;
  // The list as shown now: its runs shared, its order copied, whatever a Refresh or a sort does
  // meanwhile.
  export_ = std::make_unique<results::BackgroundTask>(
      order_.size(),
      [listed = listed_, order = order_, path = *path, &writer = services_.writer](results::TaskProgress& progress) {
        const std::string csv = results::ExportListedCsv(*listed, order, &progress);
        if (progress.cancel) return false;
        // Written whole, however late a stop comes now.
        writer.WriteAll(path, csv);
        return true;
      },
      [window] { PostMessageW(window, kExportDone, 0, 0); });
  EnableExports();
  ShowExportProgress();
  export_timer_.Start();
}

void ResultsWindow::ShowExportProgress() {
  if (!export_) return;
  const results::TaskProgress& progress = export_->progress();
  const std::size_t done = progress.done;
  ShowTaskLine(done < progress.total ? "Exporting the list to " + export_path_ + "... " + std::to_string(done) +
                                           " of " + std::to_string(progress.total) + " runs (Esc stops it)"
                                     : "Writing " + export_path_ + "...");
}

void ResultsWindow::ExportDone() {
  if (!export_ || !export_->Done()) return;
  const std::unique_ptr<results::BackgroundTask> task = std::move(export_);
  export_timer_.Stop();
  EnableExports();
  ShowTaskLine("");
  if (!task->Finish()) ShowTaskLine("The export to " + export_path_ + " was stopped; nothing was written.");
}

void ResultsWindow::ShowRuns(const std::set<RunPlace>& keep_selected) {
  std::vector<int> select;
  if (!keep_selected.empty()) {
    // The lines first: most rows are passed over without a copy of their file's name.
    std::set<std::size_t> lines;
    for (const RunPlace& place : keep_selected) lines.insert(place.second);
    for (std::size_t row = 0; row < order_.size(); ++row) {
      const std::size_t place = order_[row];
      const std::size_t line = listed_->LineAt(place);
      if (lines.contains(line) && keep_selected.contains({std::string(listed_->FileAt(place)), line})) {
        select.push_back(static_cast<int>(row));
      }
    }
  }
  run_list_.SetRowCount(static_cast<int>(order_.size()));
  run_list_.SetSortMark(sorted_column_, sorted_direction_ == results::Direction::kAscending);
  run_list_.Select(select);
}

std::vector<std::size_t> ResultsWindow::SelectedPlacesInRuns() const {
  std::vector<std::size_t> selected;
  for (int row : run_list_.SelectedRows()) {
    if (row < static_cast<int>(order_.size())) selected.push_back(order_[row]);
  }
  return selected;
}

std::set<ResultsWindow::RunPlace> ResultsWindow::SelectedPlaces() const {
  std::set<RunPlace> places;
  for (std::size_t at : SelectedPlacesInRuns()) places.insert({std::string(listed_->FileAt(at)), listed_->LineAt(at)});
  return places;
}

void ResultsWindow::ShowSelection() {
  EnableRunAgain();
  const std::vector<std::size_t> places = SelectedPlacesInRuns();
  // The selected run's every setting above what the folder's reading found.
  if (!reading_) {
    ShowReport(places.size() == 1 ? results::DetailsText(*listed_, places.front()) + "\n" + folder_report_
                                  : folder_report_);
  }
  const auto missing =
      std::count_if(places.begin(), places.end(), [this](std::size_t at) { return listed_->ChartMissing(at); });
  if (listed_->empty()) {
    if (!reading_) chart_.ShowMessage(empty_message_);
  } else if (places.empty()) {
    chart_.ShowMessage("Select a run to see its frame-rate chart, or two runs (Ctrl+click) to compare them.");
  } else if (missing > 0 && places.size() <= 2) {
    chart_.ShowMessage(places.size() == 1
                           ? "The chart of this run never came: the game was started, but wrote no frame-rate "
                             "chart (it may have crashed or been closed)."
                           : "One of the two runs has no chart (the game wrote none), so they cannot be compared.");
  } else if (places.size() == 1) {
    chart_.ShowChart(RunChart(listed_->runs[places[0]]));
  } else if (places.size() == 2) {
    // The older run is A, so that B - A tells how the later run did, whatever the list's order.
    const results::BenchmarkRun& first = listed_->runs[places[0]];
    const results::BenchmarkRun& second = listed_->runs[places[1]];
    const bool second_older = second.time < first.time;
    chart_.ShowChart(ComparisonChart(second_older ? second : first, second_older ? first : second));
  } else {
    chart_.ShowMessage(std::to_string(places.size()) +
                       " runs are selected. Select one run to see its chart, or two to compare them.");
  }
}

}  // namespace vantrel::results_app
