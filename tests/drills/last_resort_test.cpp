// An error that escapes every handler ends the program, but the user's configuration file comes
// back on the way out. A program of its own (escaping_error) makes a Run's backup and writes, then
// fails in each way a fault of ours could.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/drills/drill_helpers.h"
#include "tests/support/scoped_changes.h"

namespace vantrel::drills {
namespace {

constexpr const char* kFixture = VANTREL_FIXTURE_INI;
constexpr const char* kEscapingError = VANTREL_ESCAPING_ERROR;

// Starts the program and returns its exit code once it has ended; STILL_ACTIVE when it did not
// end within two minutes (it is then ended here).
DWORD RunToTheEnd(const std::string& how) {
  std::string command = "\"" + std::string(kEscapingError) + "\" " + how;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!CreateProcessA(kEscapingError, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
    return 0;
  }
  CloseHandle(info.hThread);
  DWORD code = STILL_ACTIVE;
  if (WaitForSingleObject(info.hProcess, 120000) == WAIT_OBJECT_0)
    GetExitCodeProcess(info.hProcess, &code);
  else
    TerminateProcess(info.hProcess, 1);
  CloseHandle(info.hProcess);
  return code;
}

TEST(LastResort, TheConfigurationComesBackWhenAnErrorEscapes) {
  const std::string original = ReadBytes(kFixture);
  ASSERT_FALSE(original.empty()) << "fixture not readable: " << kFixture;
  const std::string config = MakeConfigDir(Documents()) + "UTEngine.ini";
  const std::string backup = config + ".bak";
  const test_support::RemovedAtEnd removed{config, backup};
  const struct {
    const char* how;
    DWORD exit_code;  // 2 would mean that the program found no Run's state to restore
  } kWays[] = {
      {"uncaught", 3},          // std::terminate, whose runtime handler aborts
      {"window-procedure", 3},  // thrown into the system's frames: std::terminate as well
      {"crash", static_cast<DWORD>(EXCEPTION_ACCESS_VIOLATION)},  // the system ends the program
  };
  // Wine answers a crash with a dialog that waits for a click; here the crash is the point.
  const test_support::UserRegistryValue no_dialog("Software\\Wine\\WineDbg", "ShowCrashDialog", DWORD{0});
  for (const auto& way : kWays) {
    SCOPED_TRACE(way.how);
    DeleteFileA(backup.c_str());
    ASSERT_TRUE(CopyFixture(kFixture, config));
    EXPECT_EQ(RunToTheEnd(way.how), way.exit_code);
    EXPECT_TRUE(ReadBytes(config) == original) << "the configuration is not as it was";
    EXPECT_FALSE(Exists(backup)) << "the backup is still there";
  }
}

}  // namespace
}  // namespace vantrel::drills
