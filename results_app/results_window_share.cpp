// What the window shares (Sharing): the report of the chart shown and of the selection it shows.
#include <tuple>

#include "results_app/plan_report.h"
#include "results_app/report_contents.h"
#include "results_app/results_window.h"

namespace vantrel::results_app {

std::optional<Report> ResultsWindow::ShownReport() const {
  if (chart_.plan_chart()) {
    const std::optional<std::string> plan = PlanOfSelectedSeries();
    if (!plan) return std::nullopt;
    return PlanReport(ResultOfPlan(*plan));
  }
  if (chart_.spread_chart()) {
    std::vector<const results::Series*> shown;
    for (int row : series_list_.SelectedRows()) {
      if (row < static_cast<int>(series_.size())) shown.push_back(&series_[row]);
    }
    if (shown.empty() || shown.size() > 2) return std::nullopt;
    if (shown.size() == 2) std::tie(shown[0], shown[1]) = results::OlderFirst(*shown[0], *shown[1], listed_->runs);
    return SeriesReport(shown, *listed_, margin_percent_);
  }
  if (chart_.chart()) {
    const std::vector<std::size_t> places = SelectedPlacesInRuns();
    if (places.empty() || places.size() > 2) return std::nullopt;
    for (std::size_t at : places) {
      if (listed_->ChartMissing(at)) return std::nullopt;
    }
    return RunsReport(*listed_, places);
  }
  return std::nullopt;
}

}  // namespace vantrel::results_app
