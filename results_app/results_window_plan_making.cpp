// Plans from the results window: the selection they are made of, their buttons, and a plan's result
// where its configurations' series are selected (they stay ordinary series in the lists; the
// journal's "plan" field says whose they are).
#include <algorithm>
#include <set>

#include "results/plan_result.h"
#include "results_app/plan_report.h"
#include "results_app/results_window.h"
#include "text/decimal.h"

namespace vantrel::results_app {
namespace {

// The averages of a series' runs.
std::vector<double> AveragesOf(const results::Series& series, const results::ListedRuns& listed) {
  std::vector<double> averages;
  for (const std::size_t run : series.runs) averages.push_back(listed.runs[run].average_fps);
  return averages;
}

// The result in words for the report under the lists: its sentences, then a configuration a line.
std::string ResultText(const results::PlanResult& result) {
  std::string text;
  for (const std::string& sentence : PlanSentences(result)) text += sentence + "\n";
  for (const results::PlanRow& row : result.rows) {
    text += std::to_string(row.configuration) + ". " + row.name + ": " + std::to_string(row.stats.runs) +
            (row.stats.runs == 1 ? " run" : " runs");
    if (row.stats.runs > 0) text += ", mean " + text::DecimalText(row.stats.mean_fps) + " FPS";
    if (row.mean_low) {
      text += " (95 % interval: " + text::DecimalText(*row.mean_low) + " to " + text::DecimalText(*row.mean_high) + ")";
    }
    if (row.against_first && row.stats.runs > 0) text += "; against 1: " + row.against_first->verdict_label;
    text += "\n";
  }
  return text;
}

}  // namespace

bool ResultsWindow::FreeForPlans() const {
  return services_.repeat != nullptr && !series_part_.Active() && !plan_run_.Active() && !run_again_dialog_ &&
         !plan_maker_.DialogShown();
}

bool ResultsWindow::CanCompare() const {
  const std::size_t series = series_list_.SelectedRows().size();
  return FreeForPlans() && (series == 2 || (series == 0 && SelectedPlacesInRuns().size() == 2));
}

bool ResultsWindow::CanSweep() const { return FreeForPlans() && SelectedToRepeat().record != nullptr; }

bool ResultsWindow::CanRunPlanFile() const { return FreeForPlans() && plan_maker_.CanRunPlanFile(); }

void ResultsWindow::EnablePlans() { plans_button_.SetEnabled(CanCompare() || CanSweep() || CanRunPlanFile()); }

void ResultsWindow::RunPlanFile() {
  if (CanRunPlanFile()) plan_maker_.RunPlanFile();
}

void ResultsWindow::CompareByRunning() {
  if (!CanCompare()) return;
  std::vector<const run::JournalRecord*> records;
  std::vector<std::vector<double>> seen;
  const std::vector<int> rows = series_list_.SelectedRows();
  if (rows.size() == 2) {
    // The series listed first began first: it is A, as the window compares them.
    for (const int row : rows) {
      records.push_back(listed_->SettingsOf(series_[row].runs.back()));
      seen.push_back(AveragesOf(series_[row], *listed_));
    }
  } else {
    std::vector<std::size_t> places = SelectedPlacesInRuns();
    // The older run is A, as two runs compared have it.
    std::stable_sort(places.begin(), places.end(),
                     [&](std::size_t a, std::size_t b) { return listed_->RunAt(a).time < listed_->RunAt(b).time; });
    for (const std::size_t place : places) {
      records.push_back(listed_->SettingsOf(place));
      std::vector<double> averages;
      for (const results::Series& one : series_) {
        if (std::find(one.runs.begin(), one.runs.end(), place) != one.runs.end()) averages = AveragesOf(one, *listed_);
      }
      seen.push_back(std::move(averages));
    }
  }
  if (records.size() != 2 || !records[0] || !records[1]) return;
  plan_maker_.Compare(*records[0], *records[1], std::move(seen), margin_percent_);
  EnablePlans();
}

void ResultsWindow::Sweep() {
  if (!CanSweep()) return;
  const ToRepeat chosen = SelectedToRepeat();
  if (chosen.record == nullptr) return;
  plan_maker_.Sweep(*chosen.record, chosen.series_averages, margin_percent_);
  EnablePlans();
}

std::optional<std::string> ResultsWindow::PlanOfSelectedSeries() const {
  std::set<int> selected;
  std::vector<std::size_t> places;
  for (const int row : series_list_.SelectedRows()) {
    if (row >= static_cast<int>(series_.size())) continue;
    selected.insert(row);
    places.insert(places.end(), series_[row].runs.begin(), series_[row].runs.end());
  }
  const std::vector<std::string> plans = results::PlanIdsOf(*listed_, places);
  if (plans.size() != 1) return std::nullopt;
  // Every series that holds a run of the plan, and only those, is selected.
  for (std::size_t i = 0; i < series_.size(); ++i) {
    const std::vector<std::string> ids = results::PlanIdsOf(*listed_, series_[i].runs);
    const bool of_plan = std::find(ids.begin(), ids.end(), plans.front()) != ids.end();
    if (of_plan != (selected.count(static_cast<int>(i)) > 0)) return std::nullopt;
  }
  return plans.front();
}

std::optional<std::string> ResultsWindow::ShownPlan() const {
  if (!chart_.plan_chart()) return std::nullopt;
  return PlanOfSelectedSeries();
}

results::PlanResult ResultsWindow::ResultOfPlan(const std::string& plan_id) const {
  const std::vector<std::optional<double>> averages = results::AveragesByEntry(*listed_);
  const std::span<const results::JournalEntry> entries =
      listed_->journal ? std::span<const results::JournalEntry>(listed_->journal->entries)
                       : std::span<const results::JournalEntry>();
  return results::PlanResultOf(entries, averages, plan_id, margin_percent_);
}

void ResultsWindow::ShowPlanResult(const std::string& plan_id) {
  const results::PlanResult result = ResultOfPlan(plan_id);
  chart_.ShowPlanChart(PlanReportChart(result));
  if (!reading_.Running()) ShowReport(ResultText(result) + "\n" + folder_report_);
}

}  // namespace vantrel::results_app
