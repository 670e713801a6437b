// An error that escapes every handler ends the program, but the user's configuration file comes
// back on the way out. A program of its own (escaping_error) makes a Run's backup and writes, then
// fails in each way a fault of ours could.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/drills/drill_helpers.h"

namespace vantrel::drills {
namespace {

constexpr const char* kFixture = VANTREL_FIXTURE_INI;
constexpr const char* kEscapingError = VANTREL_ESCAPING_ERROR;

// Wine answers a crash with a dialog that waits for a click; here the crash is the point. The
// setting is Wine's own and is put back as it was.
class WineCrashDialogOff {
 public:
  WineCrashDialogOff() {
    RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Wine\\WineDbg", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                    &key_, nullptr);
    DWORD size = sizeof old_;
    had_value_ = RegQueryValueExA(key_, kName, nullptr, nullptr, reinterpret_cast<BYTE*>(&old_), &size) == 0;
    const DWORD off = 0;
    RegSetValueExA(key_, kName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&off), sizeof off);
  }
  ~WineCrashDialogOff() {
    if (had_value_) {
      RegSetValueExA(key_, kName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&old_), sizeof old_);
    } else {
      RegDeleteValueA(key_, kName);
    }
    RegCloseKey(key_);
  }
  WineCrashDialogOff(const WineCrashDialogOff&) = delete;
  WineCrashDialogOff& operator=(const WineCrashDialogOff&) = delete;

 private:
  static constexpr const char* kName = "ShowCrashDialog";
  HKEY key_ = nullptr;
  DWORD old_ = 0;
  bool had_value_ = false;
};

// Starts the program and returns its exit code once it has ended; STILL_ACTIVE when it did not
// end within two minutes (it is then ended here).
DWORD RunToTheEnd(const std::string& how) {
  std::string command = "\"" + std::string(kEscapingError) + "\" " + how;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!CreateProcessA(kEscapingError, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &info)) {
    return 0;
  }
  CloseHandle(info.hThread);
  DWORD code = STILL_ACTIVE;
  if (WaitForSingleObject(info.hProcess, 120000) == WAIT_OBJECT_0) GetExitCodeProcess(info.hProcess, &code);
  else TerminateProcess(info.hProcess, 1);
  CloseHandle(info.hProcess);
  return code;
}

TEST(LastResort, TheConfigurationComesBackWhenAnErrorEscapes) {
  const std::string original = ReadBytes(kFixture);
  ASSERT_FALSE(original.empty()) << "fixture not readable: " << kFixture;
  const std::string config = MakeConfigDir(Documents()) + "UTEngine.ini";
  const std::string backup = config + ".bak";
  const struct {
    const char* how;
    DWORD exit_code;  // 2 would mean that the program found no Run's state to restore
  } kWays[] = {
      {"uncaught", 3},          // std::terminate, whose runtime handler aborts
      {"window-procedure", 3},  // thrown into the system's frames: std::terminate as well
      {"crash", static_cast<DWORD>(EXCEPTION_ACCESS_VIOLATION)},  // the system ends the program
  };
  WineCrashDialogOff no_dialog;
  for (const auto& way : kWays) {
    SCOPED_TRACE(way.how);
    DeleteFileA(backup.c_str());
    ASSERT_TRUE(CopyFixture(kFixture, config));
    EXPECT_EQ(RunToTheEnd(way.how), way.exit_code);
    EXPECT_TRUE(ReadBytes(config) == original) << "the configuration is not as it was";
    EXPECT_FALSE(Exists(backup)) << "the backup is still there";
  }
  DeleteFileA(config.c_str());
  DeleteFileA(backup.c_str());
}

}  // namespace
}  // namespace vantrel::drills
