// The main window created in-process under Wine: layout, keyboard, handlers and the error box.
#include <windows.h>

#include <commctrl.h>
#include <shlobj.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "app/about_text.h"
#include "app/build_settings.h"
#include "app/customize_window.h"
#include "app/main_window.h"
#include "tests/support/common_controls.h"
#include "tests/support/error_boxes.h"
#include "tests/support/files.h"
#include "tests/support/keys.h"
#include "tests/support/pump.h"
#include "tests/support/scoped_changes.h"
#include "tests/support/stand_in_watch.h"
#include "tests/support/test_windows.h"
#include "tests/support/window_font.h"
#include "ui/message_loop.h"

namespace vantrel::app {
namespace {

// The About page's text, made anew on every entry to the page.
std::string AboutPageText() {
  return "Version 0.2.0.45 - December 2007\n\rAuthor: " + EscapeMnemonics(kAuthors) +
         "\n\re-mail: " + EscapeMnemonics(kContact) + "\n\r";
}

using test_support::FakeScreen;
using test_support::PressAlt;
using test_support::PressKey;
using test_support::Type;

class MainWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test_support::RegisterCommonControls(); }

  test_support::WindowPicks Fakes(platform::Screen* screen = nullptr) { return fakes_.Pointers(screen); }

  test_support::FakeServices fakes_;
};

std::string Describe(const RECT& r) {
  std::ostringstream out;
  out << r.left << "," << r.top << " " << (r.right - r.left) << "x" << (r.bottom - r.top);
  return out.str();
}

TEST_F(MainWindowTest, WindowHasItsDesignedPlaceSizeAndCaptionBar) {
  // Exact places hold where every caption fits: in the narrow stand-in font.
  const test_support::ScopedWindowFont narrow(test_support::NarrowStandIn());
  test_support::TestWindows windows(Fakes());
  MainWindow& form = windows.main;
  const ui::Metrics& m = form.metrics();
  // Tahoma 8 at 96 pixels per inch is 13 pixels high, so the layout is used as designed.
  EXPECT_EQ(m.text_height, 13);
  RECT client, outer;
  GetClientRect(form.hwnd(), &client);
  GetWindowRect(form.hwnd(), &outer);
  EXPECT_EQ(client.right, m.Scale(321));
  EXPECT_EQ(client.bottom, m.Scale(298));
  EXPECT_EQ(outer.left, 545);
  EXPECT_EQ(outer.top, 364);
  char caption[32] = {};
  GetWindowTextA(form.hwnd(), caption, sizeof caption);
  EXPECT_STREQ(caption, "Vantrel");
  const LONG style = GetWindowLongA(form.hwnd(), GWL_STYLE);
  EXPECT_EQ(style & (WS_CAPTION | WS_MINIMIZEBOX | WS_SYSMENU | WS_THICKFRAME), WS_CAPTION | WS_MINIMIZEBOX);
  for (int i = 0; i < 4; ++i) {
    static const char* const kCaptions[] = {"&Global", "&Software Settings", "&Hardware Settings", "&About"};
    EXPECT_EQ(form.pages_.Caption(i), kCaptions[i]) << "page " << i;
  }
}

