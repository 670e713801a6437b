#pragma once
// The results window: the runs of the statistics folder in a list, the selected run's chart or two
// selected runs compared, what could not be read, Refresh and Export to CSV.
#include <vector>

#include "app/results/chart_view.h"
#include "app/ui/flat_button.h"
#include "app/ui/form.h"
#include "app/ui/list_view.h"
#include "app/ui/text_box.h"
#include "platform/chart_folder.h"
#include "platform/export_file.h"
#include "platform/folders.h"
#include "results/chart.h"
#include "results/columns.h"
#include "results/run_order.h"

namespace vantrel::app {

// What the results window reaches the system through; every reference outlives the window.
struct ResultsServices {
  platform::Folders& folders;
  platform::ChartFolder& charts;
  platform::SaveDialog& save_dialog;
  platform::FileWriter& writer;
};

class ResultsWindow : public ui::Form {
 public:
  // Shows the window with the statistics folder read.
  explicit ResultsWindow(const ResultsServices& services);

  // Reads the folder again, keeping the sort order and the selected runs that are still there.
  void Refresh();
  // Asks where to save the list as shown, and writes it there.
  void ExportList();
  // As a click on the column's header: the first click sorts ascending, the next one reverses.
  void SortBy(results::Column column);

  // The runs in the order the list shows them.
  const std::vector<results::BenchmarkRun>& runs() const { return runs_; }
  const std::string& folder() const { return folder_; }
  ui::ListView& list() { return list_; }
  ChartView& chart() { return chart_; }
  ui::TextBox& report() { return report_; }
  ui::FlatButton& refresh_button() { return refresh_; }
  ui::FlatButton& export_button() { return export_; }

 protected:
  std::vector<ui::Control*> FocusOrder() override { return {&list_, &report_}; }
  void OnShow() override;
  std::optional<LRESULT> HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void CreateControls();
  void LayOut();
  void ShowRuns(const std::vector<results::BenchmarkRun>& keep_selected);
  void ShowSelection();
  std::vector<results::BenchmarkRun> SelectedRuns() const;

  ResultsServices services_;
  std::string folder_;
  std::vector<results::BenchmarkRun> runs_;
  std::string empty_message_;
  results::Column sort_column_ = results::Column::kTime;
  results::Direction sort_direction_ = results::Direction::kDescending;

  ui::FlatButton refresh_;
  ui::FlatButton export_;
  ui::ListView list_;
  ui::TextBox report_;
  ChartView chart_;
};

}  // namespace vantrel::app
