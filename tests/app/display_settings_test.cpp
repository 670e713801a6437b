// Both windows at other display settings: the test prefix's pixels per inch is set to 120 and to
// 144, and at each the window checks run in programs started afterwards (the setting is read when a
// process starts): this program's own checks below, the layout checks of the main window's and
// the customize window's tests, which place every control in units scaled by the window font, and
// the caption checks of all three windows (caption_test.cpp).
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/customize_window.h"
#include "app/main_window.h"
#include "tests/support/common_controls.h"
#include "tests/support/files.h"
#include "tests/support/pump.h"
#include "tests/support/registry_value.h"
#include "tests/support/scoped_changes.h"
#include "tests/support/test_windows.h"
#include "tests/support/window_font.h"

namespace vantrel::app {
namespace {

constexpr char kSettingVariable[] = "VANTREL_PIXELS_PER_INCH";

// --- in the programs started at a setting ------------------------------------------------------

// The setting the starting test made; 0 when this program was not started by it.
int ExpectedPixelsPerInch() {
  const char* value = std::getenv(kSettingVariable);
  return value == nullptr ? 0 : std::atoi(value);
}

class AtThisDisplaySetting : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test_support::RegisterCommonControls(); }

  void SetUp() override {
    if (ExpectedPixelsPerInch() == 0) GTEST_SKIP() << "run by DisplaySettings, at each setting in turn";
    windows_ = std::make_unique<test_support::TestWindows>(fakes_.Pointers());
  }

  test_support::FakeServices fakes_;
  std::unique_ptr<test_support::TestWindows> windows_;
};

TEST_F(AtThisDisplaySetting, TheWindowFontFollowsTheSetting) {
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), ExpectedPixelsPerInch()) << "the setting took";
  ReleaseDC(nullptr, screen);
  // Tahoma 8 is 13 pixels high at 96 pixels per inch; at more, how much higher depends on the font's
  // rasterizer, but never more than in proportion (and a pixel of rounding).
  for (const ui::Form* form : {static_cast<ui::Form*>(&windows_->main), static_cast<ui::Form*>(&windows_->customize)}) {
    EXPECT_GT(form->metrics().text_height, 13);
    EXPECT_LE(form->metrics().text_height, 13 * ExpectedPixelsPerInch() / 96 + 1);
  }
}

TEST_F(AtThisDisplaySetting, BothWindowsKeepTheirPlacesAndGrowWithTheFont) {
  // Exact sizes hold where every caption fits: in the narrow stand-in font.
  const test_support::ScopedWindowFont narrow(test_support::NarrowStandIn());
  const test_support::TestWindows windows(fakes_.Pointers());
  const struct {
    const char* name;
    const ui::Form& form;
    POINT at;
    SIZE client;
  } kWindows[] = {
      {"main", windows.main, {545, 364}, {321, 298}},
      {"customize", windows.customize, {644, 364}, {266, 306}},
  };
  for (const auto& window : kWindows) {
    SCOPED_TRACE(window.name);
    RECT outer, client;
    GetWindowRect(window.form.hwnd(), &outer);
    GetClientRect(window.form.hwnd(), &client);
    EXPECT_EQ(outer.left, window.at.x);
    EXPECT_EQ(outer.top, window.at.y);
    EXPECT_EQ(client.right, window.form.metrics().Scale(window.client.cx));
    EXPECT_EQ(client.bottom, window.form.metrics().Scale(window.client.cy));
  }
}

TEST_F(AtThisDisplaySetting, TheTabCaptionsFitOnOneRow) {
  const HWND strip = windows_->main.pages_.hwnd();
  EXPECT_EQ(SendMessageA(strip, TCM_GETROWCOUNT, 0, 0), 1);
  // A single-line strip always has one row: its captions fit when the last ends inside it.
  const int count = static_cast<int>(SendMessageA(strip, TCM_GETITEMCOUNT, 0, 0));
  ASSERT_EQ(count, 4);
  RECT last, client;
  SendMessageA(strip, TCM_GETITEMRECT, count - 1, reinterpret_cast<LPARAM>(&last));
  GetClientRect(strip, &client);
  EXPECT_LE(last.right, client.right);
}

BOOL CALLBACK AddWindow(HWND hwnd, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
  return TRUE;
}