TEST_F(MainWindowTest, ControlsHaveTheirParentsPlacesAndTexts) {
  // Exact places hold where every caption fits: in the narrow stand-in font.
  const test_support::ScopedWindowFont narrow(test_support::NarrowStandIn());
  test_support::TestWindows windows(Fakes());
  MainWindow& form = windows.main;
  ui::Notebook& pages = form.pages_;
  // A width or height of 0: the control sizes itself (labels to their text, lists to the font).
  const struct {
    const char* name;
    ui::Control& control;
    HWND parent;
    ui::Bounds bounds;
    std::string text;
  } kRows[] = {
      {"banner_panel_", form.banner_panel_, form.hwnd(), {0, 0, 321, 161}, ""},
      {"banner_", form.banner_, form.banner_panel_.hwnd(), {1, 1, 319, 161}, ""},
      {"version_label_", form.version_label_, form.banner_panel_.hwnd(), {237, 1, 0, 0}, "Version 0.2.0.45"},
      {"pages_", pages, form.hwnd(), {0, 161, 321, 137}, ""},
      {"level_label_", form.level_label_, pages.Page(0).hwnd(), {48, 12, 0, 0}, "Level"},
      {"level_list_", form.level_list_, pages.Page(0).hwnd(), {106, 8, 145, 0}, "CTF-Coret_bot"},
      {"run_button_", form.run_button_, pages.Page(0).hwnd(), {32, 54, 80, 37}, "&Run"},
      {"result_button_", form.result_button_, pages.Page(0).hwnd(), {118, 54, 80, 37}, "Re&sult"},
      {"exit_button_", form.exit_button_, pages.Page(0).hwnd(), {204, 54, 80, 37}, "&Exit"},
      {"bots_label_", form.bots_label_, pages.Page(1).hwnd(), {48, 12, 0, 0}, "Bots"},
      {"bots_spin_", form.bots_spin_, pages.Page(1).hwnd(), {104, 9, 145, 22}, "12"},
      {"time_label_", form.time_label_, pages.Page(1).hwnd(), {48, 35, 0, 0}, "Time in sec"},
      {"time_spin_", form.time_spin_, pages.Page(1).hwnd(), {104, 32, 145, 22}, "60"},
      {"resolution_label_", form.resolution_label_, pages.Page(2).hwnd(), {19, 13, 0, 0}, "Resolution"},
      {"resolution_list_", form.resolution_list_, pages.Page(2).hwnd(), {106, 8, 145, 0}, "1920x1200"},
      // Laid out 57 and 62 wide, each ends where the next box begins, not over it.
      {"sound_check_", form.sound_check_, pages.Page(2).hwnd(), {104, 31, 52, 17}, "Sound"},
      {"windowed_check_", form.windowed_check_, pages.Page(2).hwnd(), {156, 30, 60, 17}, "Window"},
      {"dx10_check_", form.dx10_check_, pages.Page(2).hwnd(), {216, 30, 49, 17}, "DX10"},
      {"texture_detail_label_", form.texture_detail_label_, pages.Page(2).hwnd(), {19, 57, 0, 0}, "Texture Details"},
      {"texture_detail_list_", form.texture_detail_list_, pages.Page(2).hwnd(), {104, 54, 145, 0}, "1"},
      {"level_detail_label_", form.level_detail_label_, pages.Page(2).hwnd(), {19, 83, 0, 0}, "Level Details"},
      {"level_detail_list_", form.level_detail_list_, pages.Page(2).hwnd(), {104, 80, 145, 0}, "1"},
      // With its text from the start: the layout gives it its room.
      {"about_label_", form.about_label_, pages.Page(3).hwnd(), {48, 12, 0, 0}, AboutPageText()},
      {"homepage_link_", form.homepage_link_, pages.Page(3).hwnd(), {48, 64, 0, 0}, EscapeMnemonics(kHomepageUrl)},
      {"update_check_link_", form.update_check_link_, pages.Page(3).hwnd(), {48, 81, 0, 0}, "Search for Update"},
      {"update_result_label_", form.update_result_label_, pages.Page(3).hwnd(), {142, 80, 0, 0}, ""},
  };
  const ui::Metrics& m = form.metrics();
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const auto& row = kRows[i];
    SCOPED_TRACE(::testing::Message() << "row " << i << " " << row.name);
    EXPECT_EQ(GetParent(row.control.hwnd()), row.parent);
    const RECT at = row.control.BoundsInParent();
    EXPECT_EQ(at.left, m.Scale(row.bounds.left)) << Describe(at);
    EXPECT_EQ(at.top, m.Scale(row.bounds.top)) << Describe(at);
    if (row.bounds.width) {
      EXPECT_EQ(at.right - at.left, m.Scale(row.bounds.width)) << Describe(at);
    }
    if (row.bounds.height) {
      EXPECT_EQ(at.bottom - at.top, m.Scale(row.bounds.height)) << Describe(at);
    }
    EXPECT_EQ(row.control.Text(), row.text);
  }
}

TEST_F(MainWindowTest, ChoicesStartAtTheirDefaults) {
  test_support::TestWindows windows(Fakes());
  MainWindow& form = windows.main;
  const struct {
    const char* name;
    ui::ComboBox& list;
    int count;
    int selected;
    std::string last;
  } kLists[] = {
      {"level_list_", form.level_list_, 70, 0, "WAR-Torlan_fly"},
      {"resolution_list_", form.resolution_list_, 13, 10, "2560x1600"},
      {"texture_detail_list_", form.texture_detail_list_, 5, 0, "5"},
      {"level_detail_list_", form.level_detail_list_, 6, 0, "Customize..."},
  };
  for (std::size_t i = 0; i < std::size(kLists); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i << " " << kLists[i].name);
    EXPECT_EQ(kLists[i].list.Count(), kLists[i].count);
    EXPECT_EQ(kLists[i].list.SelectedIndex(), kLists[i].selected);
    EXPECT_EQ(kLists[i].list.Item(kLists[i].count - 1), kLists[i].last);
  }
  const run::BenchmarkSelections s = form.Selections();
  EXPECT_EQ(s.level, "CTF-Coret_bot");
  EXPECT_EQ(s.bots, 12);
  EXPECT_EQ(s.seconds, 60);
  EXPECT_EQ(s.resolution, "1920x1200");
  EXPECT_FALSE(s.sound);
  EXPECT_TRUE(s.windowed);
  EXPECT_FALSE(s.d3d10);
  EXPECT_EQ(s.texture_detail, 0);
  EXPECT_EQ(s.level_detail, 0);
}

TEST_F(MainWindowTest, SelectionsReadOnlySelectedEntriesAndZeroForSpinTextThatIsNoNumber) {
  test_support::TestWindows windows(Fakes());
  MainWindow& form = windows.main;
  SetWindowTextA(form.level_list_.hwnd(), "typed");  // a typed text that matches no entry
  form.level_list_.SetSelectedIndex(-1);
  SetWindowTextA(form.bots_spin_.hwnd(), "abc");
  form.texture_detail_list_.SetSelectedIndex(4);
  form.level_detail_list_.SetSelectedIndex(5);
  const run::BenchmarkSelections s = form.Selections();
  EXPECT_EQ(s.level, "");
  EXPECT_EQ(s.bots, 0);
  EXPECT_EQ(s.texture_detail, 4);
  EXPECT_EQ(s.level_detail, 5);
  EXPECT_EQ(s.custom.values, run::DefaultCustomDetailSettings().values);
}

