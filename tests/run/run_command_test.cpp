/*
 * Tests the command line built from the selections, and then the whole run around it against fakes
 * for files, profile, folders, dialog, question, screen and shell. A run finds the game first,
 * backs up and writes the configuration next, asks about a resolution larger than the screen, and
 * starts the game last. The fakes share one call log, so the tests can check that order as well as
 * the calls themselves. The failure tests count the attempted writes to tell how far a run got
 * before it stopped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/fakes.h"
#include "platform/error.h"
#include "run/run_command.h"

namespace vantrel::run {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Goes into the fake file list as it stands, so it has to spell the path exactly as the run builds
// it. With a different spelling the run would find no configuration file and write nothing.
constexpr const char* kConfig =
    "C:\\Users\\Player\\Documents\\My Games\\Unreal Tournament 3\\UTGame\\Config\\UTEngine.ini";
constexpr const char* kBackup =
    "C:\\Users\\Player\\Documents\\My Games\\Unreal Tournament 3\\UTGame\\Config\\UTEngine.ini.bak";

TEST(BuildCommandLine, WorkedExamples) {
  BenchmarkSelections bot_match;  // "CTF-Coret_bot", 12 bots, 60 s, "1024x768", no sound
  // "CTF-Coret_bot" is split into the map "CTF-Coret" and the mode "bot", and "1024x768" into the
  // two -Res values. The chosen 60 seconds go only to -seconds; timelimit stays 5.
  EXPECT_EQ(BuildCommandLine(bot_match),
            "CTF-Coret?numplay=12?timelimit=5?automatedperftesting=1 -seconds=60 -ResX=1024 -ResY=768 "
            "-unattended -novsync -nosound -fixedseed -CaptureFPSChartInfo=1 -nomoviestartup");

  BenchmarkSelections fly_through;
  // The selected 12 bots stay in place but have no effect here: a fly-through is given numplay=0.
  fly_through.level = "CTF-Coret_fly";
  fly_through.sound = true;
  EXPECT_EQ(BuildCommandLine(fly_through),
            "CTF-Coret?causeevent=FlyThrough?quickstart=1?nocustomchars=1?numplay=0 -seconds=60 -ResX=1024 "
            "-ResY=768 -unattended -novsync -fixedseed -CaptureFPSChartInfo=1 -nomoviestartup");
}

TEST(BuildCommandLine, TableOfSelections) {
  constexpr const char* kTail = " -fixedseed -CaptureFPSChartInfo=1 -nomoviestartup";
  // Ends in "-seconds=" so that each row can go on directly with its number.
  constexpr const char* kFly = "?causeevent=FlyThrough?quickstart=1?nocustomchars=1?numplay=0 -seconds=";
  struct Case {
    std::string level;
    int bots, seconds;
    std::string resolution;
    bool sound;
    std::string expected;  // without the common tail
  };
  // The map is the text before the first underscore, so "DM-Arsenal_bot_bot" gives "DM-Arsenal",
  // and without an underscore the whole text is the map. Numbers are not limited: 0 and -1 bots
  // and 0 seconds appear as they are. "0800x0600" keeps its zeros, because the resolution is cut
  // as text and not converted to numbers.
  const Case cases[] = {
      {"DM-Deimos_bot", 8, 90, "1280x1024", false,
       "DM-Deimos?numplay=8?timelimit=5?automatedperftesting=1 -seconds=90 -ResX=1280 -ResY=1024 -unattended -novsync "
       "-nosound"},
      {"WAR-Torlan_fly", 12, 60, "2560x1600", true,
       std::string("WAR-Torlan") + kFly + "60 -ResX=2560 -ResY=1600 -unattended -novsync"},
      // The mode must be exactly "bot": a doubled mode, an empty one or another case is a fly-through.
      {"DM-Arsenal_bot_bot", 12, 60, "1024x768", false,
       std::string("DM-Arsenal") + kFly + "60 -ResX=1024 -ResY=768 -unattended -novsync -nosound"},
      {"vCTF-Necropolis_fly_fly", 12, 60, "1024x768", false,
       std::string("vCTF-Necropolis") + kFly + "60 -ResX=1024 -ResY=768 -unattended -novsync -nosound"},
      {"DM-Deimos_Bot", 12, 60, "1024x768", true,
       std::string("DM-Deimos") + kFly + "60 -ResX=1024 -ResY=768 -unattended -novsync"},
      {"NoUnderscore", 12, 60, "1024x768", true,
       std::string("NoUnderscore") + kFly + "60 -ResX=1024 -ResY=768 -unattended -novsync"},
      {"", 12, 60, "1024x768", true, std::string(kFly) + "60 -ResX=1024 -ResY=768 -unattended -novsync"},
      {"CTF-Coret_bot", 0, 0, "640x480", true,
       "CTF-Coret?numplay=0?timelimit=5?automatedperftesting=1 -seconds=0 -ResX=640 -ResY=480 -unattended -novsync"},
      {"CTF-Coret_bot", -1, 200, "640x480", false,
       "CTF-Coret?numplay=-1?timelimit=5?automatedperftesting=1 -seconds=200 -ResX=640 -ResY=480 -unattended -novsync "
       "-nosound"},
      // The resolution goes on as text, whatever it holds.
      {"CTF-Coret_bot", 1, 30, "", true,
       "CTF-Coret?numplay=1?timelimit=5?automatedperftesting=1 -seconds=30 -ResX= -ResY= -unattended -novsync"},
      {"CTF-Coret_fly", 1, 30, "0800x0600", true,
       std::string("CTF-Coret") + kFly + "30 -ResX=0800 -ResY=0600 -unattended -novsync"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    BenchmarkSelections selections;
    selections.level = c.level;
    selections.bots = c.bots;
    selections.seconds = c.seconds;
    selections.resolution = c.resolution;
    selections.sound = c.sound;
    EXPECT_EQ(BuildCommandLine(selections), c.expected + kTail) << "case " << i << " " << c.level;
  }
}

// Gives each test a run that succeeds by default, with the game in the current directory and a
// configuration file in Documents; a test then removes or changes the one thing it is about.
class RunCommandTest : public ::testing::Test {
 protected:
  RunCommandTest() {
    fake_.files.files = {"UT3.exe", kConfig};
    // Differs from the game beside the program, so the file handed to the shell reveals whether
    // the dialog's answer was used.
    fake_.game_dialog.file_name = "D:\\Picked\\UT3.exe";
  }

  void Run() {
    // The services are filled in by position, so this list has to follow the order of their
    // declaration.
    RunCommand(selections_, {fake_.files, fake_.profile, fake_.folders, fake_.game_dialog, fake_.question, fake_.screen,
                             fake_.shell, backup_});
  }

  // Runs and returns the error's message, or "" when the run ends without one.
  std::string RunForError() {
    try {
      Run();
    } catch (const platform::Error& error) {
      return error.what();
    }
    return "";
  }

  // Gives the position of the first log line that starts with the prefix, or the size of the log
  // when there is none. The tests use that second result to show that a call was never made.
  std::size_t JournalIndex(const std::string& prefix) const {
    const auto it = std::find_if(fake_.call_log.begin(), fake_.call_log.end(),
                                 [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    return static_cast<std::size_t>(it - fake_.call_log.begin());
  }

  test_support::FakePlatform fake_;
  BenchmarkSelections selections_;
  BackupRecord backup_;
};

TEST_F(RunCommandTest, WritesTheConfigurationThenOpensTheGameInTheCurrentDirectory) {
  selections_.level = "DM-Deimos_bot";
  selections_.bots = 8;
  selections_.seconds = 90;
  selections_.resolution = "1280x1024";
  // Positions count from 0, so 2 and 1 stand for the choices "3" and "2".
  selections_.level_detail = 2;
  selections_.texture_detail = 1;
  Run();

  EXPECT_THAT(fake_.shell.calls,
              ElementsAre(test_support::ShellCall{"open", "UT3.exe",
                                                  "DM-Deimos?numplay=8?timelimit=5?automatedperftesting=1 -seconds=90 "
                                                  "-ResX=1280 -ResY=1024 -unattended -novsync -nosound -fixedseed "
                                                  "-CaptureFPSChartInfo=1 -nomoviestartup",
                                                  platform::kShowNormal}));
  EXPECT_EQ(fake_.profile.writes.size(), 61u);
  EXPECT_TRUE(fake_.files.Exists(kBackup));
  EXPECT_EQ(JournalIndex("dialog"), fake_.call_log.size());     // no dialog
  EXPECT_EQ(JournalIndex("ask"), fake_.call_log.size());        // fits the screen
  EXPECT_EQ(JournalIndex("shell"), fake_.call_log.size() - 1);  // last, after the flushes
}

TEST_F(RunCommandTest, WithoutTheGameHereTheDialogsFileNameIsStartedWhateverItHolds) {
  fake_.files.files.erase("UT3.exe");
  for (const std::string picked : {"D:\\Picked\\UT3.exe", ""}) {  // a pick, or a cancel before any pick
    // Without clearing both, the second pass would see the first one's dialog at the front of the
    // log and two shell calls instead of one.
    fake_.call_log.clear();
    fake_.shell.calls.clear();
    fake_.game_dialog.file_name = picked;
    Run();
    ASSERT_EQ(fake_.shell.calls.size(), 1u);
    // An empty name is passed on too: a cancelled dialog doesn't end the run.
    EXPECT_EQ(fake_.shell.calls[0].file, picked);
    EXPECT_EQ(fake_.call_log.front(), "dialog");  // asked before anything is written
  }
}

TEST_F(RunCommandTest, WithoutAConfigurationFileTheGameStillStarts) {
  fake_.files.files.erase(kConfig);
  Run();
  EXPECT_THAT(fake_.profile.writes, IsEmpty());
  // With no file to save, no backup may appear either.
  EXPECT_FALSE(fake_.files.Exists(kBackup));
  EXPECT_EQ(fake_.shell.calls.size(), 1u);
}

TEST_F(RunCommandTest, AsksOnlyWhenTheResolutionExceedsTheScreen) {
  struct Case {
    std::string resolution;
    platform::ScreenSize screen;
    bool asks;
  };
  const Case cases[] = {
      {"2560x1600", {1920, 1200}, true},
      {"1920x1080", {1680, 1200}, true},   // width alone
      {"1280x1024", {1600, 900}, true},    // height alone
      {"1280x1024", {1280, 1024}, false},  // equal in both
      {"1024x768", {1920, 1200}, false},
      {"1920xtall", {1680, 1200}, true},  // the height isn't read once the width is too large
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    for (const bool yes : {true, false}) {
      // Fresh fakes for every answer, since the expected 61 writes and single start are totals for
      // one run and would add up otherwise.
      test_support::FakePlatform fake;
      fake.files.files = {"UT3.exe", kConfig};
      fake.screen.size = cases[i].screen;
      fake.question.answer = yes;
      selections_.resolution = cases[i].resolution;
      BackupRecord backup;
      RunCommand(selections_, {fake.files, fake.profile, fake.folders, fake.game_dialog, fake.question, fake.screen,
                               fake.shell, backup});

      // Compares whole log lines, so the wording of the question is checked along with the number
      // of times it is asked.
      const auto asked = std::count(fake.call_log.begin(), fake.call_log.end(),
                                    std::string("ask The selected resolution is not supported. Continue?"));
      EXPECT_EQ(asked, cases[i].asks ? 1 : 0) << "case " << i;
      // "No" ends the run with the configuration written and the backup kept; nothing starts.
      EXPECT_EQ(fake.shell.calls.size(), (!cases[i].asks || yes) ? 1u : 0u) << "case " << i << " yes " << yes;
      EXPECT_EQ(fake.profile.writes.size(), 61u) << "case " << i;
      EXPECT_TRUE(fake.files.Exists(kBackup)) << "case " << i;
    }
  }
}

TEST_F(RunCommandTest, FailuresStopTheRunBeforeTheGameStarts) {
  struct Case {
    const char* name;
    std::string resolution;
    bool copy_fails;
    // Position of the write that fails, counted from 0. With 40, forty writes succeed and the
    // failing one is counted too, which makes 41 attempts.
    std::optional<std::size_t> failing_write;
    std::optional<std::size_t> file_cut_at;  // reported written, but cut on the disk
    std::string message;
    std::size_t writes;  // attempted
  };
  // The counts show where each failure is noticed. A failed backup stops the run before the first
  // write, a failed write stops it at once, and a file cut on the disk is only detected after all
  // 61 writes were reported as done.
  const Case cases[] = {
      // Without a resolution the configuration is written first, then the width can't be read.
      {"no resolution", "", false, std::nullopt, std::nullopt, "'' is not a valid integer value", 61},
      {"write fails", "1024x768", false, 40, std::nullopt, std::string("Unable to write to ") + kConfig, 41},
      {"written file cut on the disk", "1024x768", false, std::nullopt, 1000,
       std::string("Unable to write to ") + kConfig, 61},
      {"backup fails", "1024x768", true, std::nullopt, std::nullopt, std::string("Unable to back up ") + kConfig, 0},
  };
  for (const auto& c : cases) {
    test_support::FakePlatform fake;
    fake.files.files = {"UT3.exe", kConfig};
    fake.files.copy_fails = c.copy_fails;
    fake.profile.fail_at = c.failing_write;
    fake.profile.cut_at = c.file_cut_at;
    selections_.resolution = c.resolution;
    BackupRecord backup;
    try {
      RunCommand(selections_, {fake.files, fake.profile, fake.folders, fake.game_dialog, fake.question, fake.screen,
                               fake.shell, backup});
      // Reached only if the run returns normally; without it a missing error would go unreported
      // here.
      ADD_FAILURE() << c.name << ": no error";
    } catch (const platform::Error& error) {
      EXPECT_EQ(std::string(error.what()), c.message) << c.name;
    }
    EXPECT_EQ(fake.profile.writes.size(), c.writes) << c.name;
    EXPECT_THAT(fake.shell.calls, IsEmpty()) << c.name;
    // The backup is made before the first write, so it remains after every failure except that of
    // the copy itself.
    EXPECT_EQ(fake.files.Exists(kBackup), !c.copy_fails) << c.name;
  }
}

}  // namespace
}  // namespace vantrel::run
