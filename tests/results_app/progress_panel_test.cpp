// The progress panel on its own: what it shows while a series runs and once it has ended, and that
// every part of it is whole inside it and clear of the others at any width the window allows.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "results_app/progress_panel.h"
#include "tests/support/common_controls.h"
#include "tests/support/pump.h"
#include "tests/support/rendering.h"
#include "tests/ui/host_form.h"

namespace vantrel::results_app {
namespace {

class ProgressPanelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test_support::RegisterCommonControls(); }

  ProgressPanel& Make(int width) {
    host_ = std::make_unique<ui::Hosted<ProgressPanel>>();
    // Room for the whole panel: what the screen holds of it is looked at.
    RECT outer{0, 0, width + 16, 120};
    AdjustWindowRectEx(&outer, WS_OVERLAPPEDWINDOW, FALSE, 0);
    SetWindowPos(host_->hwnd(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(host_->hwnd(), SW_SHOWNOACTIVATE);  // what is visible is what the test looks at
    ProgressPanel& panel = host_->control;
    panel.Create(*host_);
    panel.Place(RECT{8, 8, 8 + width, 8 + panel.Height()});
    return panel;
  }

  std::unique_ptr<ui::Hosted<ProgressPanel>> host_;
};

const ProgressShown kRunning{.headline = "Series: run 2 of 3, about 45 s left",
                             .step_done = 0.25,
                             .whole_done = 0.4,
                             .whole_text = "About 2 min 25 s left",
                             .figures = "1 run in the series, mean 61.20 FPS"};

// The parts it draws while running or once ended, with their texts ("" for a bar), and the button
// it shows.
struct Part {
  const char* name;
  RECT box;
  std::string text;
};

std::vector<Part> PartsShown(const ProgressPanel& panel) {
  const ProgressPlaces at = panel.Places();
  const ProgressShown& shown = panel.shown();
  std::vector<Part> parts{{"headline", at.headline, shown.headline}, {"figures", at.figures, shown.figures}};
  if (!shown.ended) {
    parts.insert(parts.end(), {{"run's caption", at.step_caption, ProgressPanel::kStepCaption},
                               {"run's bar", at.step_bar, ""},
                               {"whole's caption", at.whole_caption, ProgressPanel::kWholeCaption},
                               {"whole's bar", at.whole_bar, ""},
                               {"time left", at.whole_text, shown.whole_text}});
  }
  const ui::FlatButton& button = shown.ended ? panel.dismiss_button_ : panel.stop_button_;
  parts.push_back({"button", button.BoundsInParent(), ""});
  return parts;
}

TEST_F(ProgressPanelTest, ShowsTheRunAndTheWholeThenHowItEnded) {
  ProgressPanel& panel = Make(560);
  panel.Show(kRunning);
  EXPECT_EQ(panel.Text(), kRunning.headline);  // what a screen reader (or a test) finds
  EXPECT_TRUE(panel.stop_button_.Visible());
  EXPECT_FALSE(panel.dismiss_button_.Visible());

  int dismissed = 0;
  panel.on_dismiss = [&dismissed] { ++dismissed; };
  panel.Show({.headline = "Series: 3 runs done: 0.8 % of the mean", .figures = kRunning.figures, .ended = true});
  EXPECT_EQ(panel.Text(), "Series: 3 runs done: 0.8 % of the mean");
  EXPECT_FALSE(panel.stop_button_.Visible());
  ASSERT_TRUE(panel.dismiss_button_.Visible());
  panel.dismiss_button_.Click();
  EXPECT_EQ(dismissed, 1);
}

// Each part inside the panel and clear of every other, every text whole, running and ended, from
// the window's least width to a wide one.
TEST_F(ProgressPanelTest, EveryPartWholeAndApart) {
  const ProgressShown ended{.headline = "Series: stopped: 1 of 3 runs done", .figures = "", .ended = true};
  for (const int width : {544, 800, 1900}) {
    for (const ProgressShown& shown : {kRunning, ended}) {
      SCOPED_TRACE("width " + std::to_string(width) + (shown.ended ? ", ended" : ", running"));
      ProgressPanel& panel = Make(width);
      panel.Show(shown);
      RECT client;
      GetClientRect(panel.hwnd(), &client);
      const std::vector<Part> parts = PartsShown(panel);
      for (std::size_t i = 0; i < parts.size(); ++i) {
        const RECT& a = parts[i].box;
        EXPECT_GE(a.right - a.left, panel.WidthOf(parts[i].text)) << parts[i].name << " cuts " << parts[i].text;
        EXPECT_TRUE(a.left >= client.left && a.top >= client.top && a.right <= client.right &&
                    a.bottom <= client.bottom)
            << parts[i].name << " leaves the panel";
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
          RECT both;
          EXPECT_FALSE(IntersectRect(&both, &a, &parts[j].box))
              << parts[i].name << " and " << parts[j].name << " overlap";
        }
      }
    }
  }
}

// The panel repaints only what a Show changed: after each one the screen holds what a fresh paint
// of the whole panel draws (the button, a window of its own, aside). Through a countdown, a time
// left whose text narrows, the end, a dismissal and a new series.
TEST_F(ProgressPanelTest, TheScreenShowsAFreshPaintAfterEveryShow) {
  ProgressPanel& panel = Make(800);
  const ProgressShown steps[] = {
      kRunning,
      {.headline = "Series: run 2 of 3, about 44 s left",
       .step_done = 0.27,
       .whole_done = 0.41,
       .whole_text = "About 2 min 24 s left",
       .figures = kRunning.figures},
      {.headline = "Series: run 3 of 3, about 59 s left",
       .step_done = 0.01,
       .whole_done = 0.7,
       .whole_text = "About 59 s left",
       .figures = "2 runs in the series, mean 61.02 FPS"},
      {.headline = "Series: the series has ended: 3 new runs done", .figures = "3 runs", .ended = true},
      {},
      {.headline = "Series: warm-up run, about 60 s left",
       .step_done = 0,
       .whole_done = 0,
       .whole_text = "About 4 min left",
       .figures = ""},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE("show " + std::to_string(i));
    panel.Show(steps[i]);
    ASSERT_TRUE(test_support::PumpUntil([&] { return !GetUpdateRect(panel.hwnd(), nullptr, FALSE); }));
    const test_support::Rendering screen = test_support::Rendering::OnScreen(panel.hwnd());
    const test_support::Rendering fresh = test_support::Rendering::Of(panel.hwnd());
    ASSERT_EQ(screen.width(), fresh.width());
    RECT button = (steps[i].ended ? panel.dismiss_button_ : panel.stop_button_).BoundsInParent();
    InflateRect(&button, 1, 1);
    for (int y = 0; y < fresh.height(); ++y) {
      for (int x = 0; x < fresh.width(); ++x) {
        if (PtInRect(&button, POINT{x, y})) continue;
        ASSERT_EQ(screen.At(x, y), fresh.At(x, y)) << "at " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace vantrel::results_app
