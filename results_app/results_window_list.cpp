// The run list of the results window: the list a reading of the folder made ready moved in, and
// what the selection shows.
#include <algorithm>

#include "results_app/results_window.h"
#include "results_app/run_charts.h"

namespace vantrel::results_app {

void ResultsWindow::Refresh() {
  // A reading under way has the selection from before it.
  if (!reading_.Running()) selected_before_reading_ = SelectedPlaces();
  // Until the first list is read there is nothing to export.
  EnableExports();
  reading_.Start(list_sort_.asked_column(), list_sort_.asked_direction(), listed_->journal);
}

void ResultsWindow::ShowReadingProgress(const std::string& text) {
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
  export_button_.SetEnabled(!listed_->empty() && !list_export_.Running());
  export_series_button_.SetEnabled(!series_.empty());
  EnableRunAgain();
}

void ResultsWindow::ReadingFailed() {
  // The list read before stays, with its report.
  ShowReport(folder_report_);
  if (order_.empty()) chart_.ShowMessage("");
  ListDone(false);
}

void ResultsWindow::TakeList(PreparedList list) {
  ++selecting_;
  // A sort of the list before is of no use now.
  list_sort_.NewList(list.column, list.direction);
  if (!list_export_.Running()) ShowTaskLine("");
  empty_message_ = std::move(list.empty_message);
  folder_report_ = std::move(list.folder_report);
  listed_ = std::move(list.listed);
  series_ = std::move(list.series);
  order_ = std::move(list.order);
  ShowReport(folder_report_);
  EnableExports();
  series_list_.SetRowCount(static_cast<int>(series_.size()));
  ShowRuns(followed_ ? std::set<RunPlace>{} : selected_before_reading_);
  selected_before_reading_.clear();
  FollowSeries();
  --selecting_;
  // A header clicked during the reading: sorted anew.
  list_sort_.CatchUp();
  ListDone(true);
}

void ResultsWindow::ShowSortLine(std::string line) {
  if (!list_export_.Running()) ShowTaskLine(std::move(line));
}

void ResultsWindow::TakeSortedRows(std::vector<std::size_t> rows) {
  const std::set<RunPlace> selected = SelectedPlaces();
  order_ = std::move(rows);
  ++selecting_;
  ShowRuns(selected);
  --selecting_;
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
  run_list_.SetSortMark(list_sort_.sorted_column(), list_sort_.sorted_direction() == results::Direction::kAscending);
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
  if (!reading_.Running()) {
    ShowReport(places.size() == 1 ? results::DetailsText(*listed_, places.front()) + "\n" + folder_report_
                                  : folder_report_);
  }
  const auto missing =
      std::count_if(places.begin(), places.end(), [this](std::size_t at) { return listed_->ChartMissing(at); });
  if (listed_->empty()) {
    if (!reading_.Running()) chart_.ShowMessage(empty_message_);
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
    const bool second_older = listed_->runs[places[1]].time < listed_->runs[places[0]].time;
    const std::size_t a = places[second_older ? 1 : 0], b = places[second_older ? 0 : 1];
    const std::vector<results::Difference> differences = results::RunDifferences(*listed_, a, b);
    chart_.ShowChart(ComparisonChart(listed_->runs[a], listed_->runs[b], differences));
    if (!reading_.Running() && !differences.empty())
      ShowReport(results::DifferencesSentence(differences, "runs") +
                 "\nWhat differs: " + results::WhatDiffers(differences) + ".\n" + folder_report_);
  } else {
    chart_.ShowMessage(std::to_string(places.size()) +
                       " runs are selected. Select one run to see its chart, or two to compare them.");
  }
}

}  // namespace vantrel::results_app
