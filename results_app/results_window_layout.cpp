// Where the results window's controls go at any size: the buttons in rows under the caption, the
// run list and the series list above the report, the chart under them, and the splitter between
// the report and the chart that gives the lists more room or less.
#include <algorithm>
#include <cmath>
#include <vector>

#include "results_app/results_window.h"
#include "ui/box_layout.h"

namespace vantrel::results_app {
namespace {

// In 96-DPI units.
constexpr int kLeastWidth = 560;
constexpr int kSplitterHeight = 6;
constexpr int kReportLines = 4;
// Beside the report: the margin the comparisons' verdicts are given at.
constexpr int kMarginWidth = 120;
// A chart's titles, legends, plot, range labels and the verdict under it, in lines of text.
constexpr int kLeastChartLines = 14;
// Of the lists' room, the run list takes this much, the series list the rest.
constexpr double kRunListShare = 5.0 / 9;
// The body's parts, in the order ResultsWindow::Body adds them.
enum BodyRow { kRunRows, kListsGap, kSeriesRows, kReportGap, kProgressRow, kReportRow, kSplitterRow, kChartRow };

}  // namespace

std::vector<ui::Control*> ResultsWindow::ToolbarButtons() {
  return {&refresh_button_,     &export_button_,       &export_series_button_, &run_again_button_,
          &save_report_button_, &save_picture_button_, &copy_button_,          &plans_button_};
}

// From left to right, a row after another where the next button would cross the right margin;
// the first row keeps the designed gaps (so, where the captions fit, the designed places). The
// Stop button has its place whether it shows or not, so that it never moves the others. The
// bottom of the last row.
int ResultsWindow::FlowToolbar(int client_width, bool place) {
  const int margin = metrics().Scale(kMargin);
  const int height = metrics().Scale(kButtonHeight);
  int x = margin, y = margin, designed_right = 0;
  for (ui::Control* button : ToolbarButtons()) {
    const RECT at = button->BoundsInParent();
    const RECT designed = button->DesignedBounds();
    const int width = at.right - at.left;
    if (y == margin && designed_right > 0) x += designed.left - designed_right - margin;
    designed_right = designed.right;
    if (x > margin && x + width > client_width - margin) {
      x = margin;
      y += height + margin / 2;
    }
    if (place) button->MoveTo(RECT{x, y, x + width, y + height});
    x += width + margin;
  }
  return y + height;
}

ResultsWindow::Heights ResultsWindow::LeastHeights() const {
  const ui::Metrics& m = metrics();
  return {.list = m.text_height * 5 + GetSystemMetrics(SM_CYHSCROLL) + m.Scale(12),
          .report = m.text_height * kReportLines + 6,
          .chart = m.text_height * kLeastChartLines};
}

int ResultsWindow::ProgressLineHeight() const {
  // Its own style, not IsWindowVisible: the window lays out before it is shown.
  const bool shown = (GetWindowLongW(progress_panel_.hwnd(), GWL_STYLE) & WS_VISIBLE) != 0;
  return shown ? progress_panel_.Height() + metrics().Scale(kMargin) / 2 : 0;
}

SIZE ResultsWindow::LeastClientSize() {
  const ui::Metrics& m = metrics();
  const int width = m.Scale(kLeastWidth);
  if (refresh_button_.hwnd() == nullptr) return SIZE{width, m.Scale(460)};  // no controls yet
  const Heights least = LeastHeights();
  const int margin = m.Scale(kMargin);
  const int below = Body(0, 0, least.list, least.list, least.chart).Least();
  return SIZE{width, FlowToolbar(width, false) + margin + below + margin};
}

// Under the buttons, top to bottom (BodyRow): the run list, the series list, a series' progress
// line once there is one, the report, the splitter and the chart, which takes the rest.
ui::BoxLayout ResultsWindow::Body(int top, int height, int list_height, int series_height, int least_chart) const {
  const int gap = metrics().Scale(kMargin) / 2;
  ui::BoxLayout body(top, height);
  body.Fixed(list_height);
  body.Gap(gap);
  body.Fixed(series_height);
  body.Gap(gap);
  body.Fixed(ProgressLineHeight());
  body.Fixed(LeastHeights().report);
  body.Fixed(metrics().Scale(kSplitterHeight));
  body.Stretch(1, least_chart);
  return body;
}

int ResultsWindow::ListsHeight(double share) const {
  const int least = 2 * LeastHeights().list;
  const int most = std::max(least, lists_room_ - LeastHeights().chart);
  return std::clamp(static_cast<int>(std::lround(share * lists_room_)), least, most);
}

void ResultsWindow::LayOut() {
  RECT client;
  GetClientRect(hwnd(), &client);
  const ui::Metrics& m = metrics();
  const int margin = m.Scale(kMargin);
  const Heights least = LeastHeights();
  lists_top_ = FlowToolbar(client.right, true) + margin;
  const int body_height = client.bottom - margin - lists_top_;
  // What the lists and the chart share: the chart's room were the lists none.
  lists_room_ = Body(lists_top_, body_height, 0, 0, 1).Place()[kChartRow].size;
  const int lists_height = ListsHeight(lists_share_);
  const int list_height =
      std::clamp(static_cast<int>(lists_height * kRunListShare), least.list, lists_height - least.list);
  const std::vector<ui::Span> rows = Body(lists_top_, body_height, list_height, lists_height - list_height, 1).Place();
  // Across, from margin to margin; beside the report, the margin's choice, as wide as its label's
  // text needs in any font.
  const int width = std::max<int>(client.right - 2 * margin, 1);
  const RECT label = margin_label_.BoundsInParent();
  ui::BoxLayout report_row(margin, width);
  const int report_part = report_row.Stretch(1, 1);
  report_row.Gap(margin);
  const int choice_part = report_row.Fixed(std::max<int>(m.Scale(kMarginWidth), label.right - label.left));
  const std::vector<ui::Span> across = report_row.Place();
  const int report_width = across[report_part].size;
  const int margin_x = across[choice_part].start, margin_width = across[choice_part].size;
  const int progress_top = rows[kProgressRow].start, report_top = rows[kReportRow].start;
  const int list_top = rows[kRunRows].start, list_height_placed = rows[kRunRows].size;
  const int series_top = rows[kSeriesRows].start, series_height = rows[kSeriesRows].size;
  const RECT splitter{margin, rows[kSplitterRow].start, margin + width, rows[kSplitterRow].end()};
  const int chart_top = rows[kChartRow].start, chart_height = rows[kChartRow].size;
  ui::Control* const placed[] = {&run_list_, &series_list_,    &report_, &margin_label_,
                                 &margin_,   &progress_panel_, &chart_};
  // Where each was: Wine does not always paint the window's own background again where a control
  // moved away from without the window resizing (the margin's drop-down list left its old place
  // drawn when the progress panel went), so that is asked for below.
  std::vector<RECT> were;
  for (const ui::Control* control : placed) were.push_back(control->BoundsInParent());
  HDWP moves = BeginDeferWindowPos(7);
  moves = DeferWindowPos(moves, run_list_.hwnd(), nullptr, margin, list_top, width, list_height_placed, SWP_NOZORDER);
  moves = DeferWindowPos(moves, series_list_.hwnd(), nullptr, margin, series_top, width, series_height, SWP_NOZORDER);
  moves = DeferWindowPos(moves, report_.hwnd(), nullptr, margin, report_top, report_width, least.report, SWP_NOZORDER);
  moves = DeferWindowPos(moves, margin_label_.hwnd(), nullptr, margin_x, report_top, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
  moves = DeferWindowPos(moves, margin_.hwnd(), nullptr, margin_x, report_top + m.text_height + 4, margin_width,
                         m.Scale(200), SWP_NOZORDER);
  moves = DeferWindowPos(moves, chart_.hwnd(), nullptr, margin, chart_top, width, chart_height, SWP_NOZORDER);
  EndDeferWindowPos(moves);
  progress_panel_.Place(RECT{margin, progress_top, margin + width, progress_top + progress_panel_.Height()});
  // Under Wine a control resized with its parent keeps part of its old frame (its border, its
  // scroll bars, which a list shows or hides as its rows fit) and the list's header drawn where it
  // was, over the first rows, until something repaints the frame: so the frame is repainted here.
  for (ui::Control* moved : placed) RedrawWindow(moved->hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
  for (const RECT& was : were) InvalidateRect(hwnd(), &was, TRUE);
  if (!EqualRect(&splitter, &splitter_)) {
    InvalidateRect(hwnd(), &splitter_, TRUE);
    splitter_ = splitter;
    InvalidateRect(hwnd(), &splitter_, TRUE);
  }
}

// A groove along the splitter's middle says it can be dragged.
void ResultsWindow::PaintSplitter(HDC dc) const {
  const int middle = (splitter_.top + splitter_.bottom) / 2 - 1;
  const int third = (splitter_.right - splitter_.left) / 3;
  RECT groove{splitter_.left + third, middle, splitter_.right - third, middle + 2};
  DrawEdge(dc, &groove, EDGE_ETCHED, BF_TOP);
}

std::optional<LRESULT> ResultsWindow::OnSplitterMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  const POINT at{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
  switch (message) {
    case WM_SETCURSOR: {
      POINT cursor;
      GetCursorPos(&cursor);
      ScreenToClient(hwnd(), &cursor);
      if (reinterpret_cast<HWND>(wparam) != hwnd() || LOWORD(lparam) != HTCLIENT || !PtInRect(&splitter_, cursor))
        return std::nullopt;
      SetCursor(LoadCursor(nullptr, IDC_SIZENS));
      return TRUE;
    }
    case WM_LBUTTONDOWN:
      if (!PtInRect(&splitter_, at)) return std::nullopt;
      drag_offset_ = at.y - splitter_.top;
      SetCapture(hwnd());
      return 0;
    case WM_MOUSEMOVE: {
      if (!drag_offset_) return std::nullopt;
      const int gaps = 2 * (metrics().Scale(kMargin) / 2) + ProgressLineHeight() + LeastHeights().report;
      const int lists_height = ListsHeight(double(at.y - *drag_offset_ - lists_top_ - gaps) / lists_room_);
      lists_share_ = double(lists_height) / lists_room_;
      LayOut();
      return 0;
    }
    case WM_LBUTTONUP:
      if (!drag_offset_) return std::nullopt;
      ReleaseCapture();
      return 0;
    case WM_CAPTURECHANGED: drag_offset_.reset(); return std::nullopt;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      PaintSplitter(BeginPaint(hwnd(), &paint));
      EndPaint(hwnd(), &paint);
      return 0;
    }
    default: return std::nullopt;
  }
}

}  // namespace vantrel::results_app
