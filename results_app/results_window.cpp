#include "results_app/results_window.h"

#include <algorithm>

#include "resources/program_name.h"
#include "resources/resource_ids.h"
#include "results_app/left_backup.h"

namespace vantrel::results_app {
namespace {

// The client area at first, in 96-DPI units.
constexpr int kClientWidth = 960;
constexpr int kClientHeight = 620;

constexpr int kRefreshWidth = 80;
constexpr int kExportWidth = 110;
constexpr int kExportSeriesWidth = 150;
constexpr int kRunAgainWidth = 90;
constexpr int kPlansWidth = 70;
constexpr int kSaveReportWidth = 100;
constexpr int kSavePictureWidth = 100;
constexpr int kCopyWidth = 60;

// The chart's columns come first, then the settings'. The cell callback, ColumnIndex and
// SortListed count columns the same way, so a change of order here has to be made there too.
std::vector<ui::ListView::Column> ListColumns() {
  std::vector<ui::ListView::Column> columns;
  for (const auto& info : results::kColumns) columns.push_back({std::string(info.title), info.width, info.numeric});
  for (const auto& info : results::kSettingColumns) {
    columns.push_back({std::string(info.title), info.width, info.numeric});
  }
  return columns;
}

std::vector<ui::ListView::Column> SeriesColumns() {
  std::vector<ui::ListView::Column> columns;
  for (const auto& info : results::kSeriesColumns)
    columns.push_back({std::string(info.title), info.width, info.numeric});
  return columns;
}

// Centred on the work area of the primary screen.
POINT CentredPosition(int client_width, int client_height) {
  // Stays in use if the system does not give the work area.
  RECT work{0, 0, 1024, 768};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  // On a work area of 1920 x 1040 a client of 960 x 620 starts at (480, 210). On one 800 wide the
  // middle would give -80, so the left edge is used and the caption's start stays on the screen.
  return POINT{std::max<LONG>(work.left, (work.left + work.right - client_width) / 2),
               std::max<LONG>(work.top, (work.top + work.bottom - client_height) / 2)};
}

}  // namespace

ResultsWindow::ResultsWindow(const ResultsServices& services) : services_(services) {
  // The refresh after the plan's end reads its last chart.
  plan_run_.on_ended = [this](const PlanResult& result) { plan_to_tell_ = result; };
  Create({.class_name = L"VantrelResultsWindow",
          .caption = std::string(resources::kProgramName) + " Results",
          .style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
          .position = CentredPosition(kClientWidth, kClientHeight),
          .client_width = kClientWidth,
          .client_height = kClientHeight,
          .icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_VANTREL))});
  CreateControls();
  FitCaptions();
  LayOut();
  Show();  // starts reading the folder (OnShow)
  run_list_.Focus();
}

// The first reading starts while the window is being shown, in a message handler: what it throws
// is shown in the error box like every later error, and the window stays.
void ResultsWindow::OnShow() {
  PutBackLeftBackup(services_);
  Refresh();
}

