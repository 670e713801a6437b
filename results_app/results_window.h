#pragma once
// The results window: the runs of the statistics folder in a list, the selected run's chart or two
// selected runs compared, what could not be read, Refresh and Export to CSV, and the selection
// shared as a report, a picture or copied text. What runs on its own (the folder's reading, the
// sort, the export, a series) and what acts on the selection (sharing, the lists' menu) are parts
// the window holds, each with its task or session and its timer; they tell the window what
// happened through their Host.
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/chart_folder.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/export_file.h"
#include "platform/file_system.h"
#include "platform/folders.h"
#include "platform/game_processes.h"
#include "platform/profile.h"
#include "repeat/series_plan.h"
#include "repeat/series_session.h"
#include "run/engine_config.h"
#include "run/run_journal.h"
#include "results/chart.h"
#include "results/columns.h"
#include "results/background_task.h"
#include "results/folder_reading.h"
#include "results/run_order.h"
#include "results/run_settings.h"
#include "results/series_columns.h"
#include "results_app/chart_view.h"
#include "results_app/progress_panel.h"
#include "results_app/folder_reading_part.h"
#include "results_app/list_export.h"
#include "results_app/list_menu.h"
#include "results_app/list_sort.h"
#include "results_app/plan_maker.h"
#include "results_app/report_page.h"
#include "results_app/results_services.h"
#include "results_app/run_again_dialog.h"
#include "results_app/plan_run_part.h"
#include "results_app/series_part.h"
#include "results_app/sharing.h"
#include "ui/box_layout.h"
#include "ui/combo_box.h"
#include "ui/flat_button.h"
#include "ui/label.h"
#include "ui/form.h"
#include "ui/list_view.h"
#include "ui/text_box.h"
#include "ui/timer.h"

