// Every control of every window whole, measured from outside the windows: each label's, check
// box's and flat button's caption, in the font it is drawn with, lies inside its control, and what
// every control draws lies inside its parent, clear of what its visible siblings draw and under no
// sibling's window, on every page of the main window, in the customize window and in the results
// window. Once in this system's window font, once in a narrow stand-in in which
// every caption fits, where nothing may have left its designed place either, and once in a font
// far wider than any the layouts were drawn for, where the windows must grow. The display settings
// test runs them again at 120 and 144 pixels per inch.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win32/win32_chart_folder.h"
#include "platform/win32/win32_export_file.h"
#include "results_app/results_window.h"
#include "tests/support/common_controls.h"
#include "tests/support/rendering.h"
#include "tests/support/test_windows.h"
#include "tests/support/window_font.h"
#include "update/update_link.h"

namespace vantrel::ui {
namespace {

std::string ClassOf(HWND hwnd) {
  char name[64] = {};
  GetClassNameA(hwnd, name, sizeof name);
  return name;
}

std::string TextOf(HWND hwnd) {
  std::string text(GetWindowTextLengthA(hwnd) + 1, '\0');
  text.resize(GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size())));
  return text;
}

RECT InParent(HWND hwnd) {
  RECT rect;
  GetWindowRect(hwnd, &rect);
  MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

std::string Describe(HWND hwnd) {
  const RECT r = InParent(hwnd);
  std::ostringstream out;
  out << ClassOf(hwnd) << " \"" << TextOf(hwnd) << "\" at " << r.left << "," << r.top << " " << r.right - r.left << "x"
      << r.bottom - r.top;
  return out.str();
}

// Shown as soon as its window is: it and every parent up to the top-level window have WS_VISIBLE.
bool ShownInItsWindow(HWND hwnd) {
  for (; hwnd != nullptr && (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD); hwnd = GetParent(hwnd)) {
    if (!(GetWindowLongA(hwnd, GWL_STYLE) & WS_VISIBLE)) return false;
  }
  return true;
}

bool IsCheckBox(HWND hwnd) {
  return lstrcmpiA(ClassOf(hwnd).c_str(), "Button") == 0 &&
         (GetWindowLongA(hwnd, GWL_STYLE) & BS_TYPEMASK) == BS_AUTOCHECKBOX;
}
bool IsLabel(HWND hwnd) { return lstrcmpiA(ClassOf(hwnd).c_str(), "Static") == 0; }
bool IsFlatButton(HWND hwnd) { return ClassOf(hwnd) == "VantrelFlatButton"; }

int TextWidth(HWND hwnd) {
  HDC dc = GetDC(hwnd);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0)));
  RECT needed{0, 0, 0, 0};
  DrawTextA(dc, TextOf(hwnd).c_str(), -1, &needed, DT_CALCRECT | DT_LEFT | DT_EXPANDTABS);
  SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
  return needed.right;
}

// How far from its left edge a check box draws when nothing cuts it: a twin with the same style,
// font and caption, far wider, drawn into a bitmap; the rightmost pixel that is not background.
int CheckBoxInkWidth(HWND check_box) {
  RECT client;
  GetClientRect(check_box, &client);
  HWND holder =
      CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 1000, 100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  HWND twin = CreateWindowExA(0, "Button", TextOf(check_box).c_str(),
                              static_cast<DWORD>(GetWindowLongA(check_box, GWL_STYLE)) | WS_VISIBLE, 0, 0, 1000,
                              client.bottom, holder, nullptr, GetModuleHandleA(nullptr), nullptr);
  SendMessageA(twin, WM_SETFONT, SendMessageA(check_box, WM_GETFONT, 0, 0), FALSE);
  const test_support::Rendering drawn = test_support::Rendering::Of(twin);
  DestroyWindow(holder);
  const COLORREF background = drawn.At(drawn.width() - 1, 0);
  int ink = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      if (drawn.At(x, y) != background) ink = std::max(ink, x + 1);
    }
  }
  return ink;
}

// What a control draws on, in its parent's pixels: a check box its box and caption, a label and
// every other control its whole place. Checks on the way that the caption is not cut at its own
// control's edge.
RECT DrawnArea(HWND hwnd) {
  RECT at = InParent(hwnd);
  if (TextOf(hwnd).empty()) return IsLabel(hwnd) ? RECT{at.left, at.top, at.left, at.bottom} : at;
  RECT client;
  GetClientRect(hwnd, &client);
  if (IsCheckBox(hwnd)) {
    const int ink = CheckBoxInkWidth(hwnd);
    EXPECT_LE(ink, client.right) << "cut at its own edge: " << Describe(hwnd);
    at.right = at.left + std::min<int>(ink, client.right);
  } else if (IsLabel(hwnd) || IsFlatButton(hwnd)) {
    EXPECT_LE(TextWidth(hwnd), client.right) << "cut at its own edge: " << Describe(hwnd);
  }
  return at;
}