// Every label and flat button of both windows, on every page, shown or not: its caption, in the
// font it is drawn with, fits its own control (labels size themselves to their text; buttons have
// their place from the layout).
TEST_F(AtThisDisplaySetting, EveryCaptionFitsItsControl) {
  int captions = 0;
  for (HWND window : {windows_->main.hwnd(), windows_->customize.hwnd()}) {
    std::vector<HWND> controls;
    EnumChildWindows(window, AddWindow, reinterpret_cast<LPARAM>(&controls));
    for (HWND control : controls) {
      char kind[64] = {};
      GetClassNameA(control, kind, sizeof kind);
      if (lstrcmpiA(kind, "Static") != 0 && lstrcmpiA(kind, "VantrelFlatButton") != 0) continue;
      std::string text(GetWindowTextLengthA(control) + 1, '\0');
      text.resize(GetWindowTextA(control, text.data(), static_cast<int>(text.size())));
      if (text.empty()) continue;
      SCOPED_TRACE(std::string(kind) + " \"" + text + "\"");
      ++captions;
      HDC dc = GetDC(control);
      HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
      RECT needed{0, 0, 0, 0};
      DrawTextA(dc, text.c_str(), -1, &needed, DT_CALCRECT | DT_LEFT | DT_EXPANDTABS);
      SelectObject(dc, old);
      ReleaseDC(control, dc);
      RECT client;
      GetClientRect(control, &client);
      EXPECT_LE(needed.right, client.right);
      EXPECT_LE(needed.bottom, client.bottom);
    }
  }
  EXPECT_GE(captions, 3 + 6 + 9) << "the buttons, the customize window's captions, the main window's labels";
}

// --- the test that makes the settings ----------------------------------------------------------

// Runs `tests` of the test program `program` in a program of their own, its output in ours; how
// many of them passed.
int PassedInAProgramOfTheirOwn(const std::string& program, const std::vector<std::string>& tests) {
  std::string filter;
  for (const std::string& test : tests) filter += (filter.empty() ? "" : ":") + test;
  test_support::TempFolder folder;
  const std::string output_file = folder.File("output.txt");
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE output = CreateFileA(output_file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  STARTUPINFOA startup{sizeof startup};
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = output;
  startup.hStdError = output;
  std::string command = "\"" + program + "\" --gtest_filter=" + filter;
  PROCESS_INFORMATION started{};
  const bool ran =
      CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started);
  CloseHandle(output);
  if (!ran) {
    ADD_FAILURE() << "could not start " << command;
    return 0;
  }
  const bool ended = WaitForSingleObject(started.hProcess, test_support::kPatienceMs) == WAIT_OBJECT_0;
  if (!ended) TerminateProcess(started.hProcess, 1);
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  EXPECT_TRUE(ended) << command << " did not end";
  const std::string printed = test_support::ReadBytes(output_file);
  std::printf("%s\n", printed.c_str());
  std::fflush(stdout);
  int passed = 0;
  for (std::size_t at = 0; (at = printed.find("[       OK ]", at)) != std::string::npos; ++at) ++passed;
  return passed;
}

std::string OwnPath() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return path;
}

TEST(DisplaySettings, BothWindowsScaleWithTheFontAt120And144PixelsPerInch) {
  if (ExpectedPixelsPerInch() != 0) GTEST_SKIP() << "started at a setting already";
  const struct {
    std::string program;
    std::vector<std::string> tests;
  } kChecks[] = {
      {OwnPath(),
       {"AtThisDisplaySetting.TheWindowFontFollowsTheSetting",
        "AtThisDisplaySetting.BothWindowsKeepTheirPlacesAndGrowWithTheFont",
        "AtThisDisplaySetting.TheTabCaptionsFitOnOneRow", "AtThisDisplaySetting.EveryCaptionFitsItsControl"}},
      {VANTREL_MAIN_WINDOW_TESTS,
       {"MainWindowTest.ControlsHaveTheirParentsPlacesAndTexts", "MainWindowTest.AboutTextIsReplacedOnEveryEntry",
        "MainWindowTest.BannerIsDrawnFromTheTopLeftAtItsScaledSize"}},
      {VANTREL_CUSTOMIZE_TESTS,
       {"CustomizeTest.WindowHasItsDesignedLayoutAndStartsHiddenUnlayeredAndEmpty",
        "CustomizeTest.CustomizeSlidesOutBesideTheMainWindowWhereverItIs"}},
      {VANTREL_CAPTION_TESTS,
       {"Captions.NoneIsCutOrCoveredInTheWindowFont",
        "Captions.InANarrowFontInWhichAllFitNothingLeavesItsDesignedPlace",
        "Captions.InAFarWiderFontTheWindowsGrowAndEveryCaptionIsWhole"}},
  };
  for (const DWORD pixels_per_inch : {120u, 144u}) {
    SCOPED_TRACE(::testing::Message() << pixels_per_inch << " pixels per inch");
    // The user's display settings, read by every program the prefix starts from now on.
    const test_support::UserRegistryValue setting("Control Panel\\Desktop", "LogPixels", pixels_per_inch);
    const test_support::EnvironmentValue told(kSettingVariable, std::to_string(pixels_per_inch));
    for (const auto& check : kChecks) {
      SCOPED_TRACE(check.program);
      EXPECT_EQ(PassedInAProgramOfTheirOwn(check.program, check.tests), static_cast<int>(check.tests.size()));
    }
  }
}

}  // namespace
}  // namespace vantrel::app
