// The customize window, the fade-in and Exit, with both windows created in-process under Wine.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/customize_window.h"
#include "run/custom_detail.h"
#include "tests/support/common_controls.h"
#include "tests/support/fakes.h"
#include "tests/support/files.h"
#include "tests/support/pump.h"
#include "tests/support/test_windows.h"
#include "tests/support/window_font.h"

namespace vantrel::app {
namespace {

using test_support::PumpUntil;

// How a window blends: alpha runs from 0, fully transparent, to 255, opaque.
struct Layered {
  bool on;
  BYTE alpha;
};
// A window that is not layered reports alpha 255, because it is drawn opaque. Samples of both
// windows can then be compared even before one of them starts to blend.
Layered LayeredState(HWND hwnd) {
  Layered state{(GetWindowLongPtrA(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED) != 0, 255};
  DWORD flags = 0;
  if (state.on) GetLayeredWindowAttributes(hwnd, nullptr, &state.alpha, &flags);
  return state;
}

// The rectangle is in screen coordinates and includes the frame, so it can be compared with the
// positions given to SetWindowPos for a top-level window.
RECT OuterRect(HWND hwnd) {
  RECT rect;
  GetWindowRect(hwnd, &rect);
  return rect;
}

// The user picks an entry of a drop-down list: the list notifies its parent.
void Choose(ui::ComboBox& list, int index) {
  // Selecting an entry by program sends no CBN_SELCHANGE, unlike a pick by the user, so the
  // notification is sent by hand. SendMessageA returns after the parent has handled it, and tests
  // can check the effect at once.
  list.SetSelectedIndex(index);
  SendMessageA(GetParent(list.hwnd()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list.hwnd()), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list.hwnd()));
}

// The place of "Customize..." in the level-detail list; the presets "1" to "5" stand before it at
// 0 to 4.
constexpr int kCustomize = 5;

class CustomizeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test_support::RegisterCommonControls(); }

  // The picks point at the fixture's own members, so a test can inspect the very objects the
  // windows work with.
  test_support::WindowPicks Fakes() {
    test_support::WindowPicks fakes;
    fakes.files = &files_;
    fakes.profile = &profile_;
    fakes.folders = &folders_;
    fakes.game_dialog = &dialog_;
    fakes.question = &question_;
    fakes.screen = &screen_;
    fakes.shell = &shell_;
    return fakes;
  }

  // Both windows as the program starts them; the main window has faded in when `faded_in`.
  void Start(const test_support::WindowPicks& services, bool faded_in = true) {
    // On a second Start in one test the new windows are built before the old ones are destroyed.
    // The two plain pointers below must be set again after it, as the old ones then point to
    // nothing.
    windows_ = std::make_unique<test_support::TestWindows>(services);
    main_window_ = &windows_->main;
    customize_window_ = &windows_->customize;
    if (faded_in) {
      // The fade-in advances by timer messages, so the queue has to be pumped. The customize
      // window's toggle list is filled by the time the timer stops, which tests that read or
      // change toggles depend on.
      ASSERT_TRUE(PumpUntil([&] { return !main_window_->fade_timer_.Running(); })) << "the fade-in did not end";
    }
  }

  void TearDown() override { windows_.reset(); }

  test_support::CallLog call_log_;
  test_support::FakeFileSystem files_{call_log_};
  test_support::FakeProfile profile_{call_log_, files_};
  test_support::FakeFolders folders_;
  test_support::FakeGameDialog dialog_{call_log_};
  test_support::FakeQuestion question_{call_log_};
  test_support::FakeScreen screen_{1920, 1200};
  test_support::FakeShell shell_{call_log_};
  std::unique_ptr<test_support::TestWindows> windows_;
  // Points into windows_, which owns both windows; usable from Start until windows_ is reset or
  // replaced.
  MainWindow* main_window_ = nullptr;
  CustomizeWindow* customize_window_ = nullptr;
};