BOOL CALLBACK AddWindow(HWND hwnd, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
  return TRUE;
}

std::vector<HWND> Descendants(HWND window) {
  std::vector<HWND> found;
  EnumChildWindows(window, AddWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

// Left out of the checks: the banner, which the version is drawn over, a tab control, whose pages
// lie on it, and the tab control's own arrows, which it shows when its tabs do not fit.
bool LaidUnder(HWND hwnd) {
  return ClassOf(hwnd) == "VantrelPicture" || ClassOf(hwnd) == "SysTabControl32" ||
         ClassOf(GetParent(hwnd)) == "SysTabControl32";
}

// Every control shown in `window` now: what it draws inside its parent, clear of what every shown
// sibling draws and of the whole window of every sibling above it, which would paint over it. How
// many controls were checked.
int CheckControlsShown(HWND window) {
  int checked = 0;
  for (HWND control : Descendants(window)) {
    if (!ShownInItsWindow(control) || LaidUnder(control)) continue;
    SCOPED_TRACE(Describe(control));
    const RECT drawn = DrawnArea(control);
    if (IsRectEmpty(&drawn)) continue;  // a label without text
    ++checked;
    RECT parent;
    GetClientRect(GetParent(control), &parent);
    EXPECT_GE(drawn.left, 0);
    EXPECT_GE(drawn.top, 0);
    EXPECT_LE(drawn.right, parent.right) << "past its parent's right edge";
    EXPECT_LE(drawn.bottom, parent.bottom) << "past its parent's bottom edge";
    bool above = true;  // siblings come from the top of the z-order down
    for (HWND sibling = GetWindow(GetParent(control), GW_CHILD); sibling != nullptr;
         sibling = GetWindow(sibling, GW_HWNDNEXT)) {
      if (sibling == control) {
        above = false;
        continue;
      }
      if (!ShownInItsWindow(sibling) || LaidUnder(sibling)) continue;
      const RECT other = DrawnArea(sibling);
      RECT common;
      EXPECT_FALSE(IntersectRect(&common, &drawn, &other)) << "meets " << Describe(sibling);
      const RECT whole = InParent(sibling);
      if (above) {
        EXPECT_FALSE(IntersectRect(&common, &drawn, &whole)) << "lies under " << Describe(sibling);
      }
    }
  }
  return checked;
}

// A sibling starts where the control ends.
bool EndsAtASibling(HWND hwnd, LONG right) {
  for (HWND sibling = GetWindow(GetParent(hwnd), GW_CHILD); sibling != nullptr;
       sibling = GetWindow(sibling, GW_HWNDNEXT)) {
    if (sibling != hwnd && InParent(sibling).left == right) return true;
  }
  return false;
}

// Nothing has left the place its layout gives it (a caption's control may end where the next
// control begins), and the window is as wide as designed.
void CheckEveryControlAtItsDesignedPlace(const ui::Form& form, int designed_client_width) {
  RECT client;
  GetClientRect(form.hwnd(), &client);
  EXPECT_EQ(client.right, form.metrics().Scale(designed_client_width));
  int placed = 0;
  for (HWND hwnd : Descendants(form.hwnd())) {
    const auto* control = dynamic_cast<const ui::Control*>(ui::Window::FromHandle(hwnd));
    if (control == nullptr) continue;
    const RECT designed = control->DesignedBounds();
    if (IsRectEmpty(&designed)) continue;  // placed by its window
    ++placed;
    const RECT at = control->BoundsInParent();
    const bool cut = at.left == designed.left && at.top == designed.top && at.bottom == designed.bottom &&
                     at.right < designed.right && EndsAtASibling(hwnd, at.right);
    EXPECT_TRUE(EqualRect(&at, &designed) || cut)
        << Describe(hwnd) << " designed at " << designed.left << "," << designed.top << " "
        << designed.right - designed.left << "x" << designed.bottom - designed.top;
  }
  EXPECT_GT(placed, 0);
}

class NoSaving : public platform::SaveDialog {
 public:
  std::optional<std::string> AskSavePath(const std::string&, platform::SavedKind) override { return std::nullopt; }
};

// The three windows in the font the test picks, the results window on an empty documents folder.
class Captions : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test_support::RegisterCommonControls(); }

  void Open() {
    windows_.emplace(fakes_.Pointers());
    results_folders_.documents = "C:\\Nowhere";
    results_.emplace(results_app::ResultsServices{results_folders_, charts_, no_saving_, writer_});
  }

  // Every page of the main window, the About page with an update check's result beside each
  // caption of its link, the customize window and the results window; how many controls.
  int CheckEveryWindow() {
    int checked = 0;
    app::MainWindow& main = windows_->main;
    for (int page = 0; page < main.pages_.PageCount(); ++page) {
      SCOPED_TRACE(main.pages_.Caption(page));
      main.pages_.SelectPage(page);
      checked += CheckControlsShown(main.hwnd());
    }
    // The result, set later, may be cut at the page's edge, but never starts over the link.
    main.update_result_label_.SetText("  Current Version: 0.2.0.45\n\rAvailable Version: 0.2.0.46");
    for (const char* caption : {update::kSearchCaption, update::kDownloadCaption}) {
      SCOPED_TRACE(std::string("the update check's result beside \"") + caption + "\"");
      main.update_check_link_.SetText(caption);
      const HWND link = main.update_check_link_.hwnd();
      EXPECT_GT(InParent(main.update_result_label_.hwnd()).left, InParent(link).left + TextWidth(link));
    }
    main.update_check_link_.SetText(update::kSearchCaption);
    main.update_result_label_.SetText("");
    main.pages_.SelectPage(0);
    {
      SCOPED_TRACE("customize window");
      checked += CheckControlsShown(windows_->customize.hwnd());
    }
    {
      SCOPED_TRACE("results window");
      checked += CheckControlsShown(results_->hwnd());
    }
    return checked;
  }

  // The three windows with their client areas' widths in the layouts (96-DPI units).
  struct Designed {
    const char* name;
    const ui::Form& form;
    int client_width;
  };
  std::vector<Designed> DesignedWidths() {
    return {{"main", windows_->main, 321}, {"customize", windows_->customize, 266}, {"results", *results_, 960}};
  }

  test_support::FakeServices fakes_;
  std::optional<test_support::TestWindows> windows_;
  test_support::FakeFolders results_folders_;
  platform::win32::Win32ChartFolder charts_;
  NoSaving no_saving_;
  platform::win32::Win32FileWriter writer_;
  std::optional<results_app::ResultsWindow> results_;
};

