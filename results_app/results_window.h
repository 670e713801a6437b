#pragma once
// The results window: the runs of the statistics folder in a list, the selected run's chart or two
// selected runs compared, what could not be read, Refresh and Export to CSV, and the selection
// shared as a report, a picture or copied text.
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
#include "results_app/report_page.h"
#include "results_app/run_again_dialog.h"
#include "ui/box_layout.h"
#include "ui/combo_box.h"
#include "ui/flat_button.h"
#include "ui/label.h"
#include "ui/form.h"
#include "ui/list_view.h"
#include "ui/text_box.h"
#include "ui/timer.h"

namespace vantrel::results_app {

// What a series that runs itself needs besides; every reference outlives the window.
struct RepeatServices {
  platform::FileSystem& files;
  platform::Profile& profile;
  platform::GameProcesses& games;
  platform::GameFileDialog& game_dialog;
  platform::Question& question;
  platform::Clock& clock;
  // The program's own, with its claim: the main program sees that a series holds the backup.
  run::BackupRecord& backup;
  const run::JournalServices* journal = nullptr;
};

// What the results window reaches the system through; every reference outlives the window.
struct ResultsServices {
  platform::Folders& folders;
  platform::ChartFolder& charts;
  platform::SaveDialog& save_dialog;
  platform::FileWriter& writer;
  // None: no series can be run from the window ("Run again..." stays disabled).
  const RepeatServices* repeat = nullptr;
  // None: nothing can be copied.
  platform::Clipboard* clipboard = nullptr;
};

class ResultsWindow : public ui::Form {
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
  bool Reading() const { return reading_ != nullptr; }
  // Asks where to save the list as shown, and writes it there on a thread of its own, its progress
  // in the report; Esc stops it before anything is written.
  void ExportList();
  // An export of the list is under way.
  bool Exporting() const { return export_ != nullptr; }
  // Asks where to save the series table, and writes it there.
  void ExportSeries();
  // As a click on the column's header: the first click sorts ascending, the next one reverses. The
  // list is sorted on a thread of its own and shown in its new order once that is done; a sort
  // under way gives way to the next click, a new list, or Esc.
  void SortBy(results::Column column);
  void SortBy(results::SettingColumn column);
  // A sort of the list is under way.
  bool Sorting() const { return sort_ != nullptr; }

  // The run on a row of the list, and the number of rows.
  results::BenchmarkRun RunAt(int row) const { return listed_->RunAt(order_[row]); }
  // The row's run came from the journal alone: its chart never came.
  bool ChartMissingAt(int row) const { return listed_->ChartMissing(order_[row]); }
  int RunCount() const { return static_cast<int>(order_.size()); }
  const std::string& folder() const { return folder_; }
  // Runs of the same level, mode and settings, in the order of their first runs.
  const std::vector<results::Series>& series() const { return series_; }

  // Asks how to run the selected run's benchmark again (a series: its newest run's), then runs the
  // series on its own, its progress in the report; the rest of the window stays usable.
  void RunAgain();
  // A series runs (until its configuration is back).
  bool SeriesRunning() const { return session_ != nullptr && !session_->Ended(); }
  // The first press lets the run under way end, then the series; the second ends the game now.
  void StopSeries();

  // The chart shown (a run, two runs, a series, two series) with its words and every setting: what
  // "Save report..." and Copy share; none while a message stands in the chart's place.
  std::optional<Report> ShownReport() const;
  // Asks where to save the shown report as one web page, and writes it there.
  void SaveReport();
  // Asks where to save the chart as drawn, as a PNG picture: `scale` times the view's size (twice, from the
  // button, for a sharp picture; the window's size from the lists' menu).
  void SavePicture(int scale = 2);
  // Puts the report's words and a table of the selected runs or series on the clipboard.
  void CopyReport();

