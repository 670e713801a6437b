// Fault drills of the configuration file: the main window in-process under Wine, on the real file
// in the prefix's Documents folder, with the real file system and profile functions. Whatever goes
// wrong, once the program has closed normally (or, where the fault outlives a close, after the next
// start and close) the user's file is byte for byte what it was, and every failure was reported.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "platform/win32/wide_text.h"
#include "tests/drills/drill_helpers.h"
#include "tests/support/common_controls.h"
#include "tests/support/fakes.h"
#include "tests/support/scoped_changes.h"
#include "tests/support/test_windows.h"
#include "ui/message_loop.h"

namespace vantrel::drills {
namespace {

using app::MainWindow;
using test_support::TestWindows;
using test_support::WindowPicks;
using Boxes = std::vector<std::string>;

constexpr const char* kFixture = VANTREL_FIXTURE_INI;
constexpr const char* kStandInDir = VANTREL_STAND_IN_DIR;

struct AnswerNo : platform::Question {
  int asked = 0;
  bool AskYesNo(const std::string&) override {
    ++asked;
    return false;
  }
};

class ConfigDrill : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test_support::RegisterCommonControls(); }

  void SetUp() override {
    dialog_.file_name = "C:\\Game\\UT3.exe";
    ASSERT_FALSE(original_.empty()) << "fixture not readable: " << kFixture;
    RemoveFiles();
    ASSERT_TRUE(CopyFixture(kFixture, config_));
  }
  void TearDown() override { RemoveFiles(); }

  void RemoveFiles() { test_support::RemovePaths({config_, backup_, backup_ + ".partial", replaced_}); }

  // The real services, but a known screen, and no game unless `real_game` (which is then found
  // in the current directory).
  WindowPicks Services(bool real_game = false) {
    WindowPicks services;
    services.screen = &screen_;
    if (!real_game) {
      services.shell = &shell_;
      services.game_dialog = &dialog_;
    }
    return services;
  }

  static void Run(MainWindow& form) { SendMessageA(form.run_button_.hwnd(), BM_CLICK, 0, 0); }
  // Alt+R, handled as the message loop handles it.
  static void RunFromTheKeyboard(MainWindow& form) {
    MSG alt_r{};
    alt_r.hwnd = form.hwnd();
    alt_r.message = WM_SYSCHAR;
    alt_r.wParam = 'r';
    alt_r.lParam = 1 << 29;  // the context code: pressed with Alt
    ui::Deliver(alt_r);
  }

  // A start of the program that is closed at once.
  void StartAndClose() {
    TestWindows windows(Services());
    MainWindow& form = windows.main;
    form.Close();
  }

  void ExpectOriginalBack(const char* drill) {
    EXPECT_TRUE(ReadBytes(config_) == original_) << drill << ": the configuration is not as it was";
    EXPECT_FALSE(Exists(backup_)) << drill << ": the backup is still there";
  }

  const std::string original_ = ReadBytes(kFixture);
  const std::string config_dir_ = MakeConfigDir(Documents());
  const std::string config_ = config_dir_ + "UTEngine.ini";
  const std::string backup_ = config_ + ".bak";
  const std::string replaced_ = config_ + ".replaced";
  test_support::CallLog call_log_;
  test_support::FakeScreen screen_{1920, 1200};
  test_support::FakeShell shell_{call_log_};
  test_support::FakeGameDialog dialog_{call_log_};  // its pick is set in SetUp
};

// Wine run as root writes into a read-only file, where Windows refuses the write; both end with the
// file as it was, read-only again.
TEST_F(ConfigDrill, ReadOnlyFileAtRunOrAtClose) {
  const bool writes_read_only = WritesReadOnlyFiles();
  const Boxes at_run_boxes = writes_read_only ? Boxes{} : Boxes{"Unable to write to " + config_ + "."};
  struct Case {
    const char* drill;
    bool read_only_at_run;
  };
  for (const Case& c : {Case{"read-only at Run", true}, Case{"read-only from Run to close", false}}) {
    ASSERT_TRUE(CopyFixture(kFixture, config_));
    SetFileAttributesA(config_.c_str(), c.read_only_at_run ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL);
    ErrorBoxes boxes;
    {
      TestWindows windows(Services());
      MainWindow& form = windows.main;
      Run(form);
      EXPECT_TRUE(ReadBytes(backup_) == original_) << c.drill;
      SetFileAttributesA(config_.c_str(), FILE_ATTRIBUTE_READONLY);
      form.Close();
      EXPECT_FALSE(IsWindow(form.hwnd())) << c.drill;
    }
    EXPECT_EQ(boxes.Texts(), c.read_only_at_run ? at_run_boxes : Boxes{}) << c.drill;
    ExpectOriginalBack(c.drill);
    // The backup was made of the file as the user had it, attribute included.
    EXPECT_EQ(IsReadOnly(config_), c.read_only_at_run) << c.drill;
    RemoveFiles();
  }
  if (writes_read_only) std::printf("This system writes read-only files (Wine run as root)\n");
}

