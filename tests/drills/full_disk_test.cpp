// Fault drills on a full disk: the main window in-process under Wine, with the real file system and
// profile functions, while the configuration folder is a file system of 64 KiB (full_disk.sh mounts
// it). Whatever does not fit, the game is never started with a cut file, every failure is told, and
// once the program has closed the user's file is byte for byte what it was.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_window.h"
#include "platform/error.h"
#include "platform/win32/win32_export_file.h"
#include "tests/drills/drill_helpers.h"
#include "tests/support/common_controls.h"
#include "tests/support/fakes.h"
#include "tests/support/test_windows.h"

namespace vantrel::drills {
namespace {

using Boxes = std::vector<std::string>;

constexpr const char* kFixture = VANTREL_FIXTURE_INI;
constexpr const char* kNoSystemSettingsFixture = VANTREL_NO_SYSTEM_SETTINGS_INI;

// The file grown to `size` bytes with a section of the player's own at its end.
std::string Padded(std::string bytes, std::size_t size) {
  bytes += "[Player.Notes]\r\n";
  for (int line = 0; bytes.size() + 2 * 64 < size; ++line) {
    const std::string key = "Note" + std::to_string(line) + "=";
    bytes += key + std::string(64 - key.size() - 2, 'n') + "\r\n";
  }
  const std::string last = "Rest=";
  bytes += last + std::string(size - bytes.size() - last.size() - 2, 'r') + "\r\n";
  return bytes;
}

class FullDiskDrill : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test_support::RegisterCommonControls(); }

  void SetUp() override {
    ULARGE_INTEGER total{};
    ASSERT_TRUE(GetDiskFreeSpaceExA(config_dir_.c_str(), nullptr, &total, nullptr));
    if (total.QuadPart > 64 * 1024) GTEST_SKIP() << "the configuration folder is not on a small file system";
    RemoveFiles();
  }
  void TearDown() override { RemoveFiles(); }

  void RemoveFiles() { test_support::RemovePaths({config_, backup_, backup_ + ".partial", config_ + ".replaced"}); }

  // Run, then close; what the boxes said.
  Boxes RunAndClose(const std::string& original) {
    test_support::WriteBytes(config_, original);
    EXPECT_EQ(test_support::ReadBytes(config_), original) << "the file did not fit to begin with";
    test_support::ErrorBoxes boxes;
    {
      test_support::WindowPicks services;
      services.screen = &screen_;
      services.shell = &shell_;
      services.game_dialog = &dialog_;
      test_support::TestWindows windows(services);
      app::MainWindow& form = windows.main;
      SendMessageA(form.run_button_.hwnd(), BM_CLICK, 0, 0);
      EXPECT_TRUE(shell_.calls.empty()) << "the game was started";
      EXPECT_FALSE(Exists(backup_ + ".partial")) << "a partial backup was left";
      form.Close();
    }
    return boxes.Texts();
  }

  const std::string config_dir_ = MakeConfigDir(Documents());
  const std::string config_ = config_dir_ + "UTEngine.ini";
  const std::string backup_ = config_ + ".bak";
  test_support::CallLog call_log_;
  test_support::FakeScreen screen_{1920, 1200};
  test_support::FakeShell shell_{call_log_};
  test_support::FakeGameDialog dialog_{call_log_};
};

// 40,069 bytes take 10 of the 16 pages: the backup can't fit, so nothing may be written.
TEST_F(FullDiskDrill, BackupThatDoesNotFit) {
  const std::string original = Padded(ReadBytes(kFixture), 40069);
  EXPECT_EQ(RunAndClose(original), Boxes{"Unable to back up " + config_ + "."});
  EXPECT_TRUE(ReadBytes(config_) == original) << "the configuration is not as it was";
  EXPECT_FALSE(Exists(backup_)) << "a backup was left";
}

// 32,616 bytes and their backup fill the 16 pages: the writes, which add a section, can't fit, and
// the file on disk ends cut although every write reported success.
TEST_F(FullDiskDrill, WritesThatDoNotFit) {
  const std::string original = Padded(ReadBytes(kNoSystemSettingsFixture), 32616);
  EXPECT_EQ(RunAndClose(original), Boxes{"Unable to write to " + config_ + "."});
  EXPECT_TRUE(ReadBytes(config_) == original) << "the configuration is not as it was";
  EXPECT_FALSE(Exists(backup_)) << "the backup is still there";
}

// A saved report or picture over the player's older one, when the new file does not fit: too big for
// the disk at all, or small enough alone but not beside the file it is to replace until the rename.
// The save is refused with the file's name, the older file stays as it was, and nothing is left
// beside it.
TEST_F(FullDiskDrill, SavedFileThatDoesNotFit) {
  struct Case {
    std::size_t old_size, new_size;
  };
  const Case cases[] = {{8000, 100000}, {36000, 36000}};
  const std::string path = config_dir_ + "report.html";
  for (const Case& c : cases) {
    SCOPED_TRACE("old " + std::to_string(c.old_size) + " bytes, new " + std::to_string(c.new_size));
    test_support::RemovePaths({path, path + ".partial"});
    const std::string old_bytes(c.old_size, 'o');
    test_support::WriteBytes(path, old_bytes);
    ASSERT_EQ(ReadBytes(path), old_bytes) << "the older file did not fit to begin with";
    platform::win32::Win32FileWriter writer;
    try {
      writer.WriteAll(path, std::string(c.new_size, 'n'));
      ADD_FAILURE() << "the save was reported as done";
    } catch (const platform::Error& e) {
      EXPECT_EQ(std::string(e.what()).rfind("Unable to write " + path, 0), 0u) << e.what();
    }
    EXPECT_TRUE(ReadBytes(path) == old_bytes) << "the older file is not as it was";
    EXPECT_FALSE(Exists(path + ".partial")) << "the partial file was left";
  }
  test_support::RemovePaths({path, path + ".partial"});
}

}  // namespace
}  // namespace vantrel::drills
