#pragma once
// Where a series (or a plan) that runs itself is, in a place of its own that never scrolls: the
// step under way and how it ends, a bar for the run and one for the whole with the time left of
// both, the figures so far; at the end the sentence of how it ended, until the player dismisses it.
//
// It is set once a second while a game plays, and under Wine every window set or moved is a trip
// to the server the game shares: so the panel is one window that draws its texts and bars itself,
// and a second's change is one repaint of what moved. Only Stop and Dismiss are windows.
#include <functional>
#include <string>

#include "ui/flat_button.h"
#include "ui/panel.h"
#include "ui/progress_bar_look.h"
#include "ui/theme.h"

namespace vantrel::results_app {

// What the panel shows; the session's words, put together by the session's part of the window.
struct ProgressShown {
  std::string headline;    // "Series: run 2 of 3, about 45 s left"; at the end, how it ended
  double step_done = 0;    // the run (or pause) under way, from 0 to 1
  double whole_done = 0;   // the whole series, from 0 to 1
  std::string whole_text;  // "About 4 min 10 s left in all"
  std::string figures;     // "2 runs in the series, mean 61.20 FPS, ..."
  bool ended = false;      // no bars; Dismiss instead
  friend bool operator==(const ProgressShown&, const ProgressShown&) = default;
};

// Where the panel draws each part, in pixels within it; the bars' and their texts' boxes are empty
// once the series has ended.
struct ProgressPlaces {
  RECT headline{};
  RECT step_caption{};
  RECT step_bar{};
  RECT whole_caption{};
  RECT whole_bar{};
  RECT whole_text{};
  RECT figures{};
  RECT button{};  // Stop's, or Dismiss's once ended
};

class ProgressPanel : public ui::Panel {
 public:
  void Create(ui::Container& parent);
  // Repaints only what changed. The panel's window text is the headline, for whatever reads
  // windows' texts (a screen reader, a test).
  void Show(const ProgressShown& shown);
  const ProgressShown& shown() const { return shown_; }
  // Its height at any width: three lines.
  int Height() const;
  // Moves it and the button it shows.
  void Place(const RECT& pixels);
  // Where it draws what it shows now.
  ProgressPlaces Places() const;
  // The width `text` takes drawn as the panel draws it.
  int WidthOf(const std::string& text) const;

  ui::FlatButton stop_button_;     // while it runs: "Stop after this run", then "Stop now"
  ui::FlatButton dismiss_button_;  // shown once the series has ended
  std::function<void()> on_dismiss;

  static constexpr const char* kStepCaption = "This run:";
  static constexpr const char* kWholeCaption = "In all:";

 protected:
  std::optional<LRESULT> HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void PlaceButtons();
  void Paint(HDC dc);
  void Invalidate(const RECT& area);

  ProgressShown shown_;
  // The time left's room: the widest text it has had while running, so that the bar beside it
  // does not move with each second's text.
  int whole_text_room_ = 0;
  // The captions' widths, measured once: the panel is laid out three times a second.
  int step_caption_width_ = 0;
  int whole_caption_width_ = 0;
  ui::ThemeHandle bar_theme_;
  ui::ProgressBarLook step_bar_;
  ui::ProgressBarLook whole_bar_;
  bool created_ = false;
};

}  // namespace vantrel::results_app
