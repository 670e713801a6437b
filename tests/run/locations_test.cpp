/*
 * Checks that the configuration, statistics and backup paths are each the Documents folder plus a
 * fixed tail, and that the folder is asked for again on every call, using a FakeFolders that
 * answers and records the queries.
 */
#include <gtest/gtest.h>

#include "tests/support/fakes.h"
#include "run/locations.h"

namespace vantrel::run {
namespace {

TEST(Locations, BuiltUnderTheDocumentsFolder) {
  struct Case {
    std::optional<std::string> documents;
    // Must end in exactly one backslash, because the loop joins "My Games\\..." straight onto it.
    std::string expected_documents;
  };
  const Case cases[] = {
      {"C:\\Users\\Player\\Documents", "C:\\Users\\Player\\Documents\\"},
      {"C:\\Users\\Player\\Documents\\", "C:\\Users\\Player\\Documents\\"},  // no second backslash
      {"D:\\", "D:\\"},
      {std::nullopt, "C:\\Games\\UT3\\Binaries\\"},  // the folder can't be found: current directory
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    test_support::FakeFolders folders;
    folders.documents = cases[i].documents;
    const std::string docs = cases[i].expected_documents;
    EXPECT_EQ(GetSpecialFolderPath(folders, platform::kCsidlPersonal), docs) << "case " << i;
    EXPECT_EQ(ConfigDir(folders), docs + "My Games\\Unreal Tournament 3\\UTGame\\Config\\") << "case " << i;
    EXPECT_EQ(StatsDir(folders), docs + "My Games\\Unreal Tournament 3\\UTGame\\Stats\\") << "case " << i;
    EXPECT_EQ(ConfigFile(folders), docs + "My Games\\Unreal Tournament 3\\UTGame\\Config\\UTEngine.ini")
        << "case " << i;
    EXPECT_EQ(BackupFile(folders), docs + "My Games\\Unreal Tournament 3\\UTGame\\Config\\UTEngine.ini.bak")
        << "case " << i;
  }
}

TEST(Locations, AskForTheDocumentsFolderAtEveryUse) {
  test_support::FakeFolders folders;
  // The path is dropped: this call only has to leave its query in asked before the folder changes.
  ConfigDir(folders);
  folders.documents = "E:\\Elsewhere";
  EXPECT_EQ(StatsDir(folders), "E:\\Elsewhere\\My Games\\Unreal Tournament 3\\UTGame\\Stats\\");
  // One entry per call; a remembered folder would leave a single entry and the old path above.
  EXPECT_EQ(folders.asked, (std::vector<int>{platform::kCsidlPersonal, platform::kCsidlPersonal}));
}

}  // namespace
}  // namespace vantrel::run
