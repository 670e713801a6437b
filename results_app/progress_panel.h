#pragma once
// Where a series (or a plan) that runs itself is, in a place of its own that never scrolls: the
// step under way and how it ends, a bar for the run and one for the whole with the time left of
// both, the figures so far; at the end the sentence of how it ended, until the player dismisses it.
#include <functional>
#include <string>

#include "ui/flat_button.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/progress_bar.h"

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

class ProgressPanel : public ui::Panel {
 public:
  void Create(ui::Container& parent);
  // Sets only what changed: a panel shown every second repaints what moved.
  void Show(const ProgressShown& shown);
  const ProgressShown& shown() const { return shown_; }
  // Its height at any width: three lines.
  int Height() const;
  // Moves it and lays out what it holds.
  void Place(const RECT& pixels);

  ui::Label headline_;
  ui::Label step_caption_;
  ui::ProgressBar step_bar_;
  ui::Label whole_caption_;
  ui::ProgressBar whole_bar_;
  ui::Label whole_text_;
  ui::Label figures_;
  ui::FlatButton stop_button_;     // while it runs: "Stop after this run", then "Stop now"
  ui::FlatButton dismiss_button_;  // shown once the series has ended
  std::function<void()> on_dismiss;

 private:
  void LayOutChildren();
  ProgressShown shown_;
  bool created_ = false;
};

}  // namespace vantrel::results_app
