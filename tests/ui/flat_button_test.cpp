// The flat button on its own: its letter, a double click, and a press that the button's disabling
// cuts short. How it draws and follows the pointer is tested on the main window's buttons
// (tests/app/flat_button_test.cpp).
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/common_controls.h"
#include "tests/ui/host_form.h"
#include "ui/flat_button.h"

namespace vantrel::ui {
namespace {

class FlatButtonAloneTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test_support::RegisterCommonControls(); }

  FlatButton& Make(const char* caption) {
    host_ = std::make_unique<Hosted<FlatButton>>();
    FlatButton& button = host_->control;
    button.Create(*host_, {.text = caption, .bounds = {8, 8, 80, 24}});
    clicks_ = 0;
    button.on_click = [this] { ++clicks_; };
    return button;
  }
  LPARAM Inside() const {
    RECT client;
    GetClientRect(host_->control.hwnd(), &client);
    return MAKELPARAM(client.right / 2, client.bottom / 2);
  }

  std::unique_ptr<Hosted<FlatButton>> host_;
  int clicks_ = 0;
};

TEST_F(FlatButtonAloneTest, ItsLetterPressesItAndNoOtherDoes) {
  const struct {
    const char* caption;
    char letter;  // as the form passes it: lower-case
    bool pressed;
  } kRows[] = {
      {"&Run", 'r', true},     {"&Run", 'u', false}, {"E&xit", 'x', true},
      {"E&xit", 'e', false},   {"Run", 'r', false},  {"&&Run", 'r', false},  // "&&" is an "&" shown
      {"R&&D &Go", 'g', true}, {"&Run", 0, false},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(std::string(row.caption) + " '" + (row.letter ? std::string(1, row.letter) : "none") + "'");
    FlatButton& button = Make(row.caption);
    EXPECT_EQ(button.OnMnemonic(row.letter), row.pressed);
    EXPECT_EQ(clicks_, row.pressed ? 1 : 0);
  }
}

TEST_F(FlatButtonAloneTest, ADoubleClickPressesItTwice) {
  FlatButton& button = Make("&Run");
  SendMessageA(button.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, Inside());
  SendMessageA(button.hwnd(), WM_LBUTTONUP, 0, Inside());
  SendMessageA(button.hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, Inside());
  SendMessageA(button.hwnd(), WM_LBUTTONUP, 0, Inside());
  EXPECT_EQ(clicks_, 2);
}

// Disabled while held (the program greys a button while its work runs): the release does nothing,
// and the mouse is let go.
TEST_F(FlatButtonAloneTest, DisabledWhileHeldItFiresNothing) {
  FlatButton& button = Make("&Run");
  SendMessageA(button.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, Inside());
  ASSERT_EQ(button.CurrentLook(), FlatButton::Look::kPressed);
  button.SetEnabled(false);
  EXPECT_NE(GetCapture(), button.hwnd());
  SendMessageA(button.hwnd(), WM_LBUTTONUP, 0, Inside());
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(button.CurrentLook(), FlatButton::Look::kDisabled);
}

}  // namespace
}  // namespace vantrel::ui
