// The statistics folder read through the Win32 chart folder, on real files under Wine.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_chart_folder.h"
#include "tests/support/files.h"
#include "tests/support/system_words.h"

namespace vantrel::platform::win32 {
namespace {

using test_support::ReadBytes;
using test_support::WriteBytes;

// Exercises folder listing and file reading against real files in a temporary folder. Names with
// non-ASCII letters are written as UTF-8 here and go through the wide Win32 calls, so WriteWide
// creates such files and records their names for the destructor to delete. ReadAll opens one file
// through the class under test and joins its content, which the tests compare byte for byte with
// what they wrote.
class Win32ChartFolderTest : public ::testing::Test {
 protected:
  // The body runs before temp_ is destroyed, so its path still works and the folder is already rid
  // of these entries. Where a test made no "sub", RemoveDirectoryA just fails and the result is
  // ignored.
  ~Win32ChartFolderTest() override {
    for (const std::string& name : wide_names_) DeleteFileW(Utf16(temp_.File(name)).c_str());
    RemoveDirectoryA(temp_.File("sub").c_str());
  }
  // A file whose name the ANSI functions cannot spell; removed by the test itself.
  void WriteWide(const std::string& name, const std::string& bytes) {
    HANDLE file = CreateFileW(Utf16(temp_.File(name)).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    wide_names_.push_back(name);
  }
  std::string ReadAll(const std::string& folder, const std::string& name) {
    // The opened file is a temporary that lives until ReadWhole has returned, so its handle does
    // not outlast the call.
    return ReadWhole(*folder_.Open(folder, name));
  }

  test_support::TempFolder temp_;
  Win32ChartFolder folder_;
  std::vector<std::string> wide_names_;
};

TEST_F(Win32ChartFolderTest, ListsTheFilesOnlyWithOrWithoutTheTrailingBackslash) {
  WriteBytes(temp_.File("DM-Deck-FPS-PC.log"), "x");
  WriteBytes(temp_.File("notes.txt"), "y");
  CreateDirectoryA(temp_.File("sub").c_str(), nullptr);
  WriteWide("DM-Caf\xc3\xa9-FPS-PC.log", "z");
  for (const std::string& path : {temp_.path(), temp_.path() + "\\"}) {
    auto names = folder_.ListFiles(path);
    ASSERT_TRUE(names) << path;
    // Sorted by byte value, so the check does not depend on enumeration order: "DM-C" comes before
    // "DM-D", and lower-case "notes.txt" last.
    std::sort(names->begin(), names->end());
    EXPECT_EQ(*names, (std::vector<std::string>{"DM-Caf\xc3\xa9-FPS-PC.log", "DM-Deck-FPS-PC.log", "notes.txt"}));
  }
}

TEST_F(Win32ChartFolderTest, AFolderThatDoesNotExistIsNoListAndAnEmptyOneAnEmptyList) {
  EXPECT_FALSE(folder_.ListFiles(temp_.File("missing") + "\\"));
  WriteBytes(temp_.File("a file"), "x");
  EXPECT_FALSE(folder_.ListFiles(temp_.File("a file")));  // a file is no folder
  CreateDirectoryA(temp_.File("sub").c_str(), nullptr);
  const auto names = folder_.ListFiles(temp_.File("sub"));
  ASSERT_TRUE(names);
  EXPECT_TRUE(names->empty());
}

TEST_F(Win32ChartFolderTest, ReadsTheBytesUnchangedWhileTheGameHoldsTheFileOpenForWriting) {
  // The explicit length, 17 letters and spaces plus 5 further bytes, keeps what follows the
  // embedded zero.
  const std::string bytes = std::string("Dumping FPS chart\r\n\0\xff\n", 22);
  WriteBytes(temp_.File("DM-Deck-FPS-PC.log"), bytes);
  // As the game holds its log: writing, sharing reads and writes.
  HANDLE game = CreateFileA(temp_.File("DM-Deck-FPS-PC.log").c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(game, INVALID_HANDLE_VALUE);
  // The open succeeds only if it shares writing too, since the game's handle already has write
  // access.
  EXPECT_EQ(ReadAll(temp_.path(), "DM-Deck-FPS-PC.log"), bytes);
  CloseHandle(game);
  EXPECT_EQ(ReadBytes(temp_.File("DM-Deck-FPS-PC.log")), bytes);

  // Larger than a piece: the pieces join to the whole.
  std::string large;
  // Numbered lines make each piece differ, so a lost, repeated or swapped piece shows in the
  // comparison.
  for (int i = 0; large.size() < 300000; ++i) large += "Bucket: " + std::to_string(i) + "\r\n";
  WriteBytes(temp_.File("DM-Large-FPS-PC.log"), large);
  EXPECT_EQ(ReadAll(temp_.path(), "DM-Large-FPS-PC.log"), large);

  WriteWide("DM-Caf\xc3\xa9-FPS-PC.log", "wide");
  EXPECT_EQ(ReadAll(temp_.path() + "\\", "DM-Caf\xc3\xa9-FPS-PC.log"), "wide");
}

TEST_F(Win32ChartFolderTest, AFileThatCannotBeOpenedIsAnErrorNamingItAndWhy) {
  WriteBytes(temp_.File("locked-FPS-PC.log"), "x");
  HANDLE exclusive =
      CreateFileA(temp_.File("locked-FPS-PC.log").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(exclusive, INVALID_HANDLE_VALUE);
  // The system's reason follows the name: the one of the failure, not of a later call.
  const struct {
    const char* name;
    DWORD reason;
  } cases[] = {{"locked-FPS-PC.log", ERROR_SHARING_VIOLATION}, {"missing-FPS-PC.log", ERROR_FILE_NOT_FOUND}};
  for (const auto& c : cases) {
    try {
      folder_.Open(temp_.path(), c.name);
      ADD_FAILURE() << c.name << " was read";
    } catch (const platform::Error& error) {
      EXPECT_EQ(std::string(error.what()),
                "Unable to open " + temp_.File(c.name) + ". " + test_support::SystemWords(c.reason))
          << c.name;
    }
  }
  CloseHandle(exclusive);
}

}  // namespace
}  // namespace vantrel::platform::win32
