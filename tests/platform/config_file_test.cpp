// The backup, the writes and the restore on a real configuration file in the prefix's Documents
// folder, through the real profile functions.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "platform/win32/win32_platform.h"
#include "run/engine_config.h"
#include "run/locations.h"
#include "run/presets.h"
#include "run/run_command.h"
#include "tests/support/files.h"
#include "text/ascii.h"

namespace vantrel::platform {
namespace {

// The Run's own code, on the real platform.
using namespace run;

using platform::win32::Win32FileSystem;
using platform::win32::Win32Folders;
using platform::win32::Win32Profile;
using test_support::CrlfLines;
using test_support::ReadBytes;
using test_support::WriteBytes;

constexpr const char* kFixture = VANTREL_FIXTURE_INI;

// One of the small configuration files beside the full one, each made for one case.
std::string Fixture(const char* name) { return std::string(VANTREL_FIXTURE_DIR) + "\\" + name; }

// Section -> key -> value, the last write of each key winning, as the file must end up.
using Expected = std::map<std::string, std::map<std::string, std::string>>;

// What the road example writes: level detail "3", texture detail "2", windowed, no D3D10. Built
// from the run's own tables: the tables' contents are checked natively; here the files are.
BenchmarkSelections RoadExample() {
  BenchmarkSelections selections;
  selections.level_detail = 2;
  selections.texture_detail = 1;
  selections.windowed = true;
  selections.d3d10 = false;
  return selections;
}

std::vector<std::pair<std::string, KeyValue>> WriteOrder(const BenchmarkSelections& selections) {
  std::vector<std::pair<std::string, KeyValue>> writes = {
      {"Engine.GameEngine", {"bSmoothFrameRate", "False"}},
      {"Engine.GameEngine", {"MinSmoothedFrameRate", "1"}},
      {"Engine.GameEngine", {"MaxSmoothedFrameRate", "999"}},
      {"Engine.GameEngine", {"bClearAnimSetLinkupCachesOnLoadMap", "True"}},
  };
  // Only a preset's choice writes its table; "none selected" (-1) writes none.
  if (selections.level_detail >= 0) {
    for (const auto& kv : DetailWrites(selections.level_detail)) writes.push_back({"SystemSettings", kv});
  }
  if (selections.texture_detail >= 0) {
    for (const auto& kv : TextureWrites(selections.texture_detail)) writes.push_back({"SystemSettings", kv});
  }
  writes.push_back({"SystemSettings", {"Fullscreen", selections.windowed ? "False" : "True"}});
  writes.push_back({"SystemSettings", {"AllowD3D10", selections.d3d10 ? "True" : "False"}});
  return writes;
}

Expected ExpectedValues(const BenchmarkSelections& selections) {
  Expected expected;
  for (const auto& [section, kv] : WriteOrder(selections)) expected[section][kv.first] = kv.second;
  return expected;
}

std::string SectionOf(const std::string& line) {
  return line.size() >= 2 && line.front() == '[' && line.back() == ']' ? line.substr(1, line.size() - 2)
                                                                       : std::string();
}

std::string KeyOf(const std::string& line) {
  const size_t equals = line.find('=');
  return equals == std::string::npos ? std::string() : line.substr(0, equals);
}

// Compares the file after a run with the file before it, line by line. A line of a written key
// (section and key matched without regard to case) must hold the expected value, under the user's
// own spelling of the key; every other line must be unchanged. Wine's profile writer (8.0) drops
// the blank lines of a file it rewrites, every one of them; real Windows keeps them. That is the
// one difference allowed, and it is counted.
struct Comparison {
  std::vector<std::string> faults;
  int wine_dropped_blank_lines = 0;
  std::map<std::string, std::map<std::string, int>> seen;  // section -> written key -> lines
};

Comparison CompareAfterRun(const std::vector<std::string>& before, const std::vector<std::string>& after,
                           const Expected& expected) {
  struct Written {
    std::string section, key, value;  // as `expected` spells them
  };
  std::map<std::pair<std::string, std::string>, Written> written;
  for (const auto& [section, keys] : expected) {
    for (const auto& [key, value] : keys) written[{text::Lower(section), text::Lower(key)}] = {section, key, value};
  }
  Comparison result;
  std::string section;
  size_t j = 0;
  for (size_t i = 0; i < before.size(); ++i) {
    const std::string& old_line = before[i];
    if (old_line.empty() && (j >= after.size() || !after[j].empty())) {
      ++result.wine_dropped_blank_lines;  // Wine only; see above
      continue;
    }
    if (j >= after.size()) {
      result.faults.push_back("line " + std::to_string(i + 1) + " missing: " + old_line);
      break;
    }
    const std::string& new_line = after[j++];
    if (!SectionOf(old_line).empty()) section = SectionOf(old_line);
    const std::string key = KeyOf(old_line);
    const auto write = written.find({text::Lower(section), text::Lower(key)});
    if (write != written.end() && !key.empty()) {
      ++result.seen[write->second.section][write->second.key];
      const std::string want = key + "=" + write->second.value;
      if (new_line != want) {
        result.faults.push_back("line " + std::to_string(i + 1) + ": [" + section + "] " + new_line + ", want " + want);
      }
    } else if (new_line != old_line) {
      result.faults.push_back("line " + std::to_string(i + 1) + " changed: " + old_line + " -> " + new_line);
    }
  }
  for (; j < after.size(); ++j) result.faults.push_back("line added: " + after[j]);
  return result;
}

class RealConfigFile : public ::testing::Test {
 protected:
  Win32FileSystem files_;
  Win32Profile profile_;
  Win32Folders folders_;
  const std::string config_ = ConfigFile(folders_);
  const std::string backup_ = BackupFile(folders_);
  test_support::CreatedFolders folders_made_{ConfigDir(folders_)};
  const std::string original_ = ReadBytes(kFixture);