// Whether Run is pressed with the mouse or with Alt+R, a failing run is reported, the program goes
// on, and the close puts the file back.
TEST_F(ConfigDrill, FailingRunFromTheMouseOrTheKeyboard) {
  enum Provoke { kNoResolution, kFolderForBackup, kHeldOpenWithOldBackup };
  const struct {
    const char* what;
    Provoke provoke;
    std::string box;
  } kFaults[] = {
      {"no resolution selected", kNoResolution, "'' is not a valid integer value."},
      {"a folder in the backup's place", kFolderForBackup, "Unable to back up " + config_ + "."},
      // The backup is left from an earlier start; the held file can be neither copied nor written.
      {"held open by another program, backup left from before", kHeldOpenWithOldBackup,
       "Unable to write to " + config_ + "."},
  };
  const struct {
    const char* how;
    void (*press_run)(MainWindow&);
  } kInputs[] = {{"click", Run}, {"Alt+R", RunFromTheKeyboard}};

  for (const auto& fault : kFaults) {
    for (const auto& input : kInputs) {
      SCOPED_TRACE(std::string(fault.what) + ", " + input.how);
      ASSERT_TRUE(CopyFixture(kFixture, config_));
      ErrorBoxes boxes;
      {
        TestWindows windows(Services());
        MainWindow& form = windows.main;
        HANDLE held = INVALID_HANDLE_VALUE;
        switch (fault.provoke) {
          case kNoResolution: form.resolution_list_.SetSelectedIndex(-1); break;
          case kFolderForBackup: ASSERT_TRUE(CreateDirectoryA(backup_.c_str(), nullptr)); break;
          case kHeldOpenWithOldBackup:
            ASSERT_TRUE(CopyFileA(config_.c_str(), backup_.c_str(), TRUE));
            held = CreateFileA(config_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(held, INVALID_HANDLE_VALUE);
            break;
        }
        input.press_run(form);
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
        EXPECT_TRUE(IsWindow(form.hwnd())) << "the program did not go on";
        EXPECT_TRUE(shell_.calls.empty()) << "the game was started";
        form.Close();
      }
      EXPECT_EQ(boxes.Texts(), Boxes{fault.box});
      if (fault.provoke == kFolderForBackup) {
        EXPECT_TRUE(RemoveDirectoryA(backup_.c_str())) << "the folder is not there as it was";
      }
      ExpectOriginalBack(fault.what);
      RemoveFiles();
    }
  }
}

TEST_F(ConfigDrill, FileHeldOpenByAnotherProgramAtRun) {
  StandInGame holder(config_);
  ASSERT_TRUE(holder.Start(std::string(kStandInDir) + "\\UT3.exe"));
  ASSERT_TRUE(holder.WaitStarted()) << "the holder did not start";
  {
    ErrorBoxes boxes;
    TestWindows windows(Services());
    MainWindow& form = windows.main;
    Run(form);
    EXPECT_TRUE(shell_.calls.empty()) << "the game was started without a backup";
    form.Close();
    EXPECT_EQ(boxes.Texts(), Boxes{"Unable to back up " + config_ + "."});
  }
  ASSERT_TRUE(holder.Release()) << "the holder did not let go of the file";
  ExpectOriginalBack("held open at Run");
}

TEST_F(ConfigDrill, FileHeldOpenByTheGameAtClose) {
  {
    const test_support::CurrentDirectoryKept kept;
    ASSERT_TRUE(SetCurrentDirectoryA(kStandInDir));  // the game is found beside the program
    StandInGame game(config_);                       // the game Run starts holds the configuration file
    {
      ErrorBoxes boxes;
      TestWindows windows(Services(/*real_game=*/true));
      MainWindow& form = windows.main;
      Run(form);
      ASSERT_TRUE(game.WaitStarted()) << "the game was not started";
      form.Close();
      EXPECT_FALSE(IsWindow(form.hwnd())) << "the close did not go ahead";
      EXPECT_EQ(boxes.Texts(), Boxes{"Unable to restore " + config_ + "."});
    }
    EXPECT_TRUE(ReadBytes(backup_) == original_) << "the backup was lost";
    EXPECT_TRUE(game.Release()) << "the game did not let go of the file";
  }

  ErrorBoxes boxes;
  StartAndClose();
  EXPECT_EQ(boxes.Texts(), Boxes{});
  ExpectOriginalBack("held open at close, then the next close");
  // That start made no backup, but the file it replaced is the backup with the Run's values over
  // it: nothing of the player's to keep.
  EXPECT_FALSE(Exists(replaced_)) << "benchmark values kept as the player's file";
}

// A backup left by a start that never closed is put back at the next close, Run or not; the file it
// replaces may hold what the player changed since, and is kept beside it, one generation.
TEST_F(ConfigDrill, BackupFromAStartThatNeverClosed) {
  const std::string changed = original_ + "[Player.Changes]\r\nMade=Later\r\n";
  for (const bool run : {false, true}) {
    SCOPED_TRACE(run ? "with a Run" : "without a Run");
    ASSERT_TRUE(CopyFixture(kFixture, backup_));
    test_support::WriteBytes(config_, changed);
    test_support::WriteBytes(replaced_, "an older generation");
    ErrorBoxes boxes;
    {
      TestWindows windows(Services());
      MainWindow& form = windows.main;
      if (run) Run(form);
      form.Close();
    }
    EXPECT_EQ(boxes.Texts(), Boxes{});
    ExpectOriginalBack("stale backup");
    EXPECT_TRUE(ReadBytes(replaced_).find("Made=Later") != std::string::npos) << "the player's changes are lost";
    RemoveFiles();
  }
}

TEST_F(ConfigDrill, ConfigFolderMissing) {
  RemoveFiles();
  ASSERT_TRUE(RemoveDirectoryA(config_dir_.c_str()));
  ErrorBoxes boxes;
  {
    TestWindows windows(Services());
    MainWindow& form = windows.main;
    Run(form);
    EXPECT_EQ(shell_.calls.size(), 1u) << "the run goes on without the file";
    form.Close();
  }
  EXPECT_EQ(boxes.Texts(), Boxes{});
  EXPECT_FALSE(Exists(config_dir_)) << "nothing is created";
  MakeConfigDir(Documents());
}

// The current directory stands in for Documents, which is left alone.
TEST_F(ConfigDrill, DocumentsFolderUnknown) {
  const std::string stand_in_documents = TempPath() + "vantrel_drill_no_documents\\";
  const std::string config_dir = stand_in_documents + "My Games\\Unreal Tournament 3\\UTGame\\Config\\";
  const test_support::CreatedFolders folders_made(config_dir);
  const std::string config = config_dir + "UTEngine.ini";
  const test_support::RemovedAtEnd removed{config, config + ".bak"};
  ASSERT_TRUE(CopyFixture(kFixture, config));

  test_support::FakeFolders folders;
  folders.documents = std::nullopt;
  folders.current_directory = stand_in_documents.substr(0, stand_in_documents.size() - 1);
  ErrorBoxes boxes;
  {
    WindowPicks services = Services();
    services.folders = &folders;
    TestWindows windows(services);
    MainWindow& form = windows.main;
    Run(form);
    EXPECT_FALSE(ReadBytes(config) == original_) << "not written under the current directory";
    EXPECT_TRUE(ReadBytes(config_) == original_) << "the Documents folder was touched";
    form.Close();
  }
  EXPECT_EQ(boxes.Texts(), Boxes{});
  EXPECT_TRUE(ReadBytes(config) == original_);
  EXPECT_FALSE(Exists(config + ".bak"));
}

// A Documents folder whose name the ANSI code page cannot hold (here a Western one): Run writes
// there, Result opens the statistics folder there, an error names the file with its real letters,
// and the close puts the file back.
TEST_F(ConfigDrill, DocumentsFolderOutsideTheAnsiCodePage) {
  const std::string documents = "C:\\users\\\xC5\x81ukasz \xC5\xBB\xC3\xB3\xC5\x82\xC4\x87\\Dokumenty";
  DocumentsMovedTo moved(documents);
  const std::string config = MakeConfigDir(documents + "\\") + "UTEngine.ini";
  const std::string backup = config + ".bak";
  ASSERT_TRUE(CopyFixture(kFixture, config));
  ErrorBoxes boxes;
  {
    TestWindows windows(Services());
    MainWindow& form = windows.main;
    Run(form);
    ASSERT_EQ(shell_.calls.size(), 1u);
    EXPECT_NE(ReadBytes(config).find("Fullscreen=False\r\n"), std::string::npos) << "not written";
    EXPECT_TRUE(ReadBytes(backup) == original_) << "no backup of the file as it was";

    SendMessageA(form.result_button_.hwnd(), BM_CLICK, 0, 0);  // Result
    ASSERT_EQ(shell_.calls.size(), 2u);
    EXPECT_EQ(shell_.calls[1].parameters, "/e,\"" + documents + "\\My Games\\Unreal Tournament 3\\UTGame\\Stats\\\"");

    HANDLE held =
        CreateFileW(platform::win32::Utf16(config).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    Run(form);
    CloseHandle(held);
    form.Close();
  }
  EXPECT_EQ(boxes.Texts(), Boxes{"Unable to write to " + config + "."});
  EXPECT_TRUE(ReadBytes(config) == original_) << "the configuration is not as it was";
  EXPECT_FALSE(Exists(backup)) << "the backup is still there";
}

// A folder in the backup's place makes the copy fail: nothing may be written or started.
TEST_F(ConfigDrill, BackupCopyFails) {
  ASSERT_TRUE(CreateDirectoryA(backup_.c_str(), nullptr));
  ErrorBoxes boxes;
  {
    TestWindows windows(Services());
    MainWindow& form = windows.main;
    Run(form);
    EXPECT_TRUE(ReadBytes(config_) == original_) << "written without a backup";
    EXPECT_TRUE(shell_.calls.empty());
    form.Close();
  }
  EXPECT_EQ(boxes.Texts(), Boxes{"Unable to back up " + config_ + "."});
  EXPECT_TRUE(ReadBytes(config_) == original_);
}

TEST_F(ConfigDrill, TwoRunsThenClose) {
  ErrorBoxes boxes;
  {
    TestWindows windows(Services());
    MainWindow& form = windows.main;
    Run(form);
    const std::string first = ReadBytes(config_);
    form.level_detail_list_.SetSelectedIndex(4);
    form.texture_detail_list_.SetSelectedIndex(4);
    form.windowed_check_.SetChecked(false);
    Run(form);
    EXPECT_NE(ReadBytes(config_), first) << "the second run wrote the same";
    EXPECT_TRUE(ReadBytes(backup_) == original_) << "the second run replaced the backup";
    EXPECT_EQ(shell_.calls.size(), 2u);
    form.Close();
  }
  EXPECT_EQ(boxes.Texts(), Boxes{});
  ExpectOriginalBack("two runs");
}

TEST_F(ConfigDrill, RunAnsweredNoAtTheResolutionQuestion) {
  test_support::FakeScreen small(1024, 768);
  AnswerNo no;
  ErrorBoxes boxes;
  {
    WindowPicks services = Services();
    services.screen = &small;
    services.question = &no;
    TestWindows windows(services);
    MainWindow& form = windows.main;
    const LRESULT larger =
        SendMessageA(form.resolution_list_.hwnd(), CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>("1280x1024"));
    ASSERT_NE(larger, CB_ERR);
    form.resolution_list_.SetSelectedIndex(static_cast<int>(larger));
    Run(form);
    EXPECT_EQ(no.asked, 1);
    EXPECT_TRUE(shell_.calls.empty());
    EXPECT_FALSE(ReadBytes(config_) == original_) << "the configuration stays written until the close";
    form.Close();
  }
  EXPECT_EQ(boxes.Texts(), Boxes{});
  ExpectOriginalBack("run answered No");
}

}  // namespace
}  // namespace vantrel::drills
