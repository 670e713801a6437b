// The real launch: RunCommand with the Win32 classes starts the stand-in game, which records the
// parameters it was given and the folder it was started in.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/win32/win32_platform.h"
#include "results/chart_parser.h"
#include "results/journal_reader.h"
#include "results/run_join.h"
#include "run/locations.h"
#include "run/run_command.h"
#include "tests/support/files.h"
#include "tests/support/scoped_changes.h"
#include "tests/support/stand_in_watch.h"

namespace vantrel::platform {
namespace {

// The Run's own code, on the real platform.
using namespace run;

using platform::win32::Win32FileSystem;
using platform::win32::Win32Folders;
using platform::win32::Win32Profile;
using platform::win32::Win32Screen;
using platform::win32::Win32Shell;

std::string StandInExe() {
  std::string path = VANTREL_STAND_IN_EXE;
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

std::string StandInFolder() {
  const std::string exe = StandInExe();
  return exe.substr(0, exe.rfind('\\'));
}

// Stands in for the dialog; it must only be asked when there is no UT3.exe at hand.
class FakeGameFileDialog : public platform::GameFileDialog {
 public:
  explicit FakeGameFileDialog(std::string pick) : pick_(std::move(pick)) {}
  std::string Execute() override {
    ++shown;
    return pick_;
  }
  int shown = 0;

 private:
  std::string pick_;
};

class AnswerYes : public platform::Question {
 public:
  bool AskYesNo(const std::string&) override { return true; }
};

class RealLaunch : public ::testing::Test {
 protected:
  test_support::TempFolder temp_;
  test_support::StandInGame game_;
  const test_support::CurrentDirectoryKept start_dir_;  // put back before temp_ goes: a test works in it
  Win32FileSystem files_;
  Win32Profile profile_;
  Win32Folders folders_;
  Win32Screen screen_;
  Win32Shell shell_;
  AnswerYes question_;

  void Run(const BenchmarkSelections& selections, platform::GameFileDialog& dialog,
           const JournalServices* journal = nullptr) {
    run::BackupRecord backup;
    RunCommand(selections,
               RunEnvironment{files_, profile_, folders_, dialog, question_, screen_, shell_, backup, journal});
  }
};

TEST_F(RealLaunch, GameInTheCurrentDirectoryGetsTheCommandLine) {
  ASSERT_TRUE(SetCurrentDirectoryA(StandInFolder().c_str()));
  const std::string cwd = test_support::CurrentDirectory();
  FakeGameFileDialog dialog("");

  BenchmarkSelections selections;  // CTF-Coret_bot, 12 bots, 60 s, 1024x768, no sound
  Run(selections, dialog);

  EXPECT_EQ(dialog.shown, 0);
  EXPECT_EQ(game_.WaitForLog(),
            "args=CTF-Coret?numplay=12?timelimit=5?automatedperftesting=1 -seconds=60 -ResX=1024 -ResY=768"
            " -unattended -novsync -nosound -fixedseed -CaptureFPSChartInfo=1 -nomoviestartup\r\n"
            "cwd=" +
                cwd + "\r\n");
}

TEST_F(RealLaunch, WithoutTheGameAtHandTheDialogsPickIsStartedInOurDirectory) {
  ASSERT_TRUE(SetCurrentDirectoryA(temp_.path().c_str()));
  const std::string cwd = test_support::CurrentDirectory();
  FakeGameFileDialog dialog(StandInExe());

  BenchmarkSelections selections;
  selections.level = "CTF-Coret_fly";
  selections.sound = true;
  Run(selections, dialog);

  EXPECT_EQ(dialog.shown, 1);
  EXPECT_EQ(game_.WaitForLog(),
            "args=CTF-Coret?causeevent=FlyThrough?quickstart=1?nocustomchars=1?numplay=0 -seconds=60"
            " -ResX=1024 -ResY=768 -unattended -novsync -fixedseed -CaptureFPSChartInfo=1 -nomoviestartup\r\n"
            "cwd=" +
                cwd + "\r\n");
}

// The stand-in writes its chart as the game would; the chart finds the journal's line of its Run.
TEST_F(RealLaunch, TheChartOfTheRunJoinsTheRunsJournalLine) {
  ASSERT_TRUE(SetCurrentDirectoryA(StandInFolder().c_str()));
  const std::string stats = StatsDir(folders_);
  const std::string chart_file = stats + "DM-JournalCheck-FPS-PC.log";
  const test_support::RemovedAtEnd removed{chart_file};
  const test_support::FileKept journal_kept{stats + "Vantrel runs.csv"};  // this Wine user's journal, as it was
  DeleteFileA(chart_file.c_str());
  platform::win32::Win32AppendingFile journal_file;
  platform::win32::Win32Clock clock;
  platform::win32::Win32Machine machine;
  const JournalServices journal{journal_file, clock, "1.2.3.4", &machine};
  FakeGameFileDialog dialog("");

  BenchmarkSelections selections;
  selections.level = "DM-JournalCheck_bot";
  selections.seconds = 75;  // an average of 20 + 75 mod 40 = 55 FPS
  Run(selections, dialog, &journal);
  ASSERT_FALSE(game_.WaitForLog().empty()) << "the game was not started";

  const results::ChartList charts =
      results::ParseChartFile("DM-JournalCheck-FPS-PC.log", test_support::ReadBytes(chart_file));
  ASSERT_EQ(charts.runs.size(), 1u);
  EXPECT_TRUE(charts.problems.empty());
  EXPECT_EQ(charts.runs[0].mode, results::Mode::kBotMatch);
  EXPECT_DOUBLE_EQ(charts.runs[0].average_fps, 55);
  const results::Journal read = results::ReadJournal(test_support::ReadBytes(stats + "Vantrel runs.csv"));
  ASSERT_FALSE(read.entries.empty());
  const results::RunJoin join = results::JoinRuns(charts.runs, read.entries);
  ASSERT_TRUE(join.entry_of_run[0]);
  EXPECT_EQ(*join.entry_of_run[0], read.entries.size() - 1) << "the last line, this Run's";
  EXPECT_EQ(read.entries.back().settings->seconds, "75");

  // What it ran on, as Wine tells it, and the stand-in's own version and path; nothing of the
  // person or the computer outside the game's path.
  const run::JournalRecord record = read.entries.back().Record();
  EXPECT_FALSE(record.graphics_adapter.empty());
  EXPECT_FALSE(record.processor.empty());
  EXPECT_FALSE(record.memory_mib.empty());
  EXPECT_FALSE(record.windows.empty());
  EXPECT_FALSE(record.wine.empty());
  EXPECT_NE(record.wine, "none");
  EXPECT_EQ(record.game_version, "1.5.0.0");
  EXPECT_EQ(_stricmp(record.game_path.c_str(), (StandInFolder() + "\\UT3.exe").c_str()), 0) << record.game_path;
  char user[256] = {};
  DWORD user_size = sizeof user;
  ASSERT_TRUE(GetUserNameA(user, &user_size));
  char computer[256] = {};
  DWORD computer_size = sizeof computer;
  ASSERT_TRUE(GetComputerNameA(computer, &computer_size));
  run::JournalRecord without_path = record;
  without_path.game_path.clear();
  const std::string line = run::JournalLine(without_path);
  EXPECT_EQ(line.find(user), std::string::npos) << line;
  EXPECT_EQ(line.find(computer), std::string::npos) << line;
}

}  // namespace
}  // namespace vantrel::platform
