// The progress panel on its own: what it shows while a series runs and once it has ended, and that
// every part of it is whole inside it and clear of the others at any width the window allows.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "results_app/progress_panel.h"
#include "tests/support/common_controls.h"
#include "tests/ui/host_form.h"

namespace vantrel::results_app {
namespace {

class ProgressPanelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test_support::RegisterCommonControls(); }

  ProgressPanel& Make(int width) {
    host_ = std::make_unique<ui::Hosted<ProgressPanel>>();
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

std::vector<ui::Control*> Visible(ProgressPanel& panel) {
  std::vector<ui::Control*> shown;
  for (ui::Control* part : std::initializer_list<ui::Control*>{
           &panel.headline_, &panel.step_caption_, &panel.step_bar_, &panel.whole_caption_, &panel.whole_bar_,
           &panel.whole_text_, &panel.figures_, &panel.dismiss_button_})
    if (part->Visible()) shown.push_back(part);
  return shown;
}

TEST_F(ProgressPanelTest, ShowsTheRunAndTheWholeThenHowItEnded) {
  ProgressPanel& panel = Make(560);
  panel.Show(kRunning);
  EXPECT_EQ(panel.headline_.Text(), kRunning.headline);
  EXPECT_EQ(panel.whole_text_.Text(), kRunning.whole_text);
  EXPECT_DOUBLE_EQ(panel.step_bar_.Done(), 0.25);
  EXPECT_DOUBLE_EQ(panel.whole_bar_.Done(), 0.4);
  EXPECT_FALSE(panel.dismiss_button_.Visible());

  int dismissed = 0;
  panel.on_dismiss = [&dismissed] { ++dismissed; };
  panel.Show({.headline = "Series: 3 runs done: 0.8 % of the mean", .figures = kRunning.figures, .ended = true});
  EXPECT_FALSE(panel.step_bar_.Visible());
  EXPECT_FALSE(panel.whole_bar_.Visible());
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
      for (const ui::Label* label :
           {&panel.headline_, &panel.step_caption_, &panel.whole_caption_, &panel.whole_text_, &panel.figures_}) {
        const RECT at = label->BoundsInParent();
        if (label->Visible()) EXPECT_GE(at.right - at.left, label->WidthOf(label->Text())) << label->Text();
      }
      const std::vector<ui::Control*> parts = Visible(panel);
      for (std::size_t i = 0; i < parts.size(); ++i) {
        const RECT a = parts[i]->BoundsInParent();
        EXPECT_TRUE(a.left >= client.left && a.top >= client.top && a.right <= client.right &&
                    a.bottom <= client.bottom)
            << "part " << i << " leaves the panel";
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
          const RECT b = parts[j]->BoundsInParent();
          RECT both;
          EXPECT_FALSE(IntersectRect(&both, &a, &b)) << "parts " << i << " and " << j << " overlap";
        }
      }
    }
  }
}

}  // namespace
}  // namespace vantrel::results_app