// The version, the labels on every page and their check boxes and buttons, the six value names,
// the two results buttons.
constexpr int kCaptionsAtLeast = 1 + 1 + 3 + 2 + 6 + 2 + 6 + 2;

TEST_F(Captions, NoneIsCutOrCoveredInTheWindowFont) {
  Open();
  EXPECT_GE(CheckEveryWindow(), kCaptionsAtLeast);
}

TEST_F(Captions, InANarrowFontInWhichAllFitNothingLeavesItsDesignedPlace) {
  const test_support::ScopedWindowFont narrow(test_support::NarrowStandIn());
  Open();
  EXPECT_GE(CheckEveryWindow(), kCaptionsAtLeast);
  for (const Designed& window : DesignedWidths()) {
    SCOPED_TRACE(window.name);
    CheckEveryControlAtItsDesignedPlace(window.form, window.client_width);
  }
}

// Half as wide again as this system's Tahoma: captions push their fields off the main window's
// pages and the customize window, so both windows grow, the pages with the main window.
TEST_F(Captions, InAFarWiderFontTheWindowsGrowAndEveryCaptionIsWhole) {
  const test_support::ScopedWindowFont wide({.face = "Tahoma", .points = 8, .width_percent = 150});
  Open();
  EXPECT_GE(CheckEveryWindow(), kCaptionsAtLeast);
  for (const Designed& window : DesignedWidths()) {
    if (window.form.hwnd() == results_->hwnd()) continue;  // its buttons widen into the room they have
    SCOPED_TRACE(window.name);
    RECT client;
    GetClientRect(window.form.hwnd(), &client);
    EXPECT_GT(client.right, window.form.metrics().Scale(window.client_width));
  }
  // The pages and the banner's panel still reach the main window's right edge.
  RECT client;
  GetClientRect(windows_->main.hwnd(), &client);
  EXPECT_EQ(windows_->main.banner_panel_.BoundsInParent().right, client.right);
  EXPECT_EQ(windows_->main.pages_.BoundsInParent().right, client.right);
  const RECT strip = windows_->main.pages_.BoundsInParent();
  const RECT page = windows_->main.pages_.Page(2).BoundsInParent();
  EXPECT_GT(page.right, strip.right - windows_->main.metrics().Scale(8)) << "the page follows the strip";
}

}  // namespace
}  // namespace vantrel::ui