  void SetUp() override {
    ASSERT_FALSE(original_.empty()) << "fixture not readable: " << kFixture;
    RemoveGameFiles();
  }
  void TearDown() override { RemoveGameFiles(); }

  void RemoveGameFiles() { test_support::RemovePaths({config_, backup_}); }

  void BackupAndWrite(const BenchmarkSelections& selections) {
    run::BackupAndWrite(selections, ConfigEnvironment{files_, profile_, folders_}, record_);
  }

  run::BackupRecord record_;
};

TEST_F(RealConfigFile, RunWritesOnlyItsKeysAndRestoreGivesTheOriginalBack) {
  WriteBytes(config_, original_);

  const BenchmarkSelections selections = RoadExample();
  BackupAndWrite(selections);
  EXPECT_TRUE(ReadBytes(backup_) == original_) << "backup is not byte-identical";

  const Expected expected = ExpectedValues(selections);
  Comparison comparison = CompareAfterRun(CrlfLines(original_), CrlfLines(ReadBytes(config_)), expected);
  for (const auto& fault : comparison.faults) ADD_FAILURE() << fault;
  if (comparison.wine_dropped_blank_lines > 0) {
    std::printf("Wine dropped %d blank lines (real Windows keeps them)\n", comparison.wine_dropped_blank_lines);
  }
  // Every written key sits once in its own section; the same names in [SystemSettingsEditor]
  // kept their values (the line comparison above checks that).
  for (const auto& [section, keys] : expected) {
    for (const auto& [key, value] : keys) {
      EXPECT_EQ(comparison.seen[section][key], 1) << "[" << section << "] " << key;
    }
  }

  // A second run, other values: the first backup stays.
  BenchmarkSelections second;
  second.level_detail = 0;
  second.texture_detail = 4;
  second.windowed = false;
  second.d3d10 = true;
  BackupAndWrite(second);
  EXPECT_TRUE(ReadBytes(backup_) == original_);
  EXPECT_NE(ReadBytes(config_).find("Fullscreen=True\r\n"), std::string::npos);

  Restore(files_, folders_, record_);
  EXPECT_TRUE(ReadBytes(config_) == original_) << "restore is not byte-for-byte";
  EXPECT_FALSE(files_.Exists(backup_));
}

// Every key this run writes is there, spelled in lower case: each is rewritten in place, in its own
// section, and no section of the program's spelling is added.
TEST_F(RealConfigFile, LowerCaseSectionAndKeyAreUpdatedInPlace) {
  const std::string before = ReadBytes(Fixture("UTEngine_lower_case.ini"));
  ASSERT_FALSE(before.empty());
  WriteBytes(config_, before);
  BenchmarkSelections selections;  // no preset: only the engine keys, Fullscreen and AllowD3D10
  selections.level_detail = -1;
  selections.texture_detail = -1;
  BackupAndWrite(selections);

  const Expected expected = ExpectedValues(selections);
  Comparison comparison = CompareAfterRun(CrlfLines(before), CrlfLines(ReadBytes(config_)), expected);
  for (const auto& fault : comparison.faults) ADD_FAILURE() << fault;
  for (const auto& [section, keys] : expected) {
    for (const auto& [key, value] : keys) {
      EXPECT_EQ(comparison.seen[section][key], 1) << "[" << section << "] " << key;
    }
  }
}

// The engine section is there, [SystemSettings] is not, but [SystemSettingsEditor] is: the
// settings go into a new [SystemSettings] at the end, and the rest of the file stays as it was.
TEST_F(RealConfigFile, FileWithoutTheSectionGainsItAtTheEnd) {
  const std::string before = ReadBytes(Fixture("UTEngine_no_system_settings.ini"));
  ASSERT_FALSE(before.empty());
  WriteBytes(config_, before);
  const BenchmarkSelections selections = RoadExample();
  BackupAndWrite(selections);

  const auto lines = CrlfLines(ReadBytes(config_));
  size_t header = 0;
  while (header < lines.size() && lines[header] != "[SystemSettings]") ++header;
  ASSERT_LT(header, lines.size()) << "no [SystemSettings] header";
  for (size_t i = header + 1; i < lines.size(); ++i) EXPECT_FALSE(SectionOf(lines[i]).size()) << lines[i];

  // The section's keys follow in the order of their first write, each with its last value.
  std::vector<std::string> want;
  std::set<std::string> listed;
  const Expected expected = ExpectedValues(selections);
  for (const auto& [section, kv] : WriteOrder(selections)) {
    if (section == "SystemSettings" && listed.insert(kv.first).second) {
      want.push_back(kv.first + "=" + expected.at(section).at(kv.first));
    }
  }
  const std::vector<std::string> got(lines.begin() + header + 1, lines.end());
  EXPECT_EQ(got, want);

  // Before it, the old file with only the engine keys written (a blank line may separate the two).
  std::vector<std::string> head(lines.begin(), lines.begin() + header);
  while (!head.empty() && head.back().empty()) head.pop_back();
  Expected engine_only = {{"Engine.GameEngine", expected.at("Engine.GameEngine")}};
  const Comparison comparison = CompareAfterRun(CrlfLines(before), head, engine_only);
  for (const auto& fault : comparison.faults) ADD_FAILURE() << fault;
}

// The profile function is the wide one; a file without a byte-order mark must stay in the ANSI code
// page all the same: the player's letters above 127 keep their single bytes, no mark is added, and
// only the written lines change (besides the blank lines Wine drops, counted as above).
TEST_F(RealConfigFile, FileInTheAnsiCodePageStaysSo) {
  const std::string ansi = ReadBytes(VANTREL_ANSI_FIXTURE_INI);
  ASSERT_NE(ansi.find("Name=J\xE9r\xF4me\r\n"), std::string::npos) << "fixture not readable or not ANSI";
  WriteBytes(config_, ansi);
  BenchmarkSelections selections;  // the engine keys, Fullscreen and AllowD3D10: all in the file
  selections.level_detail = -1;
  selections.texture_detail = -1;
  BackupAndWrite(selections);

  const std::string after = ReadBytes(config_);
  EXPECT_NE(after.rfind("\xEF\xBB\xBF", 0), 0u) << "a UTF-8 mark was added";
  EXPECT_NE(after.rfind("\xFF\xFE", 0), 0u) << "the file was turned into UTF-16";
  const Comparison comparison = CompareAfterRun(CrlfLines(ansi), CrlfLines(after), ExpectedValues(selections));
  for (const auto& fault : comparison.faults) ADD_FAILURE() << fault;

  Restore(files_, folders_, record_);
  EXPECT_TRUE(ReadBytes(config_) == ansi) << "restore is not byte-for-byte";
}

// A configuration file made read-only after the run is restored all the same; the backup, a copy
// of the original, brings the original attributes back.
TEST_F(RealConfigFile, ReadOnlyFileIsRestoredWithTheOriginalAttributes) {
  WriteBytes(config_, original_);
  BackupAndWrite(RoadExample());
  test_support::SetReadOnly(config_, true);

  Restore(files_, folders_, record_);
  EXPECT_TRUE(ReadBytes(config_) == original_);
  EXPECT_FALSE(files_.Exists(backup_));
  EXPECT_FALSE(GetFileAttributesA(config_.c_str()) & FILE_ATTRIBUTE_READONLY);
}

TEST_F(RealConfigFile, WriteThatFailsStopsTheRunAndKeepsTheBackup) {
  WriteBytes(config_, original_);
  WriteBytes(backup_, original_);  // left by an earlier run; a locked file can't be copied either
  // Held open without sharing by another program, the file can't be written. (Read-only would do
  // on Windows, but Wine run as root writes a read-only file anyway.)
  HANDLE held = CreateFileA(config_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  try {
    BackupAndWrite(RoadExample());
    ADD_FAILURE() << "the write into a locked file passed";
  } catch (const platform::Error& error) {
    EXPECT_EQ(std::string(error.what()), "Unable to write to " + config_);
  }
  CloseHandle(held);
  EXPECT_TRUE(ReadBytes(backup_) == original_);
  EXPECT_TRUE(ReadBytes(config_) == original_);
}

// A fake for everything a launch needs beyond the files: nothing may be started here.
struct NoLaunch : platform::GameFileDialog, platform::Question, platform::Screen, platform::Shell {
  int launches = 0;
  std::string Execute() override { return "UT3.exe"; }
  bool AskYesNo(const std::string&) override { return true; }
  platform::ScreenSize PrimarySize() override { return {1920, 1200}; }
  bool Execute(const std::string&, const std::string&, const std::string&, int) override {
    ++launches;
    return true;
  }
};

TEST_F(RealConfigFile, FailedBackupWritesNothingAndStartsNothing) {
  WriteBytes(config_, original_);
  // A folder in the backup's place makes the copy fail for another reason than an existing backup.
  ASSERT_TRUE(CreateDirectoryA(backup_.c_str(), nullptr));

  NoLaunch fakes;
  const RunEnvironment env{files_, profile_, folders_, fakes, fakes, fakes, fakes, record_};
  try {
    RunCommand(RoadExample(), env);
    ADD_FAILURE() << "the run went on without a backup";
  } catch (const platform::Error& error) {
    EXPECT_EQ(std::string(error.what()), "Unable to back up " + config_);
  }
  EXPECT_TRUE(ReadBytes(config_) == original_);
  EXPECT_EQ(fakes.launches, 0);
}

}  // namespace
}  // namespace vantrel::platform