TEST_F(CustomizeTest, WindowHasItsDesignedLayoutAndStartsHiddenUnlayeredAndEmpty) {
  // Exact places hold where every caption fits: in the narrow stand-in font.
  const test_support::ScopedWindowFont narrow(test_support::NarrowStandIn());
  Start(Fakes(), false);
  CustomizeWindow& form = *customize_window_;
  const ui::Metrics& m = form.metrics();
  RECT client;
  GetClientRect(form.hwnd(), &client);
  EXPECT_EQ(client.right, m.Scale(266));
  EXPECT_EQ(client.bottom, m.Scale(306));
  EXPECT_EQ(OuterRect(form.hwnd()).left, 644);
  EXPECT_EQ(OuterRect(form.hwnd()).top, 364);
  char caption[32] = {};
  GetWindowTextA(form.hwnd(), caption, sizeof caption);
  EXPECT_STREQ(caption, "Vantrel");
  const LONG_PTR style = GetWindowLongPtrA(form.hwnd(), GWL_STYLE);
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX),
            WS_CAPTION | WS_SYSMENU);
  EXPECT_TRUE(GetWindowLongPtrA(form.hwnd(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(LayeredState(form.hwnd()).on);
  EXPECT_EQ(form.Alpha(), 255);
  EXPECT_EQ(form.toggle_list_.Count(), 0) << "filled only when the main window has faded in";

  const RECT list = form.toggle_list_.BoundsInParent();
  EXPECT_EQ(list.left, m.Scale(8));
  EXPECT_EQ(list.top, m.Scale(8));
  EXPECT_EQ(list.right - list.left, m.Scale(250));
  EXPECT_EQ(list.bottom - list.top, m.Scale(145));

  const struct {
    ui::Label& label;
    POINT label_at;
    const char* caption;
    ui::ComboBox& list;
    POINT list_at;
    std::vector<std::string> entries;
  } kRows[] = {
      {form.value_labels_[0], {7, 162}, "SkeletalMeshLODBias", form.value_lists_[0], {143, 159}, {"0", "1"}},
      {form.value_labels_[1],
       {7, 186},
       "ParticleLODBias",
       form.value_lists_[1],
       {143, 183},
       {"0", "1", "2", "2147483647"}},
      {form.value_labels_[2], {7, 210}, "DetailMode", form.value_lists_[2], {143, 207}, {"2", "1", "0"}},
      {form.value_labels_[3], {7, 234}, "ShadowFilterQualityBias", form.value_lists_[3], {143, 228}, {"1", "0", "-1"}},
      {form.value_labels_[4], {8, 253}, "MaxAnisotropy", form.value_lists_[4], {143, 249}, {"16", "8", "4", "0"}},
      {form.value_labels_[5],
       {8, 275},
       "FoliageDrawRadiusMultiplier",
       form.value_lists_[5],
       {143, 272},
       {"1.000000", "0.500000", "0.000000"}},
  };
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const auto& row = kRows[i];
    SCOPED_TRACE(::testing::Message() << "value setting " << i + 1);
    const RECT label = row.label.BoundsInParent();
    EXPECT_EQ(label.left, m.Scale(row.label_at.x));
    EXPECT_EQ(label.top, m.Scale(row.label_at.y));
    EXPECT_EQ(row.label.Text(), row.caption);
    const RECT at = row.list.BoundsInParent();
    EXPECT_EQ(at.left, m.Scale(row.list_at.x));
    EXPECT_EQ(at.top, m.Scale(row.list_at.y));
    EXPECT_EQ(at.right - at.left, m.Scale(115));
    std::vector<std::string> entries;
    for (int e = 0; e < row.list.Count(); ++e) entries.push_back(row.list.Item(e));
    EXPECT_EQ(entries, row.entries);
    EXPECT_EQ(row.list.SelectedIndex(), 0);
  }
}

// The message is handed straight to PreTranslate, as a message loop would do before dispatching
// it. The window is opened first, so that the focus moves among controls that are shown.
TEST_F(CustomizeTest, TabVisitsTheListThenTheSixValueLists) {
  Start(Fakes());
  Choose(main_window_->level_detail_list_, kCustomize);
  CustomizeWindow& form = *customize_window_;
  const ui::Control* order[] = {&form.toggle_list_,    &form.value_lists_[0], &form.value_lists_[1],
                                &form.value_lists_[2], &form.value_lists_[3], &form.value_lists_[4],
                                &form.value_lists_[5]};
  form.toggle_list_.Focus();
  // Step 7 of 7 wraps to index 0, so the last Tab has to lead back to the toggle list.
  for (std::size_t step = 1; step <= std::size(order); ++step) {
    MSG tab{};
    tab.hwnd = GetFocus();
    tab.message = WM_KEYDOWN;
    tab.wParam = VK_TAB;
    ASSERT_TRUE(form.PreTranslate(tab));
    EXPECT_TRUE(order[step % std::size(order)]->HasFocus()) << "step " << step;
  }
}

TEST_F(CustomizeTest, FadeInEndsOpaqueAndFillsTheListOnceWithTheDefaults) {
  // Starting without the wait lets the test read the first state of the fade, before any timer
  // message has been pumped.
  Start(Fakes(), false);
  const Layered first = LayeredState(main_window_->hwnd());
  EXPECT_TRUE(first.on);
  EXPECT_EQ(first.alpha, 0) << "fully transparent when it first shows";
  EXPECT_TRUE(main_window_->fade_timer_.Running());
  EXPECT_EQ(main_window_->fade_timer_.interval(), 15u);

  ASSERT_TRUE(PumpUntil([&] { return !main_window_->fade_timer_.Running(); })) << "the fade-in did not end";
  const Layered shown = LayeredState(main_window_->hwnd());
  EXPECT_TRUE(shown.on);
  EXPECT_EQ(shown.alpha, 255);
  EXPECT_FALSE(LayeredState(customize_window_->hwnd()).on) << "the customize window blends only while fading out";

  // Twenty timer intervals, handled: a timer still running would have filled the list again.
  PumpUntil([] { return false; }, 20 * Fade::kIntervalMs);
  const ui::CheckList& list = customize_window_->toggle_list_;
  // A second filling would show as a larger count. The assertion also keeps the loop below within
  // kCustomToggles.
  ASSERT_EQ(list.Count(), static_cast<int>(run::kCustomToggles.size()));
  for (int i = 0; i < list.Count(); ++i) {
    EXPECT_EQ(list.ItemText(i), run::kCustomToggles[i].name) << "item " << i;
    EXPECT_EQ(list.Checked(i), run::kCustomToggles[i].on) << "item " << i;
  }
}

TEST_F(CustomizeTest, CustomizeSlidesOutBesideTheMainWindowWhereverItIs) {
  Start(Fakes());
  const HWND main = main_window_->hwnd();
  const HWND side = customize_window_->hwnd();
  // Left edge plus width is the main window's right edge, so the two windows must touch, with
  // their tops level.
  const auto expect_beside = [&](const char* when) {
    const RECT outer = OuterRect(main);
    EXPECT_TRUE(customize_window_->Visible()) << when;
    EXPECT_EQ(OuterRect(side).left, outer.left + (outer.right - outer.left)) << when;
    EXPECT_EQ(OuterRect(side).top, outer.top) << when;
  };

  Choose(main_window_->level_detail_list_, 2);
  EXPECT_FALSE(customize_window_->Visible()) << "other levels leave it alone";
  Choose(main_window_->level_detail_list_, kCustomize);
  expect_beside("first choice");
  EXPECT_EQ(GetForegroundWindow(), side);

  // The main window moves while the customize window is open. The latter is expected to stay where
  // it was until "Customize..." is chosen again.
  SetWindowPos(main, nullptr, 100, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  Choose(main_window_->level_detail_list_, 0);
  EXPECT_TRUE(customize_window_->Visible()) << "another level keeps it open and in place";
  // The main window's top is now 50, so a customize window that had followed it would be there
  // too.
  EXPECT_NE(OuterRect(side).top, 50);
  Choose(main_window_->level_detail_list_, kCustomize);
  expect_beside("after the main window moved");

  SendMessageA(side, WM_CLOSE, 0, 0);
  EXPECT_FALSE(customize_window_->Visible());
  EXPECT_TRUE(IsWindow(side)) << "closing only hides it";
  // This time the main window moves while the customize window is hidden, so a position remembered
  // from the last showing would be wrong.
  SetWindowPos(main, nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  Choose(main_window_->level_detail_list_, 1);
  Choose(main_window_->level_detail_list_, kCustomize);
  expect_beside("reopened after a move");
}

// The slides, as the system is asked to play them: out to the right, back to the left, a second
// each (Wine plays none visibly, so they are recorded on the way).
TEST_F(CustomizeTest, SlidesOutRightwardAndBackLeftwardInASecond) {
  struct Slide {
    HWND window;
    DWORD milliseconds;
    DWORD flags;
    bool operator==(const Slide&) const = default;
  };
  std::vector<Slide> slides;
  test_support::WindowPicks picks = Fakes();
  // Records the request and then passes it on, so the window is still shown and hidden as in the
  // program.
  picks.animation = [&](HWND window, DWORD milliseconds, DWORD flags) {
    slides.push_back({window, milliseconds, flags});
    return ui::SystemAnimation(window, milliseconds, flags);
  };
  Start(picks);
  const HWND side = customize_window_->hwnd();
  Choose(main_window_->level_detail_list_, kCustomize);
  SendMessageA(side, WM_CLOSE, 0, 0);
  // One request for the opening and one for the closing, both for the customize window and 1000
  // milliseconds long; they differ in their flags.
  const std::vector<Slide> expected{{side, 1000, 0x40001}, {side, 1000, 0x50002}};
  // A readable account for the failure message: flags in hexadecimal, and a mark on a slide asked
  // for another window.
  std::ostringstream seen;
  for (const Slide& slide : slides) {
    seen << (slide.window == side ? "" : "another window: ") << "0x" << std::hex << slide.flags << std::dec << " in "
         << slide.milliseconds << " ms; ";
  }
  EXPECT_TRUE(slides == expected) << seen.str();
}

TEST_F(CustomizeTest, ClosingAndReopeningKeepsEveryCheckMarkAndChoice) {
  Start(Fakes());
  CustomizeWindow& form = *customize_window_;
  Choose(main_window_->level_detail_list_, kCustomize);
  const int flipped[] = {0, 7, 22};
  // Set to the opposite of the default, so each of these toggles really changes whichever way it
  // starts.
  for (int i : flipped) form.toggle_list_.SetChecked(i, !run::kCustomToggles[i].on);
  // Entry 2 of MaxAnisotropy is "4", and entry 3 of ParticleLODBias below is "2147483647"; the end
  // of the test expects both texts.
  Choose(form.value_lists_[4], 2);
  Choose(form.value_lists_[1], 3);
  const run::CustomDetailSettings before = form.CustomSettings();

  form.Close();
  Choose(main_window_->level_detail_list_, 3);
  Choose(main_window_->level_detail_list_, kCustomize);
  ASSERT_TRUE(form.Visible());
  const run::CustomDetailSettings after = form.CustomSettings();
  ASSERT_EQ(after.toggles.size(), run::kCustomToggles.size());
  for (std::size_t i = 0; i < after.toggles.size(); ++i) {
    const bool was_flipped = std::find(std::begin(flipped), std::end(flipped), i) != std::end(flipped);
    // The inequality works as an exclusive or: a toggle that is on by default and was flipped
    // gives true != true, so it must be off. Checking against the defaults as well as the snapshot
    // also catches a change that was lost before the snapshot was taken.
    EXPECT_EQ(after.toggles[i].on, run::kCustomToggles[i].on != was_flipped) << "toggle " << i;
    EXPECT_EQ(after.toggles[i].on, before.toggles[i].on) << "toggle " << i;
  }
  EXPECT_EQ(after.values, before.values);
  EXPECT_EQ(after.values[4], "4");
  EXPECT_EQ(after.values[1], "2147483647");
}

// --- runs with recording stand-ins --------------------------------------------------------------

class CustomizeRunTest : public CustomizeTest {
 protected:
  // The executable and the configuration file are entered before the test body calls Start, so
  // they are there when the windows are created.
  void SetUp() override { files_.files = {"UT3.exe", Config()}; }
  std::string Config() const {
    return *folders_.documents + "\\My Games\\Unreal Tournament 3\\UTGame\\Config\\UTEngine.ini";
  }

  // The writes of one Run press.
  std::vector<test_support::ProfileWrite> Run() {
    // Cleared first, so that the returned copy holds the writes of this press alone. The click is
    // sent rather than posted, so its handler has finished when the list is read.
    profile_.writes.clear();
    SendMessageA(main_window_->run_button_.hwnd(), BM_CLICK, 0, 0);
    return profile_.writes;
  }

  // The value of `key` in a run's writes; "(none)" when it was not written.
  static std::string Written(const std::vector<test_support::ProfileWrite>& writes, const std::string& key) {
    // The first write of the key counts, in whatever section. "(none)" keeps a missing write apart
    // from one with an empty value.
    for (const auto& w : writes) {
      if (w.key == key) return w.value;
    }
    return "(none)";
  }
};

TEST_F(CustomizeRunTest, CustomizeRunWritesTheWindowsTogglesAndSelectedValues) {
  Start(Fakes());
  CustomizeWindow& form = *customize_window_;
  Choose(main_window_->level_detail_list_, kCustomize);
  form.toggle_list_.SetChecked(1, !run::kCustomToggles[1].on);
  form.toggle_list_.SetChecked(20, !run::kCustomToggles[20].on);
  // Entry 2 of DetailMode is "0" and entry 1 of FoliageDrawRadiusMultiplier is "0.500000"; the
  // other four lists stay on their first entry.
  Choose(form.value_lists_[2], 2);
  Choose(form.value_lists_[5], 1);

  std::vector<test_support::ProfileWrite> writes = Run();
  // The toggles in list order, then the six values; nothing else of the level detail.
  std::vector<std::pair<std::string, std::string>> expected;
  for (std::size_t i = 0; i < run::kCustomToggles.size(); ++i) {
    // Toggles 1 and 20 were flipped above, so the expected value is the default turned around for
    // these two.
    const bool on = run::kCustomToggles[i].on != (i == 1 || i == 20);
    expected.emplace_back(std::string(run::kCustomToggles[i].name), on ? "True" : "False");
  }
  const std::pair<std::string, std::string> values[] = {
      {"SkeletalMeshLODBias", "0"},     {"ParticleLODBias", "0"}, {"DetailMode", "0"},
      {"ShadowFilterQualityBias", "1"}, {"MaxAnisotropy", "16"},  {"FoliageDrawRadiusMultiplier", "0.500000"}};
  expected.insert(expected.end(), std::begin(values), std::end(values));
  std::vector<std::pair<std::string, std::string>> actual;
  for (const auto& w : writes) actual.emplace_back(w.key, w.value);
  // The search wants the whole sequence without a gap: other writes may come before or after it,
  // but not in between.
  EXPECT_NE(std::search(actual.begin(), actual.end(), expected.begin(), expected.end()), actual.end())
      << "the custom writes in order";
  EXPECT_EQ(Written(writes, "MaxMultisamples"), "(none)");

  // Typing into a value list leaves no entry selected: its key is written empty.
  SetWindowTextA(form.value_lists_[4].hwnd(), "12");
  SendMessageA(form.value_lists_[4].hwnd(), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  writes = Run();
  // An empty string means the key was written without a value; a key left out would give "(none)".
  EXPECT_EQ(Written(writes, "MaxAnisotropy"), "");
  EXPECT_EQ(Written(writes, "DetailMode"), "0");
  EXPECT_EQ(shell_.calls.size(), 2u) << "both runs started the game";
}

TEST_F(CustomizeRunTest, APresetChosenAfterCustomizeWritesThePresetAndIgnoresTheWindow) {
  Start(Fakes());
  Choose(main_window_->level_detail_list_, 2);  // level detail "3"
  // Taken before the customize window is touched, as the measure for the second run of the same
  // preset.
  const std::vector<test_support::ProfileWrite> preset = Run();

  Choose(main_window_->level_detail_list_, kCustomize);
  for (int i = 0; i < customize_window_->toggle_list_.Count(); ++i)
    customize_window_->toggle_list_.SetChecked(i, false);
  // All toggles are now off and MaxAnisotropy is at its entry 3, "0". Had the preset run read the
  // window, these would show up as differences from the first run.
  Choose(customize_window_->value_lists_[4], 3);
  Choose(main_window_->level_detail_list_, 2);
  EXPECT_TRUE(customize_window_->Visible());
  EXPECT_EQ(Run(), preset);
  EXPECT_NE(Written(preset, "MaxMultisamples"), "(none)") << "a preset writes keys a custom run leaves";
}

// --- Exit and outside closes, on the real configuration file ------------------------------------

using test_support::ReadBytes;

// Every close request's start and end, in order, with whether the backup was still on disk.
struct CloseRecord {
  HWND hwnd;
  bool end;
  bool backup_there;
  bool operator==(const CloseRecord&) const = default;
};
// Global because hook procedures get no pointer to the fixture. SetUp sets the backup's path and
// empties the list before it installs the hooks.
std::vector<CloseRecord> g_closes;
std::string g_backup;

// A WH_CALLWNDPROC hook runs before the window procedure gets a sent message, so this record marks
// the start of a close and whether the backup exists at that moment.
LRESULT CALLBACK BeforeHandler(int code, WPARAM wparam, LPARAM lparam) {
  const auto* message = reinterpret_cast<const CWPSTRUCT*>(lparam);
  if (code == HC_ACTION && message->message == WM_CLOSE) {
    g_closes.push_back({message->hwnd, false, GetFileAttributesA(g_backup.c_str()) != INVALID_FILE_ATTRIBUTES});
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

// The counterpart runs once the window procedure has returned. The system passes it another
// structure, CWPRETSTRUCT, so the two hooks cannot share one cast.
LRESULT CALLBACK AfterHandler(int code, WPARAM wparam, LPARAM lparam) {
  const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lparam);
  if (code == HC_ACTION && message->message == WM_CLOSE) {
    g_closes.push_back({message->hwnd, true, GetFileAttributesA(g_backup.c_str()) != INVALID_FILE_ATTRIBUTES});
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

// Runs the windows on the real file services, with a configuration file and its backup on disk,
// and records the close messages through two hooks. Start comes after SetUp, so the windows find
// the state a run leaves behind.
class ExitTest : public CustomizeTest {
 protected:
  void SetUp() override {
    original_ = ReadBytes(VANTREL_FIXTURE_INI);
    ASSERT_FALSE(original_.empty());
    config_ = test_support::DocumentsConfigDir() + "UTEngine.ini";
    g_backup = config_ + ".bak";
    // As after a run: the user's file in the backup, the benchmark's settings in its place.
    ASSERT_TRUE(CopyFileA(VANTREL_FIXTURE_INI, g_backup.c_str(), FALSE));
    SetFileAttributesA(g_backup.c_str(), FILE_ATTRIBUTE_NORMAL);  // writable, whatever the fixture's own mode
    // The temporary stream is closed at the end of the statement, so the content is written out
    // before the windows start. It differs from the fixture, so a comparison with original_ can
    // show that the file was restored.
    std::ofstream(config_, std::ios::binary) << "[SystemSettings]\r\nFullscreen=False\r\n";
    g_closes.clear();
    // Both hooks are limited to the current thread, the one that creates the windows and pumps
    // their messages.
    before_ = SetWindowsHookExA(WH_CALLWNDPROC, BeforeHandler, nullptr, GetCurrentThreadId());
    after_ = SetWindowsHookExA(WH_CALLWNDPROCRET, AfterHandler, nullptr, GetCurrentThreadId());
  }

  void TearDown() override {
    // The hooks go first, so that destroying the windows adds no records. The files go last, when
    // no window is left to work with them.
    UnhookWindowsHookEx(before_);
    UnhookWindowsHookEx(after_);
    CustomizeTest::TearDown();
    DeleteFileA(config_.c_str());
    DeleteFileA(g_backup.c_str());
  }

  test_support::WindowPicks Real() {
    test_support::WindowPicks real;  // the Win32 services, but a known screen size
    real.screen = &screen_;
    return real;
  }

  std::string original_;
  std::string config_;
  HHOOK before_ = nullptr;
  HHOOK after_ = nullptr;
};

TEST_F(ExitTest, ExitFadesBothWindowsOutThenClosesThemInOrderAndRestores) {
  Start(Real());
  Choose(main_window_->level_detail_list_, kCustomize);
  const HWND main = main_window_->hwnd();
  const HWND side = customize_window_->hwnd();

  SendMessageA(main_window_->exit_button_.hwnd(), BM_CLICK, 0, 0);
  EXPECT_TRUE(main_window_->Closing());
  SendMessageA(main_window_->exit_button_.hwnd(), BM_CLICK, 0, 0);  // a second press changes nothing
  std::vector<Layered> main_alphas, side_alphas;
  ASSERT_TRUE(PumpUntil([&] {
    // Checked before sampling, so the last sample comes from a window that still existed.
    if (!IsWindow(main)) return true;
    main_alphas.push_back(LayeredState(main));
    side_alphas.push_back(LayeredState(side));
    return false;
  })) << "the main window did not close after Exit";

  // At least two samples are needed to compare neighbours below; it also makes back() valid.
  ASSERT_GE(main_alphas.size(), 2u);
  EXPECT_LT(main_alphas.back().alpha, 10) << "faded out before closing";
  for (std::size_t i = 1; i < main_alphas.size(); ++i) {
    // The main window may not brighten again, and the customize window may not be more transparent
    // than the main one in the same sample.
    EXPECT_LE(main_alphas[i].alpha, main_alphas[i - 1].alpha) << "sample " << i;
    EXPECT_GE(side_alphas[i].alpha, main_alphas[i].alpha) << "sample " << i;
  }
  EXPECT_TRUE(side_alphas.back().on) << "the customize window blends while fading out";
  EXPECT_LT(side_alphas.back().alpha, 10);

  // The backup is still there when the main window's close begins and gone when it ends, so the
  // restoring happens inside that close, after the customize window has finished its own.
  const std::vector<CloseRecord> expected = {
      {side, false, true}, {side, true, true}, {main, false, true}, {main, true, false}};
  EXPECT_EQ(g_closes, expected) << "the customize window's close ends before the main window's begins";
  EXPECT_FALSE(customize_window_->Visible());
  EXPECT_TRUE(IsWindow(side));
  EXPECT_EQ(ReadBytes(config_), original_) << "restored byte for byte";
}

TEST_F(ExitTest, ACloseFromOutsideRestoresAtOnceWithoutFadeOrCustomizeClose) {
  Start(Real());
  Choose(main_window_->level_detail_list_, kCustomize);
  const HWND main = main_window_->hwnd();
  // Sent directly to the window, so the close has been handled in full on return and no pumping is
  // needed.
  SendMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(main));
  EXPECT_EQ(ReadBytes(config_), original_);
  EXPECT_EQ(GetFileAttributesA(g_backup.c_str()), INVALID_FILE_ATTRIBUTES);
  // The two records are the start and the end of the main window's close; one from the customize
  // window would make it more.
  ASSERT_EQ(g_closes.size(), 2u);
  EXPECT_EQ(g_closes[0].hwnd, main);
  EXPECT_TRUE(customize_window_->Visible()) << "its close handler did not run";
}

TEST_F(ExitTest, ExitDuringTheFadeInTurnsItAroundAndTheListIsNeverFilled) {
  // The first row presses Exit at the very start of the fade-in, the second partway through it.
  const struct {
    BYTE exit_at;  // the main window's alpha when Exit is pressed
  } kRows[] = {{0}, {100}};
  for (const auto& row : kRows) {
    SCOPED_TRACE(::testing::Message() << "Exit at alpha " << int(row.exit_at));
    if (row.exit_at > 0) {
      // The close in the row before used up the backup, so this row needs a new one.
      ASSERT_TRUE(CopyFileA(VANTREL_FIXTURE_INI, g_backup.c_str(), FALSE));
      SetFileAttributesA(g_backup.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    Start(Real(), false);
    const HWND main = main_window_->hwnd();
    // With 0 the condition holds at its first check. With 100 the fade may already have stepped
    // past that value, which is why the actual alpha is read again below.
    ASSERT_TRUE(PumpUntil([&] { return LayeredState(main).alpha >= row.exit_at; }))
        << "the fade-in did not reach that alpha";
    const BYTE at_exit = LayeredState(main).alpha;
    SendMessageA(main_window_->exit_button_.hwnd(), BM_CLICK, 0, 0);
    // Starts from the alpha at the press, so a single brighter sample afterwards raises it and
    // fails the comparison.
    BYTE highest = at_exit;
    ASSERT_TRUE(PumpUntil([&] {
      if (!IsWindow(main)) return true;
      highest = std::max(highest, LayeredState(main).alpha);
      return false;
    })) << "the main window did not close after Exit";
    EXPECT_EQ(highest, at_exit) << "no further fade-in after Exit";
    // Filling belongs to the end of the fade-in, which this Exit prevents, so the list has to stay
    // empty even after the window has closed.
    EXPECT_EQ(customize_window_->toggle_list_.Count(), 0);
    EXPECT_EQ(ReadBytes(config_), original_);
  }
}

}  // namespace
}  // namespace vantrel::app
