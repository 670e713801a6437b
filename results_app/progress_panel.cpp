#include "results_app/progress_panel.h"

#include <algorithm>

namespace vantrel::results_app {
namespace {

constexpr int kPad = 4;          // around and between the lines, in 96-DPI units
constexpr int kBarHeight = 11;   // the system's own bars are about this thin beside a line of text
constexpr int kStopWidth = 130;  // "Stop after this run" in the window's font, as the toolbar had it

}  // namespace

void ProgressPanel::Create(ui::Container& parent) {
  ui::Panel::Create(parent, {}, {.raised_bevel = true});
  headline_.Create(*this, {.text = ""});
  step_caption_.Create(*this, {.text = "This run:"});
  step_bar_.Create(*this, {});
  whole_caption_.Create(*this, {.text = "In all:"});
  whole_bar_.Create(*this, {});
  whole_text_.Create(*this, {.text = ""});
  figures_.Create(*this, {.text = ""});
  stop_button_.Create(*this, {.text = "S&top after this run"});
  dismiss_button_.Create(*this, {.text = "Dismiss"});
  dismiss_button_.on_click = [this] {
    if (on_dismiss) on_dismiss();
  };
  dismiss_button_.SetVisible(false);
  created_ = true;
}

int ProgressPanel::Height() const {
  const ui::Metrics& m = metrics();
  return 3 * m.text_height + 4 * m.Scale(kPad);
}

void ProgressPanel::Place(const RECT& pixels) {
  MoveTo(pixels);
  LayOutChildren();
}

void ProgressPanel::Show(const ProgressShown& shown) {
  if (shown == shown_) return;
  const bool ended_changed = shown.ended != shown_.ended;
  if (shown.headline != shown_.headline) headline_.SetText(shown.headline);
  if (shown.whole_text != shown_.whole_text) whole_text_.SetText(shown.whole_text);
  if (shown.figures != shown_.figures) figures_.SetText(shown.figures);
  step_bar_.SetDone(shown.step_done);
  whole_bar_.SetDone(shown.whole_done);
  // A label set anew takes its text's size: laid out again only then.
  const bool texts_changed =
      shown.headline != shown_.headline || shown.whole_text != shown_.whole_text || shown.figures != shown_.figures;
  shown_ = shown;
  if (ended_changed) {
    for (ui::Control* running :
         std::initializer_list<ui::Control*>{&step_caption_, &step_bar_, &whole_caption_, &whole_bar_, &whole_text_})
      running->SetVisible(!shown.ended);
    dismiss_button_.SetVisible(shown.ended);
    stop_button_.SetVisible(!shown.ended);
  }
  if (ended_changed || texts_changed) LayOutChildren();
}

// Three lines: the headline, Stop at its right (Dismiss once ended); the run's bar and the whole's,
// side by side, the whole's time left after it; the figures.
void ProgressPanel::LayOutChildren() {
  if (!created_) return;
  RECT client;
  GetClientRect(hwnd(), &client);
  const ui::Metrics& m = metrics();
  const int pad = m.Scale(kPad);
  const int line = m.text_height;
  const int width = std::max<int>(client.right - 2 * pad, 1);
  // Measured, not read back: a label set near the panel's edge is as wide as the room it found.
  const auto width_of = [](const ui::Label& label) { return label.WidthOf(label.Text()); };
  // Only what moved: while a game plays the panel is set once a second, and every move is a trip
  // to the Wine server the game shares.
  const auto place = [](ui::Control& control, int left, int top, int w, int h) {
    const RECT to{left, top, left + std::max(w, 1), top + std::max(h, 1)};
    const RECT at = control.BoundsInParent();
    if (EqualRect(&at, &to)) return;
    SetWindowPos(control.hwnd(), nullptr, to.left, to.top, to.right - to.left, to.bottom - to.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  };
  // The button's room is the widest of its captions, so that the headline never moves under it.
  const int button_width = m.Scale(kStopWidth);
  const int headline_room = std::max(width - button_width - pad, 1);
  place(headline_, pad, pad, headline_room, line);
  for (ui::FlatButton* button : {&stop_button_, &dismiss_button_})
    place(*button, pad + width - button_width, pad - 2, button_width, line + 4);

  const int bars_top = pad + line + pad;
  const int bar_top = bars_top + (line - m.Scale(kBarHeight)) / 2;
  const int half = (width - pad) / 2;
  const int step_caption = width_of(step_caption_);
  place(step_caption_, pad, bars_top, step_caption, line);
  place(step_bar_, pad + step_caption + pad, bar_top, half - step_caption - pad, m.Scale(kBarHeight));
  const int right = pad + half + pad;
  const int whole_caption = width_of(whole_caption_);
  const int whole_text = std::min(width_of(whole_text_), half / 2);
  place(whole_caption_, right, bars_top, whole_caption, line);
  const int whole_bar_width = pad + width - right - whole_caption - whole_text - 2 * pad;
  place(whole_bar_, right + whole_caption + pad, bar_top, whole_bar_width, m.Scale(kBarHeight));
  place(whole_text_, pad + width - whole_text, bars_top, whole_text, line);

  place(figures_, pad, bars_top + line + pad, width, line);
}

}  // namespace vantrel::results_app