  // Controls.
  ui::FlatButton refresh_button_;
  ui::FlatButton export_button_;
  ui::FlatButton export_series_button_;
  ui::FlatButton run_again_button_;
  ui::FlatButton save_report_button_;
  ui::FlatButton save_picture_button_;
  ui::FlatButton copy_button_;
  ui::FlatButton stop_button_;  // shown while a series runs
  // Where a series is ("Series: Run 2 of 3, about 55 s left; ..."), and how it ended.
  ui::Label series_progress_;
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
  // Posted by the reading thread once its list can be taken.
  static constexpr UINT kReadingDone = WM_APP + 20;
  // Posted by the export's thread once it has ended.
  static constexpr UINT kExportDone = WM_APP + 21;
  // Posted by the sort's thread once it has ended.
  static constexpr UINT kSortDone = WM_APP + 22;
  // Posted by the "Run again" dialog once it has closed.
  static constexpr UINT kDialogGone = WM_APP + 23;
  // Posted from another thread when a game the series started has ended.
  static constexpr UINT kGameEnded = WM_APP + 24;
  // The series is moved on when its session asks, by this timer of the window's.
  static constexpr UINT_PTR kSeriesTimer = 0x5E51E5;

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
  // The series' progress line's room above the report: none before a series has started.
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
  // Sorts by the list's column `column` (the chart's columns, then the settings').
  void SortByListColumn(int column);
  // Sorts by the column asked for last, on a thread of its own.
  void StartSort();
  void ShowSortProgress();
  void SortDone();
  void ShowRuns(const std::set<RunPlace>& keep_selected);
  void ShowSelection();
  void ShowSeriesSelection();
  void MarginChosen();
  void ShowProgress();
  // The report under the lists: `text`, after the line of a task under way when there is one.
  void ShowReport(const std::string& text);
  void ShowTaskLine(std::string line);
  void ShowExportProgress();
  void ExportDone();
  void EnableExports();
  void ReadingDone();
  // The journal record "Run again..." would repeat, and the averages of its series so far.
  struct ToRepeat {
    const run::JournalRecord* record = nullptr;
    std::vector<double> series_averages;
  };
  ToRepeat SelectedToRepeat() const;
  void StartSeries(const run::JournalRecord& record, std::vector<double> series_averages,
                   const repeat::SeriesPlan& plan);
  void SeriesTick();
  // The progress line, once a second while a series runs: only itself is drawn again.
  void ShowSeriesProgress();
  void EnableRunAgain();
  void SeriesEnded();
  void ShowContextMenu(HWND list, LPARAM at);
  // The share buttons follow what the chart view shows.
  void EnableShare();
  // "DM-Deck bot match 2008-01-15 203107.html"
  std::string SuggestedName(const Report& report, const char* extension) const;
  void PutBackLeftBackup();
  void PutBackHeldBackup();
  // What a reading's thread makes ready for the window to take over: everything that costs time
  // on a long list, so that the window's thread only moves it in.
  struct PreparedList {
    std::string empty_message, folder_report;
    std::shared_ptr<const results::ListedRuns> listed;
    std::vector<std::size_t> order;  // sorted by `column` in `direction`
    int column = 0;
    results::Direction direction = results::Direction::kDescending;
  };
  std::vector<std::size_t> SelectedPlacesInRuns() const;
  std::set<RunPlace> SelectedPlaces() const;

  ResultsServices services_;
  std::string folder_;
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
  std::shared_ptr<PreparedList> prepared_;  // the reading's, filled on its thread before it is done
  // The sort asked for last, and the one order_ is in (they differ while a sort is under way).
  int sort_list_column_ = 0;  // the date and time
  results::Direction sort_direction_ = results::Direction::kDescending;
  int sorted_column_ = 0;
  results::Direction sorted_direction_ = results::Direction::kDescending;

  ui::Timer progress_timer_{*this, 250};
  ui::Timer export_timer_{*this, 250};
  std::string export_path_;
  std::unique_ptr<results::BackgroundTask> export_;
  ui::Timer sort_timer_{*this, 250};
  std::shared_ptr<std::vector<std::size_t>> sorted_;  // the sort's order, filled on its thread
  std::unique_ptr<results::BackgroundTask> sort_;
  std::unique_ptr<RunAgainDialog> run_again_dialog_;
  std::unique_ptr<repeat::SeriesSession> session_;
  ui::Timer series_progress_timer_{*this, 1000};
  bool close_when_series_ends_ = false;
  std::string series_title_;                                // the level, mode and settings the series runs
  double margin_percent_ = results::kDefaultMarginPercent;  // the verdicts' smallest difference that matters
  // The lists' share of the room the lists and the chart have: the player's, by the splitter, and
  // kept while the program runs. As laid out last: where the lists start and that room.
  double lists_share_ = 0.5;
  int lists_top_ = 0;
  int lists_room_ = 1;
  RECT splitter_{};
  std::optional<int> drag_offset_;  // while the splitter is dragged: where it was taken, from its top
  // Last: stopped and joined before anything it may post to goes.
  std::unique_ptr<results::FolderReading> reading_;
};

}  // namespace vantrel::results_app
