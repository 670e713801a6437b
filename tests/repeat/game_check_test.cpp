// Only the game is started: a hand-edited journal's "game path" that names another program, a
// file that is not there, or a bare name (looked up along the search path) is refused.
#include <gtest/gtest.h>

#include "repeat/game_check.h"
#include "tests/support/fakes.h"

namespace vantrel::repeat {
namespace {

TEST(WhyNotTheGame, OnlyAnExistingFileNamedAsTheGameGivenInFull) {
  test_support::CallLog log;
  test_support::FakeFileSystem disk{log};
  disk.files = {"C:\\Games\\UT3\\Binaries\\UT3.exe", "C:\\Games\\UT3\\Binaries\\ut3.EXE", "C:\\Tools\\evil.exe",
                "C:\\windows\\system32\\notepad.exe", "\\\\server\\games\\UT3.exe"};
  const struct {
    const char* path;
    const char* why;
  } kCases[] = {
      {"C:\\Games\\UT3\\Binaries\\UT3.exe", ""},
      {"C:\\Games\\UT3\\Binaries\\ut3.EXE", ""},
      {"\\\\server\\games\\UT3.exe", ""},
      {"C:\\windows\\system32\\notepad.exe", "C:\\windows\\system32\\notepad.exe is not UT3.exe"},
      {"C:\\Tools\\evil.exe", "C:\\Tools\\evil.exe is not UT3.exe"},
      {"C:\\Tools\\UT3.exe.lnk", "C:\\Tools\\UT3.exe.lnk is not UT3.exe"},
      {"C:\\Tools\\UT3.exe", "C:\\Tools\\UT3.exe does not exist"},
      {"UT3.exe", "UT3.exe is not a full path"},
      {"Binaries\\UT3.exe", "Binaries\\UT3.exe is not a full path"},
  };
  for (const auto& c : kCases) EXPECT_EQ(WhyNotTheGame(c.path, disk), c.why) << c.path;
}

}  // namespace
}  // namespace vantrel::repeat