void ResultsWindow::CreateControls() {
  refresh_button_.Create(*this, {.text = "&Refresh", .bounds = {kMargin, kMargin, kRefreshWidth, kButtonHeight}});
  refresh_button_.on_click = [this] { Refresh(); };
  export_button_.Create(*this, {.text = "&Export to CSV...",
                                .bounds = {kMargin * 2 + kRefreshWidth, kMargin, kExportWidth, kButtonHeight}});
  export_button_.on_click = [this] { ExportList(); };
  export_series_button_.Create(
      *this, {.text = "Export &series to CSV...",
              .bounds = {kMargin * 3 + kRefreshWidth + kExportWidth, kMargin, kExportSeriesWidth, kButtonHeight}});
  export_series_button_.on_click = [this] { ExportSeries(); };
  const int run_again_x = kMargin * 4 + kRefreshWidth + kExportWidth + kExportSeriesWidth;
  run_again_button_.Create(*this,
                           {.text = "Run &again...", .bounds = {run_again_x, kMargin, kRunAgainWidth, kButtonHeight}});
  run_again_button_.on_click = [this] { RunAgain(); };
  run_again_button_.SetEnabled(false);
  const int save_report_x = run_again_x + kMargin + kRunAgainWidth;
  save_report_button_.Create(
      *this, {.text = "Save re&port...", .bounds = {save_report_x, kMargin, kSaveReportWidth, kButtonHeight}});
  save_report_button_.on_click = [this] { SaveReport(); };
  const int save_picture_x = save_report_x + kMargin + kSaveReportWidth;
  save_picture_button_.Create(
      *this, {.text = "Save p&icture...", .bounds = {save_picture_x, kMargin, kSavePictureWidth, kButtonHeight}});
  save_picture_button_.on_click = [this] { SavePicture(); };
  const int copy_x = save_picture_x + kMargin + kSavePictureWidth;
  copy_button_.Create(*this, {.text = "&Copy", .bounds = {copy_x, kMargin, kCopyWidth, kButtonHeight}});
  copy_button_.on_click = [this] { CopyReport(); };
  // Its menu: "Compare by running...", "Sweep...", "Run plan...", which the lists' menu has too.
  plans_button_.Create(
      *this, {.text = "P&lans...", .bounds = {copy_x + kMargin + kCopyWidth, kMargin, kPlansWidth, kButtonHeight}});
  plans_button_.on_click = [this] { plans_menu_.Show(plans_button_.hwnd(), -1); };
  plans_button_.SetEnabled(false);
  progress_panel_.Create(*this);
  progress_panel_.stop_button_.on_click = [this] { StopSeries(); };
  progress_panel_.on_dismiss = [this] {
    progress_panel_.SetVisible(false);
    progress_panel_.Show({});
    LayOut();
  };
  progress_panel_.SetVisible(false);
  run_list_.Create(*this, {},
                   {.columns = ListColumns(),
                    .cell_text =
                        [this](int row, int column) {
                          if (row < 0 || row >= RunCount() || column < 0) return std::string();
                          const std::size_t run = order_[row];
                          const auto at = static_cast<std::size_t>(column);
                          if (at < results::kColumns.size()) {
                            return results::ListedCellText(*listed_, run, results::kColumns[at].column);
                          }
                          if (at - results::kColumns.size() < results::kSettingColumns.size()) {
                            return results::ListedSettingText(
                                *listed_, run, results::kSettingColumns[at - results::kColumns.size()].column);
                          }
                          return std::string();
                        },
                    .greyed = [this](int row) { return row >= 0 && row < RunCount() && ChartMissingAt(row); }});
  run_list_.on_column_click = [this](int column) { list_sort_.ByListColumn(column); };
  run_list_.on_selection_change = [this] {
    SelectionChangedByPlayer();
    ShowSelection();
  };
  series_list_.Create(*this, {}, {.columns = SeriesColumns(), .cell_text = [this](int row, int column) {
                                    if (row < 0 || row >= static_cast<int>(series_.size()) || column < 0 ||
                                        column >= static_cast<int>(results::kSeriesColumns.size())) {
                                      return std::string();
                                    }
                                    return results::SeriesCellText(series_[row],
                                                                   results::kSeriesColumns[column].column);
                                  }});
  series_list_.on_selection_change = [this] {
    SelectionChangedByPlayer();
    ShowSeriesSelection();
  };
  report_.Create(*this, {});
  margin_label_.Create(*this, {.text = "Margin of a verdict:", .bounds = {0, 0}});
  std::vector<std::string_view> margins;
  for (const results::MarginChoice& choice : results::kMarginChoices) margins.push_back(choice.text);
  const int chosen = results::MarginChoiceIndex(margin_percent_);
  // Placed by LayOut, beside the report.
  margin_.Create(*this, {}, {.items = margins, .selected = chosen});
  margin_.on_change = [this] { MarginChosen(); };
  chart_.Create(*this, {});
  chart_.on_change = [this] { sharing_.Enable(); };
  sharing_.Enable();
}

std::optional<LRESULT> ResultsWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (const auto handled = OnSplitterMessage(message, wparam, lparam)) return handled;
  switch (message) {
    case FolderReadingPart::kDone: reading_.Done(); return 0;
    case ListExport::kDone: list_export_.Done(); return 0;
    case ListSort::kDone: list_sort_.Done(); return 0;
    case SessionPart::kGameEnded:
      series_part_.Tick();
      plan_run_.Tick();
      return 0;
    case kDialogGone:
      run_again_dialog_.reset();
      EnableRunAgain();
      return 0;
    case WM_CONTEXTMENU: {
      const HWND list = reinterpret_cast<HWND>(wparam);
      if (list != run_list_.hwnd() && list != series_list_.hwnd()) return Form::HandleMessage(message, wparam, lparam);
      list_menu_.Show(list, lparam);
      return 0;
    }
    case WM_DESTROY:
      // The window closes at once; the reading stops after the piece in hand, an export before it
      // writes.
      reading_.Abandon();
      list_export_.Abandon();
      list_sort_.Abandon();
      series_part_.StopTimers();
      plan_run_.StopTimers();
      return Form::HandleMessage(message, wparam, lparam);
    case WM_SIZE:
      if (wparam != SIZE_MINIMIZED) LayOut();
      return 0;
    case WM_GETMINMAXINFO: {
      const SIZE least = LeastClientSize();
      RECT outer{0, 0, least.cx, least.cy};
      AdjustWindowRectEx(&outer, WS_OVERLAPPEDWINDOW, FALSE, 0);
      auto* info = reinterpret_cast<MINMAXINFO*>(lparam);
      info->ptMinTrackSize = POINT{outer.right - outer.left, outer.bottom - outer.top};
      return 0;
    }
    default: return Form::HandleMessage(message, wparam, lparam);
  }
}

bool ResultsWindow::OnKey(const MSG& message) {
  // Ctrl+C in the lists copies the report; in the report's box, the text selected there.
  if (message.message == WM_KEYDOWN && message.wParam == 'C' && (GetKeyState(VK_CONTROL) & 0x8000) != 0 &&
      (GetKeyState(VK_MENU) & 0x8000) == 0 && message.hwnd != report_.hwnd()) {
    CopyReport();
    return true;
  }
  if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) {
    // The export first, then the sort: the list stays in the order it is shown in.
    if (list_export_.Stop() || list_sort_.Stop()) return true;
  }
  return Form::OnKey(message);
}

}  // namespace vantrel::results_app
