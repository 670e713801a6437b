// The flat buttons (Run, Result, Exit) as a user sees and presses them: how each state draws, with
// the visual styles of the test prefix and with the classic look, hover tracking, and clicks.
#include <windows.h>

#include <uxtheme.h>
#include <windowsx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "tests/support/common_controls.h"
#include "tests/support/pump.h"
#include "tests/support/rendering.h"
#include "tests/support/test_windows.h"

namespace vantrel::app {
namespace {

using Look = ui::FlatButton::Look;
using test_support::Rendering;

const char* Name(Look look) {
  switch (look) {
    case Look::kRest: return "rest";
    case Look::kHot: return "hot";
    case Look::kPressed: return "pressed";
    case Look::kDisabled: return "disabled";
  }
  return "?";
}

bool AllOf(const std::vector<COLORREF>& pixels, COLORREF colour) {
  return std::all_of(pixels.begin(), pixels.end(), [&](COLORREF pixel) { return pixel == colour; });
}

class FlatButtonTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test_support::RegisterCommonControls(); }

  void SetUp() override { Fresh(); }

  // Both windows made anew, the main one faded in, and the Result button counting its clicks.
  void Fresh() {
    windows_.reset();
    SetCursorPos(0, 0);  // away from where the windows come
    windows_ = std::make_unique<test_support::TestWindows>(fakes_.Pointers());
    ASSERT_TRUE(test_support::PumpUntil([&] { return !windows_->main.fade_timer_.Running(); }))
        << "the fade-in did not end";
    clicks_ = 0;
    button().on_click = [this] { ++clicks_; };
  }

  ui::FlatButton& button() { return windows_->main.result_button_; }

  // A point of the button's client area as its mouse messages carry it.
  LPARAM Inside() {
    RECT client;
    GetClientRect(button().hwnd(), &client);
    return MAKELPARAM(client.right / 2, client.bottom / 2);
  }
  LPARAM Outside() {
    RECT client;
    GetClientRect(button().hwnd(), &client);
    return MAKELPARAM(client.right + 5, client.bottom / 2);
  }
  // The pointer put over the button, as the system then tells the button.
  void PointerOver() {
    POINT centre{GET_X_LPARAM(Inside()), GET_Y_LPARAM(Inside())};
    ClientToScreen(button().hwnd(), &centre);
    SetCursorPos(centre.x, centre.y);
    SendMessageA(button().hwnd(), WM_MOUSEMOVE, 0, Inside());
  }

  // Brings the button from rest to `look` the way a user does.
  void Bring(Look look) {
    switch (look) {
      case Look::kRest: break;
      case Look::kHot: PointerOver(); break;
      case Look::kPressed:
        PointerOver();
        SendMessageA(button().hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, Inside());
        break;
      case Look::kDisabled: button().SetEnabled(false); break;
    }
  }

  test_support::FakeServices fakes_;
  std::unique_ptr<test_support::TestWindows> windows_;
  int clicks_ = 0;
};

// At rest a flat button is only its caption on the face; hovered it shows a frame, held another
// one; disabled its caption is grey.
TEST_F(FlatButtonTest, EachStateDrawsWithTheVisualStylesAndWithoutThem) {
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const COLORREF text = GetSysColor(COLOR_BTNTEXT);
  const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
  const struct {
    const char* name;
    bool classic;  // visual styles turned off for the button
  } kLooks[] = {{"visual styles", false}, {"classic", true}};
  for (const auto& kind : kLooks) {
    SCOPED_TRACE(kind.name);
    if (!kind.classic && !IsAppThemed()) {
      ADD_FAILURE() << "the test prefix has no visual styles on: the themed look goes untested";
      continue;
    }
    std::vector<COLORREF> hot_edge;
    for (Look look : {Look::kRest, Look::kHot, Look::kPressed, Look::kDisabled}) {
      SCOPED_TRACE(Name(look));
      Fresh();                                                        // each state is reached from rest
      if (kind.classic) SetWindowTheme(button().hwnd(), L" ", L" ");  // matches no theme class
      Bring(look);
      EXPECT_EQ(button().CurrentLook(), look);
      const Rendering drawn = Rendering::Of(button().hwnd());
      ASSERT_GT(drawn.width(), 0);
      const std::vector<COLORREF> edge = drawn.Edge();
      switch (look) {
        case Look::kRest:
        case Look::kDisabled: EXPECT_TRUE(AllOf(edge, face)) << "no frame"; break;
        case Look::kHot:
          EXPECT_FALSE(AllOf(edge, face)) << "a frame";
          hot_edge = edge;
          break;
        case Look::kPressed:
          EXPECT_FALSE(AllOf(edge, face)) << "a frame";
          EXPECT_NE(edge, hot_edge) << "unlike the hot one";
          break;
      }
      // The caption, away from where a frame may be drawn.
      constexpr int kFrame = 3;
      EXPECT_EQ(drawn.Contains(text, kFrame), look != Look::kDisabled) << "the caption in the text colour";
      EXPECT_EQ(drawn.Contains(grey, kFrame), look == Look::kDisabled) << "the caption in grey";
    }
  }
}

TEST_F(FlatButtonTest, TheFrameGoesWhenThePointerLeaves) {
  PointerOver();
  ASSERT_EQ(button().CurrentLook(), Look::kHot);
  RECT main;
  GetWindowRect(windows_->main.hwnd(), &main);
  SetCursorPos(main.right + 50, main.bottom + 50);
  // No mouse message comes once the pointer is elsewhere: only the leave tracking tells.
  EXPECT_TRUE(test_support::PumpUntil([&] { return button().CurrentLook() == Look::kRest; }));
}

TEST_F(FlatButtonTest, FiresOnAReleaseInsideAndLeavesTheFocusWhereItWas) {
  // Each row: the button goes down inside, the pointer perhaps moves out and back in, the button
  // comes up where the pointer is then.
  const struct {
    const char* name;
    bool out, back_in;
    Look held;  // the look just before the release
    int clicks;
  } kRows[] = {
      {"released inside", false, false, Look::kPressed, 1},
      {"released outside", true, false, Look::kRest, 0},
      {"dragged out and back", true, true, Look::kPressed, 1},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    Fresh();
    windows_->main.pages_.Focus();
    PointerOver();
    const HWND hwnd = button().hwnd();
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, Inside());
    EXPECT_EQ(clicks_, 0) << "not on the way down";
    LPARAM at = Inside();
    if (row.out) SendMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, at = Outside());
    if (row.back_in) SendMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, at = Inside());
    EXPECT_EQ(button().CurrentLook(), row.held);
    SendMessageA(hwnd, WM_LBUTTONUP, 0, at);
    EXPECT_EQ(clicks_, row.clicks);
    EXPECT_NE(button().CurrentLook(), Look::kPressed) << "up again";
    EXPECT_NE(GetCapture(), hwnd);
    EXPECT_TRUE(windows_->main.pages_.HasFocus());
  }
}

}  // namespace
}  // namespace vantrel::app