namespace vantrel::results_app {

class ResultsWindow : public ui::Form,
                      private ListSort::Host,
                      private ListExport::Host,
                      private SeriesPart::Host,
                      private FolderReadingPart::Host {
 public:
  // Shows the window and starts reading the statistics folder.
  explicit ResultsWindow(const ResultsServices& services);
  // Destroyed here, while the members its messages reach are still whole.
  ~ResultsWindow() override { Destroy(); }

  // Reads the folder again on a thread of its own, keeping the sort order and the selected runs
  // that are still there. The list shown stays until the new one is read; a reading under way is
  // stopped and started anew.
  void Refresh();
  // A reading of the folder is under way.
  bool Reading() const { return reading_.Running(); }
  // Asks where to save the list as shown, and writes it there on a thread of its own, its progress
  // in the report; Esc stops it before anything is written.
  void ExportList() { list_export_.ExportList(listed_, order_); }
  // An export of the list is under way.
  bool Exporting() const { return list_export_.Running(); }
  // Asks where to save the series table, and writes it there.
  void ExportSeries() { list_export_.ExportSeries(series_); }
  // As a click on the column's header: the first click sorts ascending, the next one reverses. The
  // list is sorted on a thread of its own and shown in its new order once that is done; a sort
  // under way gives way to the next click, a new list, or Esc.
  void SortBy(results::Column column) { list_sort_.ByListColumn(ListSort::ColumnIndex(column)); }
  void SortBy(results::SettingColumn column) { list_sort_.ByListColumn(ListSort::ColumnIndex(column)); }
  // A sort of the list is under way.
  bool Sorting() const { return list_sort_.Running(); }

  // The run on a row of the list, and the number of rows.
  results::BenchmarkRun RunAt(int row) const { return listed_->RunAt(order_[row]); }
  // The row's run came from the journal alone: its chart never came.
  bool ChartMissingAt(int row) const { return listed_->ChartMissing(order_[row]); }
  int RunCount() const { return static_cast<int>(order_.size()); }
  const std::string& folder() const { return reading_.folder(); }
  // Runs of the same level, mode and settings, in the order of their first runs.
  const std::vector<results::Series>& series() const { return series_; }

  // Asks how to run the selected run's benchmark again (a series: its newest run's), then runs the
  // series on its own, its progress in the report; the rest of the window stays usable.
  void RunAgain();
  // A series runs (until its configuration is back).
  bool SeriesRunning() const { return series_part_.Running(); }
  // The first press lets the run under way end, then the series or the plan; the second ends the
  // game now.
  void StopSeries() {
    series_part_.Stop();
    plan_run_.Stop();
  }

  // A plan runs (until its configuration is back).
  bool PlanRunning() const { return plan_run_.Running(); }
  // Told when a plan has ended, with what it did, once the list holds its last chart.
  std::function<void(const PlanResult&)> on_plan_ended;
  // The report page of plan `plan_id` as the list holds it.
  std::string PlanPage(std::string_view plan_id) const;

  // Plans (results_window_plan_making.cpp). With two runs or two series selected: a plan of them, A against
  // B, in turns; with one: a sweep of its settings; each from its dialog. "Run plan..." asks for a
  // plan's file.
  void CompareByRunning();
  void Sweep();
  void RunPlanFile();
  // What the selection allows now; the menus grey the others.
  bool CanCompare() const;
  bool CanSweep() const;
  bool CanRunPlanFile() const;
  // Runs the plan: its launches, its progress in the series' panel, its journal lines and its
  // configuration put back; the rest of the window stays usable. Asks for the game when the plan
  // names none that is there (results_window_run_plan.cpp).
  void RunPlan(repeat::Plan plan);
  // The plan whose result is shown: the selected series are its configurations' series, all of
  // them; none otherwise.
  std::optional<std::string> ShownPlan() const;
  const PlanMaker& plan_maker() const { return plan_maker_; }

  // The chart shown (a run, two runs, a series, two series) with its words and every setting: what
  // "Save report..." and Copy share; none while a message stands in the chart's place.
  std::optional<Report> ShownReport() const;
  // Asks where to save the shown report as one web page, and writes it there.
  void SaveReport() { sharing_.SaveReport(); }
  // Asks where to save the chart as drawn, as a PNG picture: `scale` times the view's size (twice, from the
  // button, for a sharp picture; the window's size from the lists' menu).
  void SavePicture(int scale = 2) { sharing_.SavePicture(scale); }
  // Puts the report's words and a table of the selected runs or series on the clipboard.
  void CopyReport() { sharing_.Copy(); }

  // Controls.
  ui::FlatButton refresh_button_;
  ui::FlatButton export_button_;
  ui::FlatButton export_series_button_;
  ui::FlatButton run_again_button_;
  ui::FlatButton plans_button_;  // its menu: the plans' commands
  ui::FlatButton save_report_button_;
  ui::FlatButton save_picture_button_;
  ui::FlatButton copy_button_;
  // Where a series is ("Series: Run 2 of 3, about 55 s left", its bars and time left, Stop), and
  // how it ended, until dismissed; hidden before the first series.
  ProgressPanel progress_panel_;
  ui::ListView run_list_;
  // The series: one row each.
  ui::ListView series_list_;
  ui::TextBox report_;
  ui::Label margin_label_;
  ui::ComboBox margin_;
  ChartView chart_;

 protected:
  std::vector<ui::Control*> FocusOrder() override { return {&run_list_, &series_list_, &report_}; }
  void OnShow() override;
  std::optional<LRESULT> HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  bool OnKey(const MSG& message) override;
  ui::CloseAction OnClose() override;
  void OnSessionEnd() override;

 private:
  // Posted by the "Run again" dialog once it has closed.
  static constexpr UINT kDialogGone = WM_APP + 23;

  void CreateControls();

  // The layout (results_window_layout.cpp), in 96-DPI units.
  static constexpr int kMargin = 8;
  static constexpr int kButtonHeight = 23;
  struct Heights {
    int list = 0, report = 0, chart = 0;
  };
  // The least heights at which the lists show their header and a few rows and the chart its
  // titles, axis and words.
  Heights LeastHeights() const;
  // The controls under the buttons as a column from `top`, `height` high (results_window_layout.cpp).
  ui::BoxLayout Body(int top, int height, int list_height, int series_height, int least_chart) const;
  // The series' progress panel's room above the report: none while it is hidden.
  int ProgressLineHeight() const;
  // At which every control is whole, the buttons in as many rows as they need at that width.
  SIZE LeastClientSize();
  // The controls above the lists, from left to right.
  std::vector<ui::Control*> ToolbarButtons();
  // Places the buttons in rows (or only measures, unless `place`); the bottom of the last row.
  int FlowToolbar(int client_width, bool place);
  // The height of both lists for a share of their room, kept clear of the least heights.
  int ListsHeight(double share) const;
  void LayOut();
  void PaintSplitter(HDC dc) const;
  // Drags the splitter between the report and the chart.
  std::optional<LRESULT> OnSplitterMessage(UINT message, WPARAM wparam, LPARAM lparam);
  // A run is the chart at a given line of a given file; a refresh finds it there again.
  using RunPlace = std::pair<std::string, std::size_t>;
  void ShowRuns(const std::set<RunPlace>& keep_selected);
  void ShowSelection();
  void ShowSeriesSelection();
  void MarginChosen();
  // The report under the lists: `text`, after the line of a task under way when there is one.
  void ShowReport(const std::string& text);
  void ShowTaskLine(std::string line);
  void EnableExports();
  // The journal record "Run again..." would repeat, and the averages of its series so far.
  struct ToRepeat {
    const run::JournalRecord* record = nullptr;
    std::vector<double> series_averages;
    std::optional<std::size_t> series_first_run;  // its series' first run, a place in listed_
  };
  ToRepeat SelectedToRepeat() const;
  void EnableRunAgain();
  // The Plans button follows the selection: enabled when one of its commands is.
  void EnablePlans();
  // No dialog or series in the way of a plan's dialog.
  bool FreeForPlans() const;
  // The selected series when they are one plan's, and its result shown in the chart and the report.
  std::optional<std::string> PlanOfSelectedSeries() const;
  void ShowPlanResult(const std::string& plan_id);
  results::PlanResult ResultOfPlan(const std::string& plan_id) const;
  // The series that runs (or ran last) stays selected, its chart growing with every run, until the
  // player selects something else: the selections the window makes itself do not count.
  void FollowSeries();
  void SelectionChangedByPlayer();
  struct Followed {
    std::string series_id;                  // its launches'
    std::optional<RunPlace> earlier_first;  // the first run of the series it was started from
  };
  std::optional<Followed> followed_;
  int selecting_ = 0;  // selections the window makes itself, under way
  std::vector<std::size_t> SelectedPlacesInRuns() const;
  std::set<RunPlace> SelectedPlaces() const;

  // What the parts tell the window.
  // ListSort::Host
  const std::vector<std::size_t>& Rows() const override { return order_; }
  const std::shared_ptr<const results::ListedRuns>& Listed() const override { return listed_; }
  void TakeSortedRows(std::vector<std::size_t> rows) override;
  void ShowSortLine(std::string line) override;
  // ListExport::Host
  void ShowExportLine(std::string line) override { ShowTaskLine(std::move(line)); }
  void ExportChanged() override { EnableExports(); }
  // FolderReadingPart::Host
  void ShowReadingProgress(const std::string& text) override;
  void ReadingFailed() override;
  void TakeList(PreparedList list) override;
  // SeriesPart::Host
  void ShowSeriesLine(std::string line) override;
  void SeriesProgressShown() override;
  void SeriesRunEnded() override { Refresh(); }
  void SeriesChanged(bool close) override;
  // After a reading, read or not: a plan that has ended is told of; after the first, the plan asked
  // for meanwhile starts, or a plan cut short that the list shows is offered to go on with
  // (results_window_run_plan.cpp).
  void ListDone(bool read);
  void OfferToResumePlan();
  bool first_list_done_ = false;
  // A plan asked for before the first list was read: its id is told apart from the journal's.
  std::optional<repeat::Plan> plan_once_read_;
  // A plan that has ended, told of once the reading after it is done.
  std::optional<PlanResult> plan_to_tell_;

  ResultsServices services_;
  // Charts as read (newest first), then launches without a chart; shared with an export under way.
  std::shared_ptr<const results::ListedRuns> listed_ = std::make_shared<const results::ListedRuns>();
  std::vector<std::size_t> order_;  // the list's rows: places in listed_
  std::string empty_message_;
  std::string folder_report_;
  std::string report_text_;  // the report as last shown
  std::string report_base_;  // ... without the task's line
  std::string task_line_;
  std::string series_line_;  // a series' progress, or how it ended, above the task's line
  std::vector<results::Series> series_;
  std::set<RunPlace> selected_before_reading_;

  // The parts.
  ListExport list_export_{*this, *this, services_.save_dialog, services_.writer};
  ListSort list_sort_{*this, *this};
  std::unique_ptr<RunAgainDialog> run_again_dialog_;
  SeriesPart series_part_{*this, *this, services_, progress_panel_};
  // Beside the series, on the same panel; one of them runs at a time.
  PlanRunPart plan_run_{*this, *this, services_, progress_panel_};
  Sharing sharing_{[this] { return ShownReport(); },
                   chart_,
                   {save_report_button_, save_picture_button_, copy_button_},
                   services_.save_dialog,
                   services_.writer,
                   services_.clipboard};
  PlanMaker plan_maker_{*this,
                        {services_.save_dialog, services_.writer, services_.open_dialog,
                         services_.repeat ? &services_.repeat->files : nullptr},
                        [this](repeat::Plan plan) { RunPlan(std::move(plan)); },
                        [this] { EnablePlans(); }};
  ListMenu list_menu_{
      *this,
      {{L"Run &again...", &run_again_button_, [this] { RunAgain(); }},
       {L"C&ompare by running...", nullptr, [this] { CompareByRunning(); }, [this] { return CanCompare(); }},
       {L"&Sweep...", nullptr, [this] { Sweep(); }, [this] { return CanSweep(); }},
       {L"Run p&lan...", nullptr, [this] { RunPlanFile(); }, [this] { return CanRunPlanFile(); }},
       {},
       {L"Save re&port...", &save_report_button_, [this] { SaveReport(); }},
       {L"Save p&icture...", &save_picture_button_, [this] { SavePicture(); }},
       {L"Save picture at &window size...", &save_picture_button_, [this] { SavePicture(1); }},
       {L"&Copy\tCtrl+C", &copy_button_, [this] { CopyReport(); }}}};
  ListMenu plans_menu_{
      *this,
      {{L"C&ompare by running...", nullptr, [this] { CompareByRunning(); }, [this] { return CanCompare(); }},
       {L"S&weep...", nullptr, [this] { Sweep(); }, [this] { return CanSweep(); }},
       {L"Run p&lan...", nullptr, [this] { RunPlanFile(); }, [this] { return CanRunPlanFile(); }}}};
  double margin_percent_ = results::kDefaultMarginPercent;  // the verdicts' smallest difference that matters
  // The lists' share of the room the lists and the chart have: the player's, by the splitter, and
  // kept while the program runs. As laid out last: where the lists start and that room.
  double lists_share_ = 0.5;
  int lists_top_ = 0;
  int lists_room_ = 1;
  RECT splitter_{};
  std::optional<int> drag_offset_;  // while the splitter is dragged: where it was taken, from its top
  // Last: stopped and joined before anything it may post to goes.
  FolderReadingPart reading_{*this, *this, services_.folders, services_.charts};
};

}  // namespace vantrel::results_app
