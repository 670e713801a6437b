#include "results_app/progress_panel.h"

#include <algorithm>

#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"

namespace vantrel::results_app {
namespace {

constexpr int kPad = 4;          // around and between the lines, in 96-DPI units
constexpr int kBarHeight = 11;   // the system's own bars are about this thin beside a line of text
constexpr int kStopWidth = 130;  // "Stop after this run" in the window's font, as the toolbar had it

// Texts are the session's words and the player's titles: an "&" in them is an "&".
constexpr UINT kTextFormat = DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER | DT_LEFT;

RECT Box(int left, int top, int width, int height) {
  return RECT{left, top, left + std::max(width, 1), top + std::max(height, 1)};
}

RECT Union(const RECT& a, const RECT& b) {
  RECT both;
  UnionRect(&both, &a, &b);
  return both;
}

}  // namespace

void ProgressPanel::Create(ui::Container& parent) {
  ui::Panel::Create(parent, {}, {.raised_bevel = true});
  stop_button_.Create(*this, {.text = "S&top after this run"});
  dismiss_button_.Create(*this, {.text = "Dismiss"});
  dismiss_button_.on_click = [this] {
    if (on_dismiss) on_dismiss();
  };
  dismiss_button_.SetVisible(false);
  bar_theme_ = ui::OpenTheme(hwnd(), L"Progress");
  step_caption_width_ = WidthOf(kStepCaption);
  whole_caption_width_ = WidthOf(kWholeCaption);
  created_ = true;
}

int ProgressPanel::Height() const {
  const ui::Metrics& m = metrics();
  return 3 * m.text_height + 4 * m.Scale(kPad);
}

void ProgressPanel::Place(const RECT& pixels) {
  MoveTo(pixels);
  PlaceButtons();
  Invalidate(RECT{0, 0, pixels.right - pixels.left, pixels.bottom - pixels.top});
}

int ProgressPanel::WidthOf(const std::string& text) const {
  HDC dc = ui::MeasuringDc();
  const platform::win32::SelectedObject font(dc, metrics().font);
  RECT measured{0, 0, 0, 0};
  DrawTextW(dc, platform::win32::Utf16Replacing(text).c_str(), -1, &measured, kTextFormat | DT_CALCRECT);
  return measured.right;
}

// Three lines: the headline, Stop at its right (Dismiss once ended); the run's bar and the whole's,
// side by side, the whole's time left after it; the figures.
ProgressPlaces ProgressPanel::Places() const {
  RECT client;
  GetClientRect(hwnd(), &client);
  const ui::Metrics& m = metrics();
  const int pad = m.Scale(kPad);
  const int line = m.text_height;
  const int width = std::max<int>(client.right - 2 * pad, 1);
  ProgressPlaces places;
  // The button's room is the widest of its captions, so that the headline never moves under it.
  const int button_width = m.Scale(kStopWidth);
  places.headline = Box(pad, pad, width - button_width - pad, line);
  places.button = Box(pad + width - button_width, pad - 2, button_width, line + 4);
  const int bars_top = pad + line + pad;
  places.figures = Box(pad, bars_top + line + pad, width, line);
  if (shown_.ended) return places;

  const int bar_top = bars_top + (line - m.Scale(kBarHeight)) / 2;
  const int half = (width - pad) / 2;
  places.step_caption = Box(pad, bars_top, step_caption_width_, line);
  places.step_bar =
      Box(pad + step_caption_width_ + pad, bar_top, half - step_caption_width_ - pad, m.Scale(kBarHeight));
  const int right = pad + half + pad;
  const int whole_text = std::min(std::max(WidthOf(shown_.whole_text), whole_text_room_), half / 2);
  places.whole_caption = Box(right, bars_top, whole_caption_width_, line);
  places.whole_text = Box(pad + width - whole_text, bars_top, whole_text, line);
  const int whole_bar_left = right + whole_caption_width_ + pad;
  places.whole_bar = Box(whole_bar_left, bar_top, places.whole_text.left - pad - whole_bar_left, m.Scale(kBarHeight));
  return places;
}

void ProgressPanel::Show(const ProgressShown& shown) {
  if (shown == shown_) return;
  const ProgressShown was = shown_;
  const ProgressPlaces before = Places();
  shown_ = shown;
  whole_text_room_ = shown.ended ? 0 : std::max(whole_text_room_, WidthOf(shown.whole_text));
  if (shown.headline != was.headline) SetText(shown.headline);
  const ProgressPlaces after = Places();
  if (shown.ended != was.ended) {
    dismiss_button_.SetVisible(shown.ended);
    stop_button_.SetVisible(!shown.ended);
    RECT client;
    GetClientRect(hwnd(), &client);
    return Invalidate(client);
  }
  if (shown.headline != was.headline) Invalidate(after.headline);
  if (shown.figures != was.figures) Invalidate(after.figures);
  // The bars' line as one: its parts move together when the time left's room grows.
  if (shown.step_done != was.step_done || shown.whole_done != was.whole_done || shown.whole_text != was.whole_text)
    Invalidate(Union(Union(before.step_bar, before.whole_text), Union(after.step_bar, after.whole_text)));
}

void ProgressPanel::Invalidate(const RECT& area) {
  if (created_) InvalidateRect(hwnd(), &area, FALSE);
}

void ProgressPanel::PlaceButtons() {
  const ProgressPlaces places = Places();
  for (ui::FlatButton* button : {&stop_button_, &dismiss_button_}) button->MoveTo(places.button);
}

void ProgressPanel::Paint(HDC dc) {
  RECT client;
  GetClientRect(hwnd(), &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);
  const ProgressPlaces places = Places();
  const platform::win32::SelectedObject font(dc, metrics().font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  const auto text = [dc](const std::string& words, RECT box, UINT cut) {
    if (words.empty()) return;
    DrawTextW(dc, platform::win32::Utf16Replacing(words).c_str(), -1, &box, kTextFormat | cut);
  };
  text(shown_.headline, places.headline, DT_END_ELLIPSIS);
  text(shown_.figures, places.figures, DT_END_ELLIPSIS);
  if (shown_.ended) return;
  text(kStepCaption, places.step_caption, 0);
  text(kWholeCaption, places.whole_caption, 0);
  text(shown_.whole_text, places.whole_text, DT_END_ELLIPSIS);
  step_bar_.Draw(dc, places.step_bar, shown_.step_done, bar_theme_.get());
  whole_bar_.Draw(dc, places.whole_bar, shown_.whole_done, bar_theme_.get());
}

std::optional<LRESULT> ProgressPanel::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND: return 1;  // the paint fills every pixel
    case WM_PAINT: {
      const platform::win32::PaintDc paint(hwnd());
      const RECT& area = paint.paint().rcPaint;
      const int width = area.right - area.left;
      const int height = area.bottom - area.top;
      if (width <= 0 || height <= 0) return 0;
      // Drawn off-screen, then put on the screen at once: nothing flickers.
      const platform::win32::MemoryDc buffer_dc(CreateCompatibleDC(paint.get()));
      const platform::win32::BitmapHandle buffer(CreateCompatibleBitmap(paint.get(), width, height));
      if (!buffer_dc || !buffer) {
        Paint(paint.get());
        return 0;
      }
      {
        const platform::win32::SelectedObject selected(buffer_dc.get(), buffer.get());
        SetViewportOrgEx(buffer_dc.get(), -area.left, -area.top, nullptr);
        Paint(buffer_dc.get());
        SetViewportOrgEx(buffer_dc.get(), 0, 0, nullptr);
        BitBlt(paint.get(), area.left, area.top, width, height, buffer_dc.get(), 0, 0, SRCCOPY);
      }
      return 0;
    }
    case WM_PRINTCLIENT: Paint(reinterpret_cast<HDC>(wparam)); return 0;
    case WM_THEMECHANGED:
      step_bar_.Forget();
      whole_bar_.Forget();
      bar_theme_ = ui::OpenTheme(hwnd(), L"Progress");
      InvalidateRect(hwnd(), nullptr, FALSE);
      return 0;
    default: return ui::Panel::HandleMessage(message, wparam, lparam);
  }
}

}  // namespace vantrel::results_app
