// The run journal as the Run writes it: what one line holds, where it goes in the Run, and that a
// journal which cannot be written changes nothing else.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/error.h"
#include "results/journal_reader.h"
#include "run/run_command.h"
#include "run/run_journal.h"
#include "tests/support/fakes.h"

namespace vantrel::run {
namespace {

using ::testing::ElementsAre;

constexpr const char* kStats = "C:\\Users\\Player\\Documents\\My Games\\Unreal Tournament 3\\UTGame\\Stats\\";
constexpr const char* kJournalPath =
    "C:\\Users\\Player\\Documents\\My Games\\Unreal Tournament 3\\UTGame\\Stats\\Vantrel runs.csv";
constexpr const char* kConfig =
    "C:\\Users\\Player\\Documents\\My Games\\Unreal Tournament 3\\UTGame\\Config\\UTEngine.ini";
constexpr const char* kHeader =
    "launch time,version,level entry,map,mode,bots,seconds,resolution,sound,window,DX10,texture detail,"
    "level detail,custom detail,command line,graphics adapter,graphics driver,graphics vendor id,graphics device id,"
    "desktop,refresh rate,processor,logical processors,memory MiB,Windows,Wine,Wine build,game version,game path,"
    "series,series run,warm-up,started by,plan,plan configuration,Vulkan device,Vulkan driver,Vulkan vendor id,"
    "Vulkan device id,OpenGL renderer,OpenGL version,host system,Direct3D 9 layer,Direct3D 10 layer\r\n";

TEST(JournalRecordFor, HoldsEverySettingAsTheGameGetsIt) {
  const platform::ClockTime now{2026, 3, 9, 7, 5, 1, -330};
  BenchmarkSelections bot;  // CTF-Coret_bot, 12 bots, 60 s, 1024x768, no sound, windowed
  const RanOn ran_on{
      {"GeForce RTX 3060, Ti", "31.0.15.3623", "10DE", "2487", "2560x1440", "144", "AMD Ryzen 7 5800X 8-Core Processor",
       "16", "32692", "10.0.19045", "9.0", "wine-9.0 (Proton 9.0-2)", "NVIDIA GeForce RTX 3060 Ti", "NVIDIA 545.29.06",
       "10DE", "2489", "", "", "Linux 6.5.0-14-generic"},
      {"1.5.0.0", "C:\\Games\\UT3\\Binaries\\UT3.exe", "DXVK 2.3.0.0, system folder", "Wine's own"}};
  const run::JournalRecord record =
      JournalRecordFor(bot, {"CTF-Coret", true, "the line", "UT3.exe"}, now, "1.2.0.4", ran_on);
  EXPECT_EQ(run::JournalLine(record),
            "2026-03-09T07:05:01-05:30,1.2.0.4,CTF-Coret_bot,CTF-Coret,bot match,12,60,1024x768,off,windowed,off,"
            "1,1,,the line,\"GeForce RTX 3060, Ti\",31.0.15.3623,10DE,2487,2560x1440,144,AMD Ryzen 7 5800X 8-Core "
            "Processor,16,32692,10.0.19045,9.0,wine-9.0 (Proton 9.0-2),1.5.0.0,C:\\Games\\UT3\\Binaries\\UT3.exe,,,,"
            "Vantrel,,,NVIDIA GeForce RTX 3060 Ti,NVIDIA 545.29.06,10DE,2489,,,Linux 6.5.0-14-generic,"
            "\"DXVK 2.3.0.0, system folder\",\r\n");
  // Direct3D 10's layer only when the game is told to use Direct3D 10.
  BenchmarkSelections dx10 = bot;
  dx10.d3d10 = true;
  EXPECT_EQ(JournalRecordFor(dx10, {"CTF-Coret", true, "the line", "UT3.exe"}, now, "1.2.0.4", ran_on).d3d10_layer,
            "Wine's own");
  // A machine that told nothing leaves every field of it empty.
  EXPECT_EQ(run::JournalLine(JournalRecordFor(bot, {"CTF-Coret", true, "the line"}, now, "1.2.0.4")),
            "2026-03-09T07:05:01-05:30,1.2.0.4,CTF-Coret_bot,CTF-Coret,bot match,12,60,1024x768,off,windowed,off,"
            "1,1,,the line" +
                std::string(18, ',') + "Vantrel" + std::string(11, ',') + "\r\n");

  struct Case {
    const char* name;
    BenchmarkSelections selections;
    bool bot_match;
    const char* expected;  // the fields from "mode" to "level detail"
  };
  BenchmarkSelections fly;
  fly.level = "WAR-Torlan_fly";
  fly.sound = true;
  fly.windowed = false;
  fly.d3d10 = true;
  fly.texture_detail = 4;
  fly.level_detail = 3;
  BenchmarkSelections nothing_selected;
  nothing_selected.resolution = "";
  nothing_selected.texture_detail = -1;
  nothing_selected.level_detail = -1;
  const Case cases[] = {
      {"a fly-through has no bots", fly, false, "fly-through,0,60,1024x768,on,full screen,on,5,4"},
      {"nothing selected stays empty", nothing_selected, true, "bot match,12,60,,off,windowed,off,,"},
  };
  for (const Case& c : cases) {
    const std::string line = run::JournalLine(JournalRecordFor(c.selections, {"M", c.bot_match, "x"}, now, "1"));
    EXPECT_NE(line.find(std::string(",M,") + c.expected + ",,x,"), std::string::npos) << c.name << ": " << line;
  }
}

// A series' launches say which series, which launch of it, whether it only warms the game up, and
// the plan and configuration it belongs to when it is one configuration of a plan.
TEST(JournalRecordFor, ALaunchOfASeriesSaysSo) {
  const struct {
    const char* name;
    std::optional<SeriesTag> series;
    const char* expected;  // the fields after the game's: the series', the plan's, the machine's (none here)
  } cases[] = {
      {"the main program's Run", std::nullopt, ",,,,Vantrel,,,,,,,,,,,\r\n"},
      {"a warm-up", SeriesTag{"2026-12-14T20:15:03+01:00#1", 1, true},
       ",2026-12-14T20:15:03+01:00#1,1,yes,Vantrel Results,,,,,,,,,,,\r\n"},
      {"a counted run", SeriesTag{"2026-12-14T20:15:03+01:00#1", 4, false},
       ",2026-12-14T20:15:03+01:00#1,4,,Vantrel Results,,,,,,,,,,,\r\n"},
      {"a run of a plan's second configuration",
       SeriesTag{"2026-12-14T20:15:03+01:00#1/2", 3, false, "2026-12-14T20:15:03+01:00#1", 2},
       ",2026-12-14T20:15:03+01:00#1/2,3,,Vantrel Results,2026-12-14T20:15:03+01:00#1,2,,,,,,,,,\r\n"},
  };
  for (const auto& c : cases) {
    const std::string line =
        run::JournalLine(JournalRecordFor({}, {"CTF-Coret", true, "x"}, {}, "1", {}, c.series ? &*c.series : nullptr));
    const std::string game = ",,";  // the game's version and path
    EXPECT_EQ(line.substr(line.size() - game.size() - std::strlen(c.expected)), game + c.expected) << c.name;
  }
}

TEST(JournalRecordFor, CustomDetailListsEveryValueWritten) {
  BenchmarkSelections custom;
  custom.level_detail = kCustomizePosition;
  custom.custom = DefaultCustomDetailSettings();
  custom.custom.toggles.at(0).on = !custom.custom.toggles.at(0).on;
  const run::JournalRecord record = JournalRecordFor(custom, {"CTF-Coret", true, "x"}, {}, "1");
  EXPECT_EQ(record.level_detail, "Customize...");
  const std::string first = custom.custom.toggles[0].name + (custom.custom.toggles[0].on ? "=True; " : "=False; ");
  EXPECT_EQ(record.custom_detail.rfind(first, 0), 0u) << record.custom_detail;
  // Every toggle and every value setting, separated by "; ".
  EXPECT_EQ(std::count(record.custom_detail.begin(), record.custom_detail.end(), ';'),
            static_cast<long>(custom.custom.toggles.size() + CustomValueSettings().size() - 1));

  BenchmarkSelections preset = custom;
  preset.level_detail = 2;
  EXPECT_EQ(JournalRecordFor(preset, {"CTF-Coret", true, "x"}, {}, "1").custom_detail, "");
}

TEST(JournalAppendText, HeaderWhenNewLineEndAfterALineCutShort) {
  const std::string line = "record\r\n";
  struct Case {
    // The end of the existing file, at most two bytes in these cases; empty means there is nothing
    // in the file yet.
    std::string tail;
    std::string expected;
  };
  // An empty tail brings the header, and exactly CR LF lets the record follow directly. Everything
  // else gets a line end first, so that the new record never continues a broken line: after "x7"
  // the file goes on with "\r\n" and then the record.
  const Case cases[] = {
      {"", std::string(kHeader) + line},
      {"\r\n", line},
      {"9\r", "\r\n" + line},  // cut between CR and LF
      {"x7", "\r\n" + line},   // cut inside a field
      {"\n", "\r\n" + line},   // a bare LF, from an editor: a blank line is skipped by readers
      {"7", "\r\n" + line},    // a file of one byte
  };
  for (const Case& c : cases) EXPECT_EQ(JournalAppendText(c.tail, line), c.expected) << c.tail;
}

class JournalInTheRun : public ::testing::Test {
 protected:
  JournalInTheRun() { fake_.files.files = {"UT3.exe", kConfig}; }