TEST_F(MainWindowTest, ShowSelectsTheScreensResolutionWhenListed) {
  const struct {
    int width, height;
    const char* selected;
  } kScreens[] = {{1680, 1050, "1680x1050"}, {1366, 768, "1024x768"}};
  for (std::size_t i = 0; i < std::size(kScreens); ++i) {
    FakeScreen screen(kScreens[i].width, kScreens[i].height);
    test_support::TestWindows windows(Fakes(&screen));
    MainWindow& form = windows.main;
    EXPECT_EQ(form.resolution_list_.SelectedText(), kScreens[i].selected) << "row " << i;
  }
}

TEST_F(MainWindowTest, TabVisitsTheStripThenThePageShown) {
  test_support::TestWindows windows(Fakes());
  MainWindow& form = windows.main;
  SetForegroundWindow(form.hwnd());
  const std::vector<ui::Control*> kOrders[] = {
      {&form.pages_, &form.level_list_},
      {&form.pages_, &form.bots_spin_, &form.time_spin_},
      {&form.pages_, &form.resolution_list_, &form.sound_check_, &form.texture_detail_list_, &form.level_detail_list_,
       &form.windowed_check_, &form.dx10_check_},
      {&form.pages_},
  };
  for (int page = 0; page < 4; ++page) {
    form.pages_.SelectPage(page);
    form.pages_.Focus();
    const auto& order = kOrders[page];
    for (std::size_t step = 1; step <= order.size(); ++step) {
      PressKey(VK_TAB);
      EXPECT_TRUE(order[step % order.size()]->HasFocus()) << "page " << page << " step " << step;
    }
  }
}

TEST_F(MainWindowTest, ArrowKeysOnTheStripWrapAndMnemonicsActOnlyWhereVisible) {
  // Each row starts a fresh window on `page` and presses Alt+`letter`, then again with the plain
  // letter while the tab strip has the focus: the strip takes no typed characters.
  const struct {
    int page;
    char letter;
    int page_after;
    const char* shell_file;  // what the shell was asked to start; "" for nothing
    bool exiting;
  } kRows[] = {
      {0, 'r', 0, "C:\\Game\\UT3.exe", false},
      {0, 's', 1, "", false},  // the page caption wins over "Re&sult"
      {0, 'e', 0, "", true},
      {1, 'r', 1, "", false},
      {2, 'e', 2, "", false},
      {0, 'h', 2, "", false},
      {2, 'a', 3, "", false},
      {3, 'g', 0, "", false},
  };
  for (const bool with_alt : {true, false}) {
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
      SCOPED_TRACE(::testing::Message() << (with_alt ? "Alt+" : "plain ") << kRows[i].letter << ", row " << i);
      fakes_.shell.calls.clear();
      test_support::TestWindows windows(Fakes());
      MainWindow& form = windows.main;
      form.pages_.SelectPage(kRows[i].page);
      form.pages_.Focus();
      if (with_alt)
        PressAlt(form, kRows[i].letter);
      else
        Type(kRows[i].letter);
      EXPECT_EQ(form.Closing(), kRows[i].exiting);
      EXPECT_EQ(form.pages_.PageIndex(), kRows[i].page_after);
      EXPECT_EQ(fakes_.shell.calls.empty() ? "" : fakes_.shell.calls[0].file, kRows[i].shell_file);
    }
  }

  test_support::TestWindows windows(Fakes());

  MainWindow& form = windows.main;
  form.pages_.Focus();
  const struct {
    WPARAM key;
    int page_after;
  } kKeys[] = {{VK_LEFT, 3}, {VK_RIGHT, 0}, {VK_RIGHT, 1}, {VK_DOWN, 2}, {VK_UP, 1}};
  for (std::size_t i = 0; i < std::size(kKeys); ++i) {
    PressKey(kKeys[i].key);
    EXPECT_EQ(form.pages_.PageIndex(), kKeys[i].page_after) << "key " << i;
    EXPECT_TRUE(IsWindowVisible(form.pages_.Page(kKeys[i].page_after).hwnd())) << "key " << i;
  }
}

// A plain letter is a mnemonic only where the focused control takes no typed characters: in a
// drop-down list's edit field it is typed; on a check box it acts.
TEST_F(MainWindowTest, APlainLetterGoesToAFieldThatTakesCharacters) {
  {
    test_support::TestWindows windows(Fakes());
    MainWindow& form = windows.main;
    form.level_list_.Focus();
    Type('r');
    Type('s');
    EXPECT_TRUE(fakes_.shell.calls.empty()) << "Run did not act";
    EXPECT_EQ(form.pages_.PageIndex(), 0) << "no page was picked";
    EXPECT_EQ(form.level_list_.Text(), "rs");
  }
  {
    test_support::TestWindows windows(Fakes());
    MainWindow& form = windows.main;
    form.pages_.SelectPage(2);
    form.sound_check_.Focus();
    ASSERT_TRUE(form.sound_check_.HasFocus());
    Type('a');
    EXPECT_EQ(form.pages_.PageIndex(), 3);
    EXPECT_FALSE(form.sound_check_.Checked()) << "the letter did not reach the check box";
  }
}

