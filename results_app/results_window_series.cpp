// The series list of the results window: a selected series' chart and statistics, two series compared.
#include "results_app/results_window.h"
#include "results_app/series_charts.h"

#include <iterator>

namespace vantrel::results_app {
// The margin the verdicts are given at: a comparison shown says its verdict again at the new one.
void ResultsWindow::MarginChosen() {
  const int at = margin_.SelectedIndex();
  if (at < 0 || at >= static_cast<int>(std::size(results::kMarginChoices))) return;
  margin_percent_ = results::kMarginChoices[at].percent;
  if (series_list_.SelectedRows().size() >= 2) ShowSeriesSelection();
}

void ResultsWindow::ShowSeriesSelection() {
  EnableRunAgain();
  std::vector<int> rows;
  for (int row : series_list_.SelectedRows()) {
    if (row < static_cast<int>(series_.size())) rows.push_back(row);
  }
  // The figures in full in words above what the folder's reading found, as for a selected run.
  const auto report = [this](const std::string& text) {
    if (!reading_.Running()) ShowReport(text + "\n" + folder_report_);
  };
  if (const std::optional<std::string> plan = PlanOfSelectedSeries()) {
    ShowPlanResult(*plan);
  } else if (rows.size() == 1) {
    chart_.ShowSpreadChart(SeriesChart(series_[rows[0]], listed_->runs));
    report(results::SeriesSummary(series_[rows[0]], listed_->runs));
  } else if (rows.size() == 2) {
    const auto [a, b] = results::OlderFirst(series_[rows[0]], series_[rows[1]], listed_->runs);
    chart_.ShowSpreadChart(SeriesComparisonChart(*a, *b, listed_->runs, margin_percent_));
    report(results::SeriesComparisonText(*a, *b, margin_percent_));
  } else if (rows.size() > 2) {
    chart_.ShowMessage(std::to_string(rows.size()) +
                       " series are selected. Select one series to see its spread, or two to compare them.");
  }
}

}  // namespace vantrel::results_app