  // A null journal is allowed and gives a run that keeps none. The backup record is local, so each
  // Run begins with an empty one.
  void Run(const JournalServices* journal) {
    BackupRecord backup;
    RunCommand(selections_, {fake_.files, fake_.profile, fake_.folders, fake_.game_dialog, fake_.question, fake_.screen,
                             fake_.shell, backup, journal});
  }

  test_support::FakePlatform fake_;
  // Writes to the same call log as the other fakes, which is what lets the tests compare journal
  // steps with the start of the game. It must be declared after fake_, because members are
  // initialized in order of declaration.
  test_support::FakeAppendingFile file_{fake_.call_log};
  test_support::FakeClock clock_;
  test_support::FakeMachine machine_;
  // Keeps the address of machine_, so a test can change the machine between two Runs and the next
  // one sees it.
  const JournalServices journal_{file_, clock_, "1.2.0.4", &machine_};
  BenchmarkSelections selections_;
};

TEST_F(JournalInTheRun, OneLineOnceTheGameHasStarted) {
  selections_.resolution = "2560x1600";  // asks first
  Run(&journal_);
  Run(&journal_);

  const std::size_t n = fake_.call_log.size();
  // Stops the test if the log is too short: n is unsigned, so n - 3 would otherwise wrap to a huge
  // index.
  ASSERT_GE(n, 3u);
  // The last three entries belong to the second Run. The game is started first, then the folder is
  // made and the line appended, so trouble with the journal can't hold up the start.
  EXPECT_EQ(fake_.call_log[n - 3].rfind("shell open UT3.exe", 0), 0u);
  EXPECT_EQ(fake_.call_log[n - 2], std::string("create folders ") + kStats);
  EXPECT_EQ(fake_.call_log[n - 1], std::string("append to ") + kJournalPath);
  const auto asked = std::find(fake_.call_log.begin(), fake_.call_log.end(),
                               "ask The selected resolution is not supported. Continue?");
  // If the question is never found, the difference is n, which is not below n - 3, so a missing
  // question fails here too.
  EXPECT_LT(asked - fake_.call_log.begin(), static_cast<long>(n - 3));

  // Reads the text back with the journal reader, so writer and reader are checked against each
  // other.
  const results::Journal read = results::ReadJournal(file_.contents[kJournalPath]);
  EXPECT_TRUE(read.problems.empty());
  ASSERT_EQ(read.entries.size(), 2u);
  // The journal must hold the very parameters the shell received, not a line built a second time
  // with a different result.
  EXPECT_EQ(read.entries[1].settings->command_line, fake_.shell.calls[1].parameters);
  EXPECT_EQ(read.entries[1].Record().launch_time, "2026-12-14T20:15:03+01:00");
  EXPECT_EQ(read.entries[1].line, 3u);
}

TEST_F(JournalInTheRun, ARunOfASeriesIsNotedAsOne) {
  const SeriesTag series{"2026-12-14T20:15:03+01:00#2", 3, false};
  BackupRecord backup;
  RunCommand(selections_, {fake_.files, fake_.profile, fake_.folders, fake_.game_dialog, fake_.question, fake_.screen,
                           fake_.shell, backup, &journal_, &series});
  Run(&journal_);
  const results::Journal read = results::ReadJournal(file_.contents[kJournalPath]);
  ASSERT_EQ(read.entries.size(), 2u);
  EXPECT_EQ(read.entries[0].settings->series, "2026-12-14T20:15:03+01:00#2");
  EXPECT_EQ(read.entries[0].settings->series_run, "3");
  EXPECT_EQ(read.entries[0].settings->started_by, "Vantrel Results");
  EXPECT_EQ(read.entries[1].settings->series, "");
  EXPECT_EQ(read.entries[1].settings->started_by, "Vantrel");
}

// The machine is read at every Run: a driver updated between two Runs shows in the second line.
TEST_F(JournalInTheRun, EachLineSaysWhatItsRunRanOn) {
  Run(&journal_);
  machine_.parts.driver_version = "2.0";
  Run(&journal_);
  const results::Journal read = results::ReadJournal(file_.contents[kJournalPath]);
  ASSERT_EQ(read.entries.size(), 2u);
  EXPECT_EQ(read.entries[0].settings->graphics_driver, "1.0");
  EXPECT_EQ(read.entries[1].settings->graphics_driver, "2.0");
  const run::JournalRecord record = read.entries[1].Record();
  EXPECT_EQ(record.graphics_adapter, "Wine Adapter");
  EXPECT_EQ(record.processor, "Stand-in CPU");
  EXPECT_EQ(record.wine_build, "wine-8.0");
  EXPECT_EQ(machine_.games, (std::vector<std::string>{"UT3.exe", "UT3.exe"}));  // the game as it was started
  EXPECT_EQ(record.game_version, "1.5.0.0");
  EXPECT_EQ(record.game_path, "C:\\Game\\UT3.exe");
}

// One lookup of the Documents folder serves a whole Run, its configuration file and journal alike;
// the next Run looks again, and follows a folder that has moved.
TEST_F(JournalInTheRun, EachRunLooksUpTheDocumentsFolderOnce) {
  Run(&journal_);
  // Both the configuration and the journal path start from this folder, and a single query shows
  // that the Run reuses the answer.
  EXPECT_EQ(fake_.folders.asked.size(), 1u);
  EXPECT_EQ(fake_.profile.writes.size(), 61u);

  fake_.folders.documents = "D:\\Moved";
  Run(&journal_);
  EXPECT_EQ(fake_.folders.asked.size(), 2u);
  // Still the total of the first Run. The second one finds no configuration file under D:\Moved,
  // writes nothing, and yet starts the game and keeps its journal there.
  EXPECT_EQ(fake_.profile.writes.size(), 61u);  // no configuration file in the moved folder
  EXPECT_EQ(file_.contents.count("D:\\Moved\\My Games\\Unreal Tournament 3\\UTGame\\Stats\\Vantrel runs.csv"), 1u);
}

TEST_F(JournalInTheRun, NoJournalWithoutTheDocumentsFolder) {
  // For the other paths a missing folder means the current directory. The journal doesn't follow
  // that rule: it is left out, without even a folder being made.
  fake_.folders.documents = std::nullopt;
  Run(&journal_);
  EXPECT_EQ(fake_.shell.calls.size(), 1u);
  EXPECT_TRUE(file_.contents.empty());
  EXPECT_EQ(std::count_if(fake_.call_log.begin(), fake_.call_log.end(),
                          [](const std::string& line) { return line.rfind("create", 0) == 0; }),
            0);
}

TEST_F(JournalInTheRun, NoLineWhenTheRunStopsEarlier) {
  struct Case {
    const char* name;
    bool answer;
    // Position of the failing write, counted from 0; with none set all writes succeed.
    std::optional<std::size_t> failing_write;
  };
  const Case cases[] = {{"the resolution question answered no", false, std::nullopt},
                        {"a configuration write fails", true, 3}};
  for (const Case& c : cases) {
    test_support::FakePlatform fake;
    fake.files.files = {"UT3.exe", kConfig};
    fake.question.answer = c.answer;
    fake.profile.fail_at = c.failing_write;
    test_support::FakeAppendingFile file(fake.call_log);
    // The machine is left out here, as it may be: these tests only look at whether a line is
    // written.
    const JournalServices journal{file, clock_, "1"};
    // Larger than the fake's screen, so the first case reaches the question. The second case fails
    // during the writes, before the question would be asked.
    selections_.resolution = "2560x1600";
    BackupRecord backup;
    // Only the failed write throws; a "no" lets the run return normally. Both outcomes are
    // accepted, because the checks after this are about what was left undone.
    try {
      RunCommand(selections_, {fake.files, fake.profile, fake.folders, fake.game_dialog, fake.question, fake.screen,
                               fake.shell, backup, &journal});
    } catch (const platform::Error&) {
    }
    EXPECT_TRUE(fake.shell.calls.empty()) << c.name;
    EXPECT_TRUE(file.contents.empty()) << c.name;
    EXPECT_EQ(std::count_if(fake.call_log.begin(), fake.call_log.end(),
                            [](const std::string& line) { return line.rfind("append", 0) == 0; }),
              0)
        << c.name;
  }
}

// The game is started all the same (the player hears of nothing), but no game ran to note.
TEST_F(JournalInTheRun, NoLineForAGameThatDidNotStart) {
  struct Case {
    const char* name;
    bool game_beside;  // else the file dialog asks, and is cancelled before any pick
    bool shell_accepts;
  };
  const Case cases[] = {{"the shell refuses the start", true, false},
                        {"the file dialog cancelled, nothing picked before", false, true}};
  for (const Case& c : cases) {
    test_support::FakePlatform fake;
    fake.files.files = {kConfig};
    if (c.game_beside) fake.files.files.insert("UT3.exe");
    fake.shell.accepts = c.shell_accepts;
    test_support::FakeAppendingFile file(fake.call_log);
    // An earlier record makes the check stronger: the journal has to keep its old content, and not
    // merely stay empty.
    file.contents[kJournalPath] = std::string(kHeader) + "earlier\r\n";
    const JournalServices journal{file, clock_, "1"};
    BackupRecord backup;
    RunCommand(selections_, {fake.files, fake.profile, fake.folders, fake.game_dialog, fake.question, fake.screen,
                             fake.shell, backup, &journal});
    // The shell is called in both cases, even with the empty name of a cancelled dialog. In that
    // second case the fake accepts the call, so the shell's answer alone can't decide whether a
    // line is written.
    EXPECT_EQ(fake.shell.calls.size(), 1u) << c.name;
    EXPECT_EQ(file.contents[kJournalPath], std::string(kHeader) + "earlier\r\n") << c.name;
    EXPECT_EQ(std::count_if(fake.call_log.begin(), fake.call_log.end(),
                            [](const std::string& line) { return line.rfind("append", 0) == 0; }),
              0)
        << c.name;
  }
}

// A clock that cannot tell the time: the journal's trouble, never the Run's.
class BrokenClock : public platform::Clock {
 public:
  // Throws a standard exception and not platform::Error, so catching only the platform's own
  // errors around the journal wouldn't be enough.
  platform::ClockTime Now() override { throw std::runtime_error("no time"); }
};

TEST_F(JournalInTheRun, AJournalThatCannotBeWrittenChangesNothingElse) {
  // The reference run: no journal at all, with the same selections and files as the cases below.
  // Its log and shell calls are copied as the result to match.
  Run(nullptr);
  const test_support::CallLog without = fake_.call_log;
  const std::vector<test_support::ShellCall> started = fake_.shell.calls;

  BrokenClock broken_clock;
  struct Case {
    const char* name;
    bool folders_fail, append_fails;
    // A pointer, because Clock is an interface and the table has to refer to two different kinds
    // of it.
    platform::Clock* clock;
  };
  const Case cases[] = {
      {"the folder cannot be made", true, true, &clock_},
      {"the file cannot be written", false, true, &clock_},
      {"the clock fails", false, false, &broken_clock},
  };
  for (const Case& c : cases) {
    test_support::FakePlatform fake;
    fake.files.files = {"UT3.exe", kConfig};
    test_support::FakeAppendingFile file(fake.call_log);
    file.folders_fail = c.folders_fail;
    file.append_fails = c.append_fails;
    const JournalServices journal{file, *c.clock, "1"};
    BackupRecord backup;
    // Nothing may escape from the run; an assertion is used because the comparisons after it make
    // no sense for a run that broke off.
    ASSERT_NO_THROW(RunCommand(selections_, {fake.files, fake.profile, fake.folders, fake.game_dialog, fake.question,
                                             fake.screen, fake.shell, backup, &journal}))
        << c.name;
    // Drops the journal's own steps, which may be logged even when they fail. What remains must
    // equal the reference log entry by entry, so a journal failure may neither add, remove nor
    // reorder another call.
    test_support::CallLog others;
    for (const std::string& line : fake.call_log) {
      if (line.rfind("create folders", 0) != 0 && line.rfind("append", 0) != 0) others.push_back(line);
    }
    EXPECT_EQ(others, without) << c.name;
    EXPECT_EQ(fake.shell.calls, started) << c.name;
  }
}

}  // namespace
}  // namespace vantrel::run
