// The run journal on real files: the Win32 appending file and clock, a Run whose journal cannot be
// written, and two programs appending at once.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/win32/win32_platform.h"
#include "platform/win32/wide_text.h"
#include "platform/error.h"
#include "results/journal_reader.h"
#include "results/run_join.h"
#include "run/locations.h"
#include "run/run_command.h"
#include "tests/support/fakes.h"
#include "tests/support/files.h"

namespace vantrel::platform {
namespace {

// The Run's own code, on the real platform.
using namespace run;

using test_support::ReadBytes;
using test_support::WriteBytes;

// Removes a folder with everything in it.
void RemoveTree(const std::wstring& folder) {
  // Clears a folder depth first, because RemoveDirectoryW takes only an empty one. A folder that
  // isn't there is harmless: the search fails, the removal fails, and neither result is checked.
  // OwnDocuments relies on this when it clears its path before creating it.
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = found.cFileName;
      // Each search also lists the folder itself and its parent; following them would recurse
      // without end or delete outside the tree.
      if (name == L"." || name == L"..") continue;
      const std::wstring path = folder + L"\\" + name;
      // DeleteFileW refuses a read-only file, and the tests here leave some behind, such as the
      // read-only journal.
      SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(path);
      } else {
        DeleteFileW(path.c_str());
      }
    } while (FindNextFileW(search, &found));
    // Closed before the removal below, since an open search handle can keep the folder in place.
    FindClose(search);
  }
  RemoveDirectoryW(folder.c_str());
}

