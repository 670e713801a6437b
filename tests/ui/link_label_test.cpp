// The link label on its own: which presses of which button are a click, and its colour as drawn.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/common_controls.h"
#include "tests/support/rendering.h"
#include "tests/ui/host_form.h"
#include "ui/link_label.h"

namespace vantrel::ui {
namespace {

class LinkLabelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test_support::RegisterCommonControls(); }

  void SetUp() override {
    link().Create(*host_, {.text = "a link to follow", .bounds = {8, 8}});
    host_->Show();  // a hidden window is never asked to paint
    link().on_click = [this] { ++clicks_; };
    link().on_mouse_down = [this] { ++downs_; };
    link().on_mouse_up = [this] { ++ups_; };
  }

  LinkLabel& link() { return host_->control; }
  LPARAM Inside() {
    RECT client;
    GetClientRect(link().hwnd(), &client);
    return MAKELPARAM(client.right / 2, client.bottom / 2);
  }
  LPARAM Outside() {
    RECT client;
    GetClientRect(link().hwnd(), &client);
    return MAKELPARAM(client.right + 5, client.bottom / 2);
  }

  std::unique_ptr<Hosted<LinkLabel>> host_ = std::make_unique<Hosted<LinkLabel>>();
  int clicks_ = 0, downs_ = 0, ups_ = 0;
};

// A click is the left button pressed and released on the link; every press and release of any
// button reaches the owner's handlers.
TEST_F(LinkLabelTest, AClickIsTheLeftButtonPressedAndReleasedOnIt) {
  const struct {
    const char* name;
    UINT down, up;  // 0: that message is not sent
    bool up_outside;
    int clicks;
  } kRows[] = {
      {"left, released on it", WM_LBUTTONDOWN, WM_LBUTTONUP, false, 1},
      {"left, released beside it", WM_LBUTTONDOWN, WM_LBUTTONUP, true, 0},
      {"left, released only", 0, WM_LBUTTONUP, false, 0},
      {"right", WM_RBUTTONDOWN, WM_RBUTTONUP, false, 0},
      {"middle", WM_MBUTTONDOWN, WM_MBUTTONUP, false, 0},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    clicks_ = downs_ = ups_ = 0;
    if (row.down != 0) SendMessageA(link().hwnd(), row.down, 0, Inside());
    SendMessageA(link().hwnd(), row.up, 0, row.up_outside ? Outside() : Inside());
    EXPECT_EQ(clicks_, row.clicks);
    EXPECT_EQ(downs_, row.down != 0 ? 1 : 0);
    EXPECT_EQ(ups_, 1);
    EXPECT_NE(GetCapture(), link().hwnd()) << "the mouse is let go";
  }
}

TEST_F(LinkLabelTest, ANewColourIsDrawnAtOnce) {
  const COLORREF visited = RGB(128, 0, 128);
  ASSERT_TRUE(test_support::Rendering::Of(link().hwnd()).Contains(RGB(0, 0, 255))) << "blue at first";
  ValidateRect(link().hwnd(), nullptr);
  link().SetFontColor(visited);
  EXPECT_TRUE(GetUpdateRect(link().hwnd(), nullptr, FALSE)) << "no paint asked for";
  const test_support::Rendering drawn = test_support::Rendering::Of(link().hwnd());
  EXPECT_TRUE(drawn.Contains(visited));
  EXPECT_FALSE(drawn.Contains(RGB(0, 0, 255))) << "the old colour is gone";
}

}  // namespace
}  // namespace vantrel::ui