// A key pressed on `target` with `held` keys down, as the program's loop delivers it: the edit
// field reads the modifiers' state, and the loop translates the key into its character (Ctrl+V
// into 0x16), which is handled before this returns.
void PressWithHeld(HWND target, std::initializer_list<int> held, WPARAM key) {
  BYTE saved[256];
  GetKeyboardState(saved);
  BYTE state[256];
  std::copy(std::begin(saved), std::end(saved), std::begin(state));
  for (int k : held) state[k] |= 0x80;
  SetKeyboardState(state);
  MSG message{};
  message.hwnd = target;
  message.message = WM_KEYDOWN;
  message.wParam = key;
  message.lParam = 1 | (static_cast<LPARAM>(MapVirtualKeyA(static_cast<UINT>(key), MAPVK_VK_TO_VSC)) << 16);
  ui::Deliver(message);
  ui::ProcessMessages();
  SetKeyboardState(saved);
}

// The context menu of `field` asked for with the keys a user would then press already waiting:
// the item of `letter` ("&Paste": 'p'), then Escape, so that no menu stays open. The keys no menu
// took are taken away after.
void ChooseFromContextMenu(HWND field, char letter) {
  PostMessageA(field, WM_CHAR, static_cast<WPARAM>(letter), 0);
  PostMessageA(field, WM_KEYDOWN, VK_ESCAPE, 0);
  RECT place;
  GetWindowRect(field, &place);
  SendMessageA(field, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(field), MAKELPARAM(place.left + 4, place.top + 4));
  MSG left;
  while (PeekMessageA(&left, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
  }
}

// Files dropped from Explorer: `name` as the one file.
HGLOBAL DroppedFile(const std::string& name) {
  HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + name.size() + 2);
  auto* files = static_cast<DROPFILES*>(GlobalLock(memory));
  files->pFiles = sizeof(DROPFILES);
  std::copy(name.begin(), name.end(), reinterpret_cast<char*>(files + 1));
  GlobalUnlock(memory);
  return memory;
}