// A Documents folder of the test's own, under the temporary folder.
class OwnDocuments : public platform::Folders {
 public:
  OwnDocuments() {
    // The process id keeps test programs running at the same time apart. Ids are reused, so the
    // next line clears what an earlier process may have left under the same name.
    path_ = test_support::TempPath() + "vantrel journal " + std::to_string(GetCurrentProcessId());
    RemoveTree(platform::win32::Utf16(path_));
    CreateDirectoryA(path_.c_str(), nullptr);
  }
  ~OwnDocuments() override { RemoveTree(platform::win32::Utf16(path_)); }
  // The folder id is ignored: whichever special folder is asked for, the answer lies inside the
  // test's own tree.
  std::optional<std::string> SpecialFolder(int) override { return path_; }
  std::string CurrentDirectory() override { return path_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

TEST(Win32AppendingFile, MakesTheFolderChainAndAddsOnlyAtTheEnd) {
  OwnDocuments docs;
  platform::win32::Win32AppendingFile file;
  const std::string folder = docs.path() + "\\My Games\\Unreal Tournament 3\\UTGame\\Stats\\";
  ASSERT_TRUE(file.CreateFolders(folder));
  EXPECT_TRUE(test_support::IsDirectory(folder));
  EXPECT_TRUE(file.CreateFolders(folder)) << "there already";

  const std::string path = folder + "Vantrel runs.csv";
  std::vector<std::string> tails;
  // Keeps each tail that Append hands to its callback, so that the test can check what the
  // composer was shown as well as what reached the file.
  const auto append = [&](const std::string& text) {
    return file.Append(path, [&](std::string_view tail) {
      tails.emplace_back(tail);
      return text;
    });
  };
  ASSERT_TRUE(append("first\r\n"));
  WriteBytes(path, ReadBytes(path) + "cut sh");  // a line cut short by a crash
  ASSERT_TRUE(append("x"));
  ASSERT_TRUE(append("y\r\n"));
  // The tail is the last two bytes of the file, enough to see whether it ends in CR LF. A new file
  // gives an empty one; "cut sh" gives "sh"; once "x" is added, the end is "hx".
  EXPECT_EQ(tails, (std::vector<std::string>{"", "sh", "hx"}));
  EXPECT_EQ(ReadBytes(path), "first\r\ncut shxy\r\n");
}

TEST(Win32AppendingFile, FailsWithoutTouchingWhatIsThere) {
  OwnDocuments docs;
  platform::win32::Win32AppendingFile file;
  // Passed where Append must fail: the file has to be opened before any text is composed, so a
  // call of this function is itself a failure.
  const auto never = [](std::string_view) -> std::string {
    ADD_FAILURE() << "composed for a file that cannot be written";
    return "";
  };
  const std::string in_the_way = docs.path() + "\\Vantrel runs.csv";
  ASSERT_TRUE(CreateDirectoryA(in_the_way.c_str(), nullptr));
  EXPECT_FALSE(file.Append(in_the_way, never)) << "a folder of that name";

  const std::string read_only = docs.path() + "\\read only.csv";
  WriteBytes(read_only, "kept\r\n");
  test_support::SetReadOnly(read_only, true);
  EXPECT_FALSE(file.Append(read_only, never)) << "read-only";
  test_support::SetReadOnly(read_only, false);
  EXPECT_EQ(ReadBytes(read_only), "kept\r\n");

  const std::string a_file = docs.path() + "\\a file";
  WriteBytes(a_file, "");
  EXPECT_FALSE(file.CreateFolders(a_file + "\\Stats\\")) << "a file where a folder should be";
  EXPECT_FALSE(file.Append(docs.path() + "\\no such folder\\j.csv", never));
  // The byte FF occurs nowhere in valid UTF-8, so this name has no UTF-16 form to open.
  EXPECT_FALSE(file.Append(std::string("bad \xFF name.csv"), never)) << "not UTF-8";
}

TEST(Win32Clock, LocalTimeLessItsOffsetIsTheSystemsUtc) {
  const auto utc_seconds = [] {
    SYSTEMTIME utc;
    GetSystemTime(&utc);
    return results::SecondsOf({utc.wYear, utc.wMonth, utc.wDay, utc.wHour, utc.wMinute, utc.wSecond});
  };
  // The system's UTC is read on both sides of the clock, so the bounds below are exact and need no
  // tolerance, even when a second ticks over in between.
  const long long before = utc_seconds();
  const platform::ClockTime now = platform::win32::Win32Clock().Now();
  const long long after = utc_seconds();
  // The offset is in minutes east of UTC: 20:15 at +60 less 3600 seconds is 19:15 UTC.
  const long long now_utc = results::SecondsOf({now.year, now.month, now.day, now.hour, now.minute, now.second}) -
                            now.utc_offset_minutes * 60LL;
  EXPECT_GE(now_utc, before);
  EXPECT_LE(now_utc, after);
  TIME_ZONE_INFORMATION zone;
  // This result means that the zone has no daylight saving, so Bias alone is the whole offset.
  // Windows counts it the other way round, UTC = local time + Bias: a zone one hour ahead has Bias
  // -60 and must give 60.
  if (GetTimeZoneInformation(&zone) == TIME_ZONE_ID_UNKNOWN) {
    EXPECT_EQ(now.utc_offset_minutes, -zone.Bias);
  }
}

// What a Run did, as far as it shows outside the journal.
struct RunTrace {
  test_support::CallLog calls;  // questions, dialogs, starts
  std::vector<test_support::ShellCall> started;
  std::string config, backup;
  std::string error;
  // Compares every member, so a field added here becomes part of each "same Run" check below
  // without further work.
  bool operator==(const RunTrace&) const = default;
};

class RunWithJournal : public ::testing::Test {
 protected:
  // Members are initialized in the order of their declaration, not of this list: docs_ must stay
  // declared before stats_, and stats_ before journal_path_.
  RunWithJournal() : stats_(StatsDir(docs_)), journal_path_(stats_ + "Vantrel runs.csv") {}

  // The Run on a fresh copy of the configuration file, every call of it traced.
  RunTrace Run(const JournalServices* journal) {
    const std::string config = ConfigFile(docs_);
    const std::string backup = BackupFile(docs_);
    test_support::MakeConfigDir(docs_.path() + "\\");
    // A Run keeps a backup it finds, so one left by the previous call would hide what this call
    // does. The attributes are reset first because a read-only file can't be deleted.
    SetFileAttributesA(backup.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(backup.c_str());
    // EXPECT rather than ASSERT, which can't be used in a function that returns a value.
    EXPECT_TRUE(test_support::CopyFixture(VANTREL_FIXTURE_INI, config));

    RunTrace trace;
    test_support::FakeGameDialog dialog(trace.calls);
    dialog.file_name = "C:\\Game\\UT3.exe";
    test_support::FakeQuestion question(trace.calls);
    test_support::FakeScreen screen(1280, 1024);  // asks about 1920x1200
    test_support::FakeShell shell(trace.calls);
    BenchmarkSelections selections;
    selections.resolution = "1920x1200";
    selections.level_detail = kCustomizePosition;
    selections.custom = DefaultCustomDetailSettings();
    try {
      // Hides the path of the same name only inside this block; the trace below reads the file at
      // the path.
      run::BackupRecord backup;
      RunCommand(selections, {files_, profile_, docs_, dialog, question, screen, shell, backup, journal});
    } catch (const platform::Error& error) {
      // Kept in the trace instead of ending the test, so a Run that fails only because of its
      // journal shows up as a difference.
      trace.error = error.what();
    }
    trace.started = shell.calls;
    trace.config = ReadBytes(config);
    trace.backup = ReadBytes(backup);
    return trace;
  }

  OwnDocuments docs_;
  platform::win32::Win32FileSystem files_;
  platform::win32::Win32Profile profile_;
  platform::win32::Win32AppendingFile journal_file_;
  test_support::FakeClock clock_;
  const JournalServices journal_{journal_file_, clock_, "1.2.0.4"};
  const std::string stats_;
  const std::string journal_path_;
};

TEST_F(RunWithJournal, AJournalThatCannotBeWrittenChangesNothingInTheRun) {
  const RunTrace without = Run(nullptr);
  ASSERT_EQ(without.started.size(), 1u);
  ASSERT_FALSE(without.config.empty());
  ASSERT_TRUE(without.error.empty()) << without.error;
  RemoveTree(platform::win32::Utf16(docs_.path() + "\\My Games"));

  const std::string previous_journal = run::JournalHeaderLine() + "2026-12-13T20:00:00+01:00,older\r\n";
  struct Case {
    const char* name;
    void (*spoil)(const std::string& stats, const std::string& journal, const std::string& previous);
  };
  const Case cases[] = {
      {"a folder named like the journal",
       [](const std::string& stats, const std::string& journal, const std::string&) {
         platform::win32::Win32AppendingFile().CreateFolders(stats);
         CreateDirectoryA(journal.c_str(), nullptr);
       }},
      {"a read-only journal",
       [](const std::string& stats, const std::string& journal, const std::string& previous) {
         platform::win32::Win32AppendingFile().CreateFolders(stats);
         WriteBytes(journal, previous);
         test_support::SetReadOnly(journal, true);
       }},
      {"a file where the statistics folder should be",
       [](const std::string& stats, const std::string&, const std::string&) {
         platform::win32::Win32AppendingFile().CreateFolders(stats.substr(0, stats.rfind('\\', stats.size() - 2)));
         WriteBytes(stats.substr(0, stats.size() - 1), "not a folder");
       }},
  };
  for (const Case& c : cases) {
    c.spoil(stats_, journal_path_, previous_journal);
    EXPECT_EQ(Run(&journal_), without) << c.name;
    if (GetFileAttributesA(journal_path_.c_str()) != INVALID_FILE_ATTRIBUTES &&
        !test_support::IsDirectory(journal_path_)) {
      EXPECT_EQ(ReadBytes(journal_path_), previous_journal) << c.name;
    }
    RemoveTree(platform::win32::Utf16(docs_.path() + "\\My Games"));
  }

  // A journal held open without sharing, as an editor might.
  platform::win32::Win32AppendingFile().CreateFolders(stats_);
  WriteBytes(journal_path_, previous_journal);
  HANDLE held = CreateFileA(journal_path_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(Run(&journal_), without) << "a locked journal";
  CloseHandle(held);
  EXPECT_EQ(ReadBytes(journal_path_), previous_journal);

  // Another appender that keeps its turn (a program stopped in the middle of its write): the Run
  // does not wait for it, and its line is skipped.
  RunTrace during_turn;
  ASSERT_TRUE(platform::win32::Win32AppendingFile().Append(journal_path_, [&](std::string_view) {
    during_turn = Run(&journal_);
    return std::string();
  }));
  EXPECT_EQ(during_turn, without) << "a journal whose turn another appender keeps";
  EXPECT_EQ(ReadBytes(journal_path_), previous_journal);
}

TEST_F(RunWithJournal, AWorkingJournalGetsTheRunsLineAndTheRunIsTheSame) {
  const RunTrace without = Run(nullptr);
  EXPECT_EQ(Run(&journal_), without);
  EXPECT_EQ(Run(&journal_), without);
  const results::Journal journal = results::ReadJournal(ReadBytes(journal_path_));
  EXPECT_TRUE(journal.problems.empty());
  // Both Runs with the journal add an entry; the first Run had none. With the header that makes
  // the three lines checked at the end.
  ASSERT_EQ(journal.entries.size(), 2u);
  EXPECT_EQ(journal.entries[1].settings->command_line, without.started.at(0).parameters);
  EXPECT_EQ(journal.entries[1].settings->level_detail, "Customize...");
  EXPECT_EQ(journal.entries[1].settings->resolution, "1920x1200");
  EXPECT_EQ(test_support::CrlfLines(ReadBytes(journal_path_)).size(), 3u);
}

TEST(TwoAppenders, LoseNoLine) {
  OwnDocuments docs;
  const std::string path = docs.path() + "\\Vantrel runs.csv";
  const std::string prefix = "vantrel journal " + std::to_string(GetCurrentProcessId());
  HANDLE start = CreateEventA(nullptr, TRUE, FALSE, (prefix + " start").c_str());
  ASSERT_NE(start, nullptr);
  constexpr int kEach = 300;

  std::vector<PROCESS_INFORMATION> writers;
  std::vector<HANDLE> ready;
  for (const char* name : {"A", "B"}) {
    const std::string ready_name = prefix + " ready " + name;
    ready.push_back(CreateEventA(nullptr, TRUE, FALSE, ready_name.c_str()));
    std::string command = std::string("\"") + VANTREL_JOURNAL_APPENDER + "\" \"" + path + "\" " + name + " " +
                          std::to_string(kEach) + " \"" + ready_name + "\" \"" + prefix + " start\"";
    STARTUPINFOA startup{sizeof startup};
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(
        CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        << command;
    CloseHandle(process.hThread);
    writers.push_back(process);
  }
  // Both loaded and waiting: then they start at once. The bounds only guard against a writer that
  // hangs; both normally take moments.
  ASSERT_EQ(WaitForMultipleObjects(2, ready.data(), TRUE, 300000), WAIT_OBJECT_0);
  SetEvent(start);
  for (const PROCESS_INFORMATION& writer : writers) {
    ASSERT_EQ(WaitForSingleObject(writer.hProcess, 300000), WAIT_OBJECT_0);
    DWORD status = 99;
    GetExitCodeProcess(writer.hProcess, &status);
    EXPECT_EQ(status, 0u);
    CloseHandle(writer.hProcess);
  }
  for (HANDLE event : ready) CloseHandle(event);
  CloseHandle(start);

  const std::string bytes = ReadBytes(path);
  EXPECT_EQ(bytes.rfind(run::JournalHeaderLine(), 0), 0u);
  const results::Journal journal = results::ReadJournal(bytes);
  EXPECT_TRUE(journal.problems.empty()) << results::ProblemText(journal.problems.at(0));
  std::set<std::pair<std::string, std::string>> seen;
  for (const results::JournalEntry& entry : journal.entries) seen.emplace(entry.settings->map, entry.settings->seconds);
  EXPECT_EQ(journal.entries.size(), 2u * kEach);
  EXPECT_EQ(seen.size(), 2u * kEach) << "every record once";
  EXPECT_EQ(test_support::CrlfLines(bytes).size(), 2u * kEach + 1) << "one header";
}

}  // namespace
}  // namespace vantrel::platform