TEST_F(MainWindowTest, SpinEditsStepByOneAndRefuseTyping) {
  test_support::TestWindows windows(Fakes());
  MainWindow& form = windows.main;
  const auto put_on_clipboard = [](const char* text) {
    OpenClipboard(nullptr);
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, strlen(text) + 1);
    strcpy(static_cast<char*>(GlobalLock(memory)), text);
    GlobalUnlock(memory);
    SetClipboardData(CF_TEXT, memory);
    CloseClipboard();
  };
  put_on_clipboard("99");
  enum Action {
    kKeyUp,
    kKeyDown,
    kArrowUp,
    kArrowDown,
    kWheelUp,
    kWheelDown,
    kChar,
    kBackspace,
    kPaste,
    kCut,
    kDelete,
    kShiftInsert,
    kCtrlV,
    kShiftDelete,
    kContextMenuPaste,
    kContextMenuDelete,
    kDropFile,
    kImeChar
  };
  const struct {
    ui::SpinEdit& spin;
    const char* start;
    Action action;
    const char* after;
  } kRows[] = {
      {form.bots_spin_, "0", kKeyDown, "-1"},  // no bounds
      {form.bots_spin_, "12", kKeyUp, "13"},
      {form.bots_spin_, "12", kArrowUp, "13"},
      {form.bots_spin_, "12", kArrowDown, "11"},
      {form.bots_spin_, "12", kWheelUp, "13"},
      {form.bots_spin_, "12", kWheelDown, "11"},
      {form.time_spin_, "200", kKeyUp, "200"},
      {form.time_spin_, "200", kArrowUp, "200"},
      {form.time_spin_, "200", kWheelUp, "200"},
      {form.time_spin_, "0", kKeyDown, "0"},
      {form.time_spin_, "0", kArrowDown, "0"},
      {form.time_spin_, "0", kWheelDown, "0"},
      // Without bounds the value stops at the ends of int instead of wrapping round.
      {form.bots_spin_, "2147483646", kKeyUp, "2147483647"},
      {form.bots_spin_, "2147483647", kKeyUp, "2147483647"},
      {form.bots_spin_, "2147483647", kArrowUp, "2147483647"},
      {form.bots_spin_, "2147483647", kWheelUp, "2147483647"},
      {form.bots_spin_, "-2147483647", kKeyDown, "-2147483648"},
      {form.bots_spin_, "-2147483648", kKeyDown, "-2147483648"},
      {form.bots_spin_, "-2147483648", kArrowDown, "-2147483648"},
      {form.bots_spin_, "-2147483648", kWheelDown, "-2147483648"},
      // Every way of putting text in, with "99" on the clipboard.
      {form.time_spin_, "60", kChar, "60"},
      {form.time_spin_, "60", kBackspace, "60"},
      {form.time_spin_, "60", kPaste, "60"},
      {form.time_spin_, "60", kCut, "60"},
      {form.time_spin_, "60", kDelete, "60"},
      {form.time_spin_, "60", kShiftInsert, "60"},
      {form.time_spin_, "60", kCtrlV, "60"},
      {form.time_spin_, "60", kShiftDelete, "60"},
      {form.time_spin_, "60", kContextMenuPaste, "60"},
      {form.time_spin_, "60", kContextMenuDelete, "60"},
      {form.time_spin_, "60", kDropFile, "60"},
      {form.time_spin_, "60", kImeChar, "60"},
      {form.bots_spin_, "12", kShiftInsert, "12"},
      {form.bots_spin_, "12", kCtrlV, "12"},
  };
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const auto& row = kRows[i];
    const HWND spin = row.spin.hwnd();
    SetWindowTextA(spin, row.start);
    SendMessageA(spin, EM_SETSEL, 0, -1);
    RECT arrows;
    GetClientRect(row.spin.arrows(), &arrows);
    const LPARAM upper = MAKELPARAM(arrows.right / 2, arrows.bottom / 4);
    const LPARAM lower = MAKELPARAM(arrows.right / 2, arrows.bottom * 3 / 4);
    switch (row.action) {
      case kKeyUp: SendMessageA(spin, WM_KEYDOWN, VK_UP, 0); break;
      case kKeyDown: SendMessageA(spin, WM_KEYDOWN, VK_DOWN, 0); break;
      case kArrowUp:
      case kArrowDown:
        SendMessageA(row.spin.arrows(), WM_LBUTTONDOWN, MK_LBUTTON, row.action == kArrowUp ? upper : lower);
        SendMessageA(row.spin.arrows(), WM_LBUTTONUP, 0, row.action == kArrowUp ? upper : lower);
        break;
      case kWheelUp: SendMessageA(row.spin.arrows(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0); break;
      case kWheelDown: SendMessageA(row.spin.arrows(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0); break;
      case kChar: SendMessageA(spin, WM_CHAR, '5', 0); break;
      case kBackspace: SendMessageA(spin, WM_CHAR, VK_BACK, 0); break;
      case kPaste: SendMessageA(spin, WM_PASTE, 0, 0); break;
      case kCut: SendMessageA(spin, WM_CUT, 0, 0); break;
      case kDelete: SendMessageA(spin, WM_KEYDOWN, VK_DELETE, 0); break;
      case kShiftInsert: PressWithHeld(spin, {VK_SHIFT}, VK_INSERT); break;
      case kCtrlV: PressWithHeld(spin, {VK_CONTROL}, 'V'); break;
      case kShiftDelete: PressWithHeld(spin, {VK_SHIFT}, VK_DELETE); break;
      case kContextMenuPaste: ChooseFromContextMenu(spin, 'p'); break;
      case kContextMenuDelete: ChooseFromContextMenu(spin, 'd'); break;
      case kDropFile: {
        HGLOBAL drop = DroppedFile("99");
        SendMessageA(spin, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
        GlobalFree(drop);
        break;
      }
      case kImeChar: SendMessageA(spin, WM_IME_CHAR, '9', 0); break;
    }
    EXPECT_EQ(row.spin.Text(), row.after) << "row " << i;
  }
}

// A menu's items as they stand once it is made ready to open: each text, and whether it can be
// chosen. The hook takes no argument of its own: what it looks for and what it saw live here.
HWND menu_owner_watched = nullptr;
std::vector<std::pair<std::string, bool>> menu_items_seen;

LRESULT CALLBACK NoteMenuItems(int code, WPARAM wparam, LPARAM lparam) {
  const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lparam);
  if (code == HC_ACTION && call->hwnd == menu_owner_watched && call->message == WM_INITMENUPOPUP) {
    const auto menu = reinterpret_cast<HMENU>(call->wParam);
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      char text[64] = {};
      if (GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION) == 0) continue;  // a separator
      menu_items_seen.emplace_back(text, (GetMenuState(menu, i, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) == 0);
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

// The items of the context menu `field` shows; the Escape already waiting closes it.
std::vector<std::pair<std::string, bool>> ContextMenuItems(HWND field) {
  menu_owner_watched = field;
  menu_items_seen.clear();
  HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROCRET, NoteMenuItems, nullptr, GetCurrentThreadId());
  PostMessageA(field, WM_KEYDOWN, VK_ESCAPE, 0);
  RECT place;
  GetWindowRect(field, &place);
  SendMessageA(field, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(field), MAKELPARAM(place.left + 4, place.top + 4));
  UnhookWindowsHookEx(hook);
  MSG left;
  while (PeekMessageA(&left, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
  }
  return menu_items_seen;
}

// The context menu stays for copying; what would change the text is greyed.
TEST_F(MainWindowTest, SpinEditsKeepTheirContextMenuWithoutWhatChangesTheText) {
  test_support::TestWindows windows(Fakes());
  for (ui::SpinEdit* spin : {&windows.main.bots_spin_, &windows.main.time_spin_}) {
    SendMessageA(spin->hwnd(), EM_SETSEL, 0, 1);  // part of it, so that copy and select all both apply
    const std::vector<std::pair<std::string, bool>> expected = {{"&Undo", false},   {"Cu&t", false},
                                                                {"&Copy", true},    {"&Paste", false},
                                                                {"&Delete", false}, {"Select &All", true}};
    EXPECT_EQ(ContextMenuItems(spin->hwnd()), expected);
  }

  // What it offers works: all selected, then copied.
  const HWND time = windows.main.time_spin_.hwnd();
  SendMessageA(time, EM_SETSEL, 0, 0);
  ChooseFromContextMenu(time, 'a');
  DWORD start = 1, end = 0;
  SendMessageA(time, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 2u) << "Select All";
  OpenClipboard(nullptr);
  EmptyClipboard();
  CloseClipboard();
  ChooseFromContextMenu(time, 'c');
  ASSERT_TRUE(OpenClipboard(nullptr));
  const HANDLE copied = GetClipboardData(CF_TEXT);
  const std::string text = copied != nullptr ? static_cast<const char*>(GlobalLock(copied)) : "";
  if (copied != nullptr) GlobalUnlock(copied);
  CloseClipboard();
  EXPECT_EQ(text, "60") << "Copy";
}

// Text set from outside the program (another program's WM_SETTEXT) is never run with.
TEST_F(MainWindowTest, SelectionsKeepTheSecondsWithinTheirBounds) {
  test_support::TestWindows windows(Fakes());
  MainWindow& form = windows.main;
  const struct {
    const char* text;
    int seconds;
  } kRows[] = {{"999", 200}, {"-99", 0}, {"200", 200}, {"0", 0}, {"x", 0}};
  for (const auto& row : kRows) {
    SetWindowTextA(form.time_spin_.hwnd(), row.text);
    EXPECT_EQ(form.Selections().seconds, row.seconds) << row.text;
  }
}

TEST_F(MainWindowTest, ResultOpensTheStatisticsFolderInExplorer) {
  test_support::TestWindows windows(Fakes());
  MainWindow& form = windows.main;
  SendMessageA(form.result_button_.hwnd(), BM_CLICK, 0, 0);
  ASSERT_EQ(fakes_.shell.calls.size(), 1u);
  EXPECT_EQ(fakes_.shell.calls[0].verb, "");
  EXPECT_EQ(fakes_.shell.calls[0].file, "explorer");
  EXPECT_EQ(fakes_.shell.calls[0].parameters, "/e,\"C:\\Docs\\My Games\\Unreal Tournament 3\\UTGame\\Stats\\\"");
  EXPECT_EQ(fakes_.shell.calls[0].show, 5);
}

TEST_F(MainWindowTest, AboutTextIsReplacedOnEveryEntry) {
  test_support::TestWindows windows(Fakes());
  MainWindow& form = windows.main;
  const std::string expected = AboutPageText();
  form.about_label_.SetText("stale");
  form.pages_.Focus();
  PressKey(VK_LEFT);  // from the first page round to the last
  EXPECT_EQ(form.about_label_.Text(), expected);
  PressKey(VK_RIGHT);
  form.about_label_.SetText("stale");
  PressKey(VK_LEFT);
  EXPECT_EQ(form.about_label_.Text(), expected);
  const RECT about = form.about_label_.BoundsInParent();
  EXPECT_GE(about.bottom - about.top, 3 * form.metrics().text_height) << "three lines";
}

TEST_F(MainWindowTest, BannerIsDrawnFromTheTopLeftAtItsScaledSize) {
  test_support::TestWindows windows(Fakes());
  MainWindow& form = windows.main;
  const SIZE drawn = form.banner_.DrawnSize();
  EXPECT_EQ(drawn.cx, form.metrics().Scale(319));
  EXPECT_EQ(drawn.cy, form.metrics().Scale(319) / 2);
}

// What a label's parent is told to paint it with, asked as the system asks it.
struct LabelPaint {
  COLORREF text;
  COLORREF brush;
};
LabelPaint PaintOf(const ui::Control& label) {
  HDC dc = CreateCompatibleDC(nullptr);
  const auto brush =
      reinterpret_cast<HBRUSH>(SendMessageA(GetParent(label.hwnd()), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                            reinterpret_cast<LPARAM>(label.hwnd())));
  LOGBRUSH logbrush{};
  GetObjectA(brush, sizeof logbrush, &logbrush);
  const LabelPaint paint{GetTextColor(dc), logbrush.lbColor};
  DeleteDC(dc);
  return paint;
}

// Links look like links: blue, underlined, with the hand over them, greyed while disabled (as
// during an update check); the version over the banner stands on white.
TEST_F(MainWindowTest, LinksAreBlueUnderlinedWithTheHandAndTheVersionStandsOnWhite) {
  test_support::TestWindows windows(Fakes());
  MainWindow& form = windows.main;
  form.pages_.SelectPage(3);
  for (ui::LinkLabel* link : {&form.homepage_link_, &form.update_check_link_}) {
    SCOPED_TRACE(link->Text());
    EXPECT_EQ(PaintOf(*link).text, RGB(0, 0, 255));
    LOGFONTA font{};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(link->hwnd(), WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_TRUE(font.lfUnderline);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    SendMessageA(link->hwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(link->hwnd()),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_HAND));
    link->SetEnabled(false);
    EXPECT_EQ(PaintOf(*link).text, GetSysColor(COLOR_GRAYTEXT));
    link->SetEnabled(true);
  }
  EXPECT_EQ(PaintOf(form.version_label_).brush, RGB(255, 255, 255));
  EXPECT_EQ(PaintOf(form.level_label_).brush, GetSysColor(COLOR_BTNFACE)) << "other labels on the face colour";
}

// At start-up the keyboard is on the tab strip.
TEST_F(MainWindowTest, TheTabStripHasTheFocusFirst) {
  test_support::TestWindows windows(Fakes());
  EXPECT_TRUE(windows.main.pages_.HasFocus());
}

// Run pressed with the mouse and with Alt+R: the keyboard's way goes through the message loop's
// own handling, which must end in the same error box, never in the end of the program.
TEST_F(MainWindowTest, AnErrorInAHandlerShowsTheErrorBoxAndTheWindowGoesOn) {
  const struct {
    const char* input;
    void (*press_run)(MainWindow&);
  } kInputs[] = {
      {"click", [](MainWindow& form) { SendMessageA(form.run_button_.hwnd(), BM_CLICK, 0, 0); }},
      {"Alt+R", [](MainWindow& form) { PressAlt(form, 'r'); }},
  };
  for (const auto& input : kInputs) {
    SCOPED_TRACE(input.input);
    fakes_.shell.calls.clear();
    test_support::TestWindows windows(Fakes());
    MainWindow& form = windows.main;
    SetForegroundWindow(form.hwnd());
    form.resolution_list_.SetSelectedIndex(-1);
    test_support::ErrorBoxes boxes;
    input.press_run(form);  // returns once the box is closed
    const std::vector<test_support::ErrorBoxes::Box> shown = boxes.Boxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "'' is not a valid integer value.");
    EXPECT_EQ(shown[0].owner, form.hwnd());
    EXPECT_EQ(shown[0].title, "Vantrel");
    EXPECT_EQ(shown[0].buttons, std::vector<int>{IDOK}) << "OK only";
    EXPECT_EQ(shown[0].icon, LoadIconA(nullptr, IDI_HAND)) << "the stop icon";
    EXPECT_TRUE(fakes_.shell.calls.empty()) << "nothing started";

    ASSERT_TRUE(IsWindow(form.hwnd()));
    SendMessageA(form.result_button_.hwnd(), BM_CLICK, 0, 0);
    ASSERT_EQ(fakes_.shell.calls.size(), 1u);
    EXPECT_EQ(fakes_.shell.calls[0].file, "explorer");
  }
}

// --- on real files, with the stand-in game -----------------------------------------------------

using test_support::DocumentsConfigDir;
using test_support::ReadBytes;

TEST_F(MainWindowTest, RunStartsTheGameWithTheChoicesAndClosingPutsTheConfigurationBack) {
  const std::string original = ReadBytes(VANTREL_FIXTURE_INI);
  ASSERT_FALSE(original.empty());
  const std::string config = DocumentsConfigDir() + "UTEngine.ini";
  const std::string backup = config + ".bak";
  const test_support::RemovedAtEnd removed{config, backup};
  DeleteFileA(backup.c_str());
  ASSERT_TRUE(CopyFileA(VANTREL_FIXTURE_INI, config.c_str(), FALSE));
  SetFileAttributesA(config.c_str(), FILE_ATTRIBUTE_NORMAL);  // writable, whatever the fixture's own mode

  test_support::StandInGame game;
  const test_support::CurrentDirectoryKept kept;
  ASSERT_TRUE(SetCurrentDirectoryA(VANTREL_STAND_IN_DIR));

  {
    FakeScreen screen(1920, 1200);
    test_support::WindowPicks real;  // the Win32 services, but a known screen size
    real.screen = &screen;
    test_support::TestWindows windows(real);
    MainWindow& form = windows.main;
    form.bots_spin_.SetValue(8);
    form.sound_check_.SetChecked(true);
    SendMessageA(form.run_button_.hwnd(), BM_CLICK, 0, 0);

    const std::string recorded = game.WaitForLog();
    ASSERT_FALSE(recorded.empty()) << "the game was not started";
    EXPECT_EQ(recorded.substr(0, recorded.find("\r\n")),
              "args=CTF-Coret?numplay=8?timelimit=5?automatedperftesting=1 -seconds=60 -ResX=1920 "
              "-ResY=1200 -unattended -novsync -fixedseed -CaptureFPSChartInfo=1 -nomoviestartup");

    EXPECT_EQ(ReadBytes(backup), original);
    const std::string written = ReadBytes(config);
    EXPECT_NE(written, original);
    EXPECT_NE(written.find("Fullscreen=False"), std::string::npos);
    form.Close();
    EXPECT_FALSE(IsWindow(form.hwnd()));
  }
  EXPECT_EQ(ReadBytes(config), original) << "restored byte for byte";
  EXPECT_EQ(GetFileAttributesA(backup.c_str()), INVALID_FILE_ATTRIBUTES);
}

// The run journal as the program keeps it: when it cannot be written, Run shows and writes exactly
// what it does without a journal; when it can, it gains the Run's line and nothing else changes.
TEST_F(MainWindowTest, AJournalThatCannotBeWrittenChangesNothingRunShowsOrWrites) {
  const std::string config = DocumentsConfigDir() + "UTEngine.ini";
  const std::string backup = config + ".bak";
  const std::string stats = test_support::Documents() + "My Games\\Unreal Tournament 3\\UTGame\\Stats\\";
  const std::string journal = stats + "Vantrel runs.csv";
  const std::string previous = "launch time,map\r\n";
  const test_support::RemovedAtEnd removed{journal, config, backup};

  struct Seen {
    std::vector<std::string> boxes;
    std::vector<test_support::ShellCall> started;
    std::string config, backup;
    bool operator==(const Seen&) const = default;
  };
  const auto run = [&](bool with_journal) {
    SetFileAttributesA(backup.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(backup.c_str());
    EXPECT_TRUE(test_support::CopyFixture(VANTREL_FIXTURE_INI, config));
    test_support::FakeShell shell(fakes_.call_log);  // nothing is started
    FakeScreen screen(1280, 1024);                   // the resolution question is asked, and answered
    test_support::WindowPicks picks;
    picks.shell = &shell;
    picks.screen = &screen;
    picks.question = &fakes_.question;
    picks.game_dialog = &fakes_.game_dialog;  // no file dialog when the game is not at hand
    picks.journal = with_journal;
    Seen seen;
    {
      test_support::TestWindows windows(picks);
      windows.main.resolution_list_.SetSelectedIndex(windows.main.resolution_list_.Count() - 1);
      test_support::ErrorBoxes boxes;
      SendMessageA(windows.main.run_button_.hwnd(), BM_CLICK, 0, 0);
      seen.boxes = boxes.Texts();
      seen.started = shell.calls;
      seen.config = ReadBytes(config);
      seen.backup = ReadBytes(backup);
      windows.main.Close();
    }
    EXPECT_EQ(ReadBytes(config), ReadBytes(VANTREL_FIXTURE_INI)) << "restored on close";
    return seen;
  };

  platform::win32::Win32AppendingFile().CreateFolders(stats);
  DeleteFileA(journal.c_str());
  const Seen without = run(false);
  ASSERT_EQ(without.started.size(), 1u);
  ASSERT_TRUE(without.boxes.empty());

  // A folder of the journal's name.
  ASSERT_TRUE(CreateDirectoryA(journal.c_str(), nullptr));
  EXPECT_EQ(run(true), without) << "a folder named like the journal";
  RemoveDirectoryA(journal.c_str());

  // A read-only journal.
  test_support::WriteBytes(journal, previous);
  test_support::SetReadOnly(journal, true);
  EXPECT_EQ(run(true), without) << "a read-only journal";
  test_support::SetReadOnly(journal, false);
  EXPECT_EQ(ReadBytes(journal), previous);

  // A journal that can be written: one more line, the rest the same.
  EXPECT_EQ(run(true), without);
  const std::vector<std::string> lines = test_support::CrlfLines(ReadBytes(journal));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[1].find(without.started[0].parameters), std::string::npos) << lines[1];
}

// Windows ends the session after a Run: the configuration goes back at once, as the close puts it
// back, without a box, whatever the windows are doing; a session end that was called off, or a file
// held by another program, leaves the backup for the close.
TEST_F(MainWindowTest, TheEndOfTheSessionPutsTheConfigurationBackWithoutAWord) {
  const std::string original = ReadBytes(VANTREL_FIXTURE_INI);
  const std::string config = DocumentsConfigDir() + "UTEngine.ini";
  const std::string backup = config + ".bak";
  const test_support::RemovedAtEnd removed{config, backup, config + ".replaced"};
  const struct {
    const char* what;
    bool customize_open;
    bool exit_pressed;  // the fade-out under way
    bool ending;        // false: another program called the end of the session off
    bool file_held;
    bool restored;
  } kCases[] = {
      {"during the fade-in", false, false, true, false, true},
      {"with the customize window open", true, false, true, false, true},
      {"during the fade-out", false, true, true, false, true},
      {"called off", false, false, false, false, false},
      {"the file held by another program", false, false, true, true, false},
  };
  for (const auto& c : kCases) {
    SetFileAttributesA(backup.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(backup.c_str());
    ASSERT_TRUE(test_support::CopyFixture(VANTREL_FIXTURE_INI, config)) << c.what;
    test_support::FakeShell shell(fakes_.call_log);  // nothing is started
    FakeScreen screen(1920, 1200);
    test_support::WindowPicks picks;
    picks.shell = &shell;
    picks.screen = &screen;
    picks.game_dialog = &fakes_.game_dialog;
    test_support::TestWindows windows(picks);
    MainWindow& form = windows.main;
    test_support::ErrorBoxes boxes;
    SendMessageA(form.run_button_.hwnd(), BM_CLICK, 0, 0);
    ASSERT_EQ(shell.calls.size(), 1u) << c.what;
    const std::string written = ReadBytes(config);
    ASSERT_NE(written, original) << c.what;
    if (c.customize_open) {
      form.level_detail_list_.SetSelectedIndex(run::kCustomizePosition);
      HWND list = form.level_detail_list_.hwnd();
      SendMessageA(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(list));
      ASSERT_TRUE(test_support::PumpUntil([&] { return windows.customize.Visible(); })) << c.what;
    }
    if (c.exit_pressed) SendMessageA(form.exit_button_.hwnd(), BM_CLICK, 0, 0);
    HANDLE held = c.file_held ? CreateFileA(config.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)
                              : INVALID_HANDLE_VALUE;

    EXPECT_NE(SendMessageA(form.hwnd(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), 0) << c.what;
    SendMessageA(form.hwnd(), WM_ENDSESSION, c.ending, ENDSESSION_LOGOFF);
    if (held != INVALID_HANDLE_VALUE) CloseHandle(held);

    EXPECT_EQ(ReadBytes(config), c.restored ? original : written) << c.what;
    EXPECT_EQ(test_support::Exists(backup), !c.restored) << c.what;
    EXPECT_FALSE(test_support::Exists(config + ".replaced")) << c.what;
    EXPECT_TRUE(boxes.Texts().empty()) << c.what << ": a box would hold the session up";
    // Nothing is left for the close to do, or the close does what is left.
    form.Close();
    EXPECT_EQ(ReadBytes(config), original) << c.what;
    EXPECT_FALSE(test_support::Exists(backup)) << c.what;
  }
}

}  // namespace
}  // namespace vantrel::app
