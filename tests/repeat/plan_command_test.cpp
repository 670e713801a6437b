// A plan run from a script: its command line read, the game it may start, its exit codes, and the
// plan under way kept beside the journal read back and offered from what the journal says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "repeat/plan_command.h"
#include "repeat/plan_file.h"
#include "repeat/plan_journal.h"
#include "repeat/plan_under_way.h"
#include "run/run_command.h"
#include "tests/repeat/plan_fixtures.h"
#include "tests/support/fakes.h"

namespace vantrel::repeat {
namespace {

constexpr const char* kGame = "C:\\Games\\UT3\\Binaries\\UT3.exe";

// What a writer writes lands in the disk's files.
class DiskWriter : public platform::FileWriter {
 public:
  explicit DiskWriter(test_support::FakeFileSystem& disk) : disk_(disk) {}
  bool fails = false;
  void WriteAll(const std::string& path, std::string_view bytes) override {
    if (fails) throw platform::Error("Unable to write " + path);
    disk_.files.insert(path);
    disk_.contents[path] = std::string(bytes);
  }

 private:
  test_support::FakeFileSystem& disk_;
};

TEST(ReadPlanCommand, TakesRunAndReportInAnyOrderAndNamesWhatIsWrong) {
  const struct {
    std::vector<std::string> arguments;
    bool asks;
    const char* plan;
    const char* report;  // nullptr: none
    const char* error;   // nullptr: read
  } kCases[] = {
      {{}, false, "", nullptr, nullptr},
      {{"/answer-graphics-driver"}, false, "", nullptr, nullptr},
      {{"/run", "night.csv"}, true, "night.csv", nullptr, nullptr},
      {{"/RUN", "C:\\plans\\a b.csv", "/Report", "out.html"}, true, "C:\\plans\\a b.csv", "out.html", nullptr},
      {{"/run"}, true, "", nullptr, "The command line cannot be read: /run needs a file after it"},
      {{"/run", ""}, true, "", nullptr, "The command line cannot be read: /run needs a file after it"},
      {{"/run", "a.csv", "/report"},
       true,
       "",
       nullptr,
       "The command line cannot be read: /report needs a file after it"},
      {{"/run", "a.csv", "/run", "b.csv"}, true, "", nullptr, "The command line cannot be read: /run stands twice"},
      {{"/run", "a.csv", "/report", "x", "/report", "y"},
       true,
       "",
       nullptr,
       "The command line cannot be read: /report stands twice"},
      {{"/run", "a.csv", "b.csv"},
       true,
       "",
       nullptr,
       "The command line cannot be read: \"b.csv\" is not an option (VantrelResults.exe /run PLANFILE [/report "
       "FILE])"},
  };
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const auto& c = kCases[i];
    if (c.error) {
      try {
        ReadPlanCommand(c.arguments);
        ADD_FAILURE() << "case " << i << " read";
      } catch (const CommandLineError& error) {
        EXPECT_STREQ(error.what(), c.error) << "case " << i;
      }
      continue;
    }
    const std::optional<PlanCommand> command = ReadPlanCommand(c.arguments);
    ASSERT_EQ(command.has_value(), c.asks) << "case " << i;
    if (!command) continue;
    EXPECT_EQ(command->plan_file, c.plan) << "case " << i;
    EXPECT_EQ(command->report_file.has_value(), c.report != nullptr) << "case " << i;
    if (c.report) EXPECT_EQ(*command->report_file, c.report) << "case " << i;
  }
}

TEST(GameOfPlan, TheOneGameItsConfigurationsNameWhenItIsTheGame) {
  test_support::CallLog log;
  test_support::FakeFileSystem disk{log};
  disk.files = {kGame, "C:\\Other\\UT3.exe", "C:\\Tools\\evil.exe"};
  const auto plan_with = [](std::vector<std::string> paths) {
    Plan plan = test_plans::PlanOf(static_cast<int>(paths.size()), 2);
    for (std::size_t c = 0; c < paths.size(); ++c) plan.configurations[c].record.game_path = paths[c];
    return plan;
  };
  EXPECT_EQ(GameOfPlan(plan_with({kGame, "", "c:\\games\\ut3\\binaries\\ut3.exe"}), disk), kGame);
  const struct {
    std::vector<std::string> paths;
    const char* why;
  } kRefused[] = {
      {{"", ""}, "No game was started: the plan names no game (its field \"game path\")"},
      {{kGame, "C:\\Other\\UT3.exe"},
       "No game was started: the plan names two games, C:\\Games\\UT3\\Binaries\\UT3.exe and C:\\Other\\UT3.exe"},
      {{"C:\\Tools\\evil.exe"}, "No game was started: C:\\Tools\\evil.exe is not UT3.exe"},
      {{"D:\\UT3\\UT3.exe"}, "No game was started: D:\\UT3\\UT3.exe does not exist"},
  };
  for (const auto& c : kRefused) {
    try {
      GameOfPlan(plan_with(c.paths), disk);
      ADD_FAILURE() << c.why;
    } catch (const platform::Error& error) {
      EXPECT_STREQ(error.what(), c.why);
    }
  }
}

TEST(ExitOf, EachEndingItsDocumentedCode) {
  EXPECT_EQ(ExitOf(PlanEnding::kCompleted, true), PlanExit::kCompleted);
  EXPECT_EQ(ExitOf(PlanEnding::kFailedNoChart, true), PlanExit::kRunsFailed);
  EXPECT_EQ(ExitOf(PlanEnding::kFailedHung, true), PlanExit::kRunsFailed);
  EXPECT_EQ(ExitOf(PlanEnding::kStopped, true), PlanExit::kStopped);
  // A plan whose configuration could not be written or put back never says it completed.
  for (const PlanEnding ending : {PlanEnding::kCompleted, PlanEnding::kStopped, PlanEnding::kFailedHung}) {
    EXPECT_EQ(ExitOf(ending, false), PlanExit::kNotWritten);
  }
  // The codes are documented: they never change.
  EXPECT_EQ(static_cast<int>(PlanExit::kCommandLine), 1);
  EXPECT_EQ(static_cast<int>(PlanExit::kPlanUnreadable), 2);
  EXPECT_EQ(static_cast<int>(PlanExit::kGameNotFound), 3);
  EXPECT_EQ(static_cast<int>(PlanExit::kRunsFailed), 4);
  EXPECT_EQ(static_cast<int>(PlanExit::kStopped), 5);
  EXPECT_EQ(static_cast<int>(PlanExit::kNotWritten), 6);
  EXPECT_EQ(static_cast<int>(PlanExit::kReportNotWritten), 7);
}

TEST(PlanUnderWay, ReadsBackAsWrittenAndRefusesWhatIsNotOne) {
  PlanUnderWay under_way{"2026-12-14T20:15:03+01:00#2", test_plans::PlanOf(3, 4, true, 7)};
  under_way.plan.configurations[1].record.game_path = kGame;
  EXPECT_EQ(ReadPlanUnderWay(PlanUnderWayText(under_way)), under_way);
  const std::string text = PlanUnderWayText(under_way);
  for (const std::string& damaged :
       {std::string(), std::string("Vantrel plan,1\r\n"),
        "Vantrel plan under way,\r\n" + text.substr(text.find('\n') + 1), text.substr(0, text.size() - 5)}) {
    EXPECT_THROW(ReadPlanUnderWay(damaged), platform::Error) << damaged;
  }
}

TEST(ResumptionOf, CountsTheRunsDoneFromTheJournalAndAsksInWords) {
  const PlanUnderWay under_way{"2026-12-14T20:15:03+01:00#1", test_plans::PlanOf(2, 3)};
  // Two launches of configuration 1 with charts, one of configuration 2 without (it was cut short).
  std::string journal;
  const int configurations[] = {1, 2, 1, 2};
  for (int i = 0; i < 4; ++i) {
    const run::BenchmarkSelections selections = SelectionsOf(under_way.plan.configurations[configurations[i] - 1]);
    PlanStep step;
    step.configuration = configurations[i] - 1;
    step.launch = i / 2 + 1;
    const run::SeriesTag tag = PlanTag(under_way.plan_id, step);
    const run::JournalRecord record = run::JournalRecordFor(selections, run::LaunchFor(selections, kGame),
                                                            {2026, 12, 14, 20, 16 + i, 0, 60}, "1.0.0.0", {}, &tag);
    journal +=
        run::JournalAppendText(journal.substr(journal.size() < 2 ? 0 : journal.size() - 2), run::JournalLine(record));
  }
  const results::Journal read = results::ReadJournal(journal);
  ASSERT_EQ(read.entries.size(), 4u);
  const std::vector<std::optional<double>> averages = {40.0, 50.0, 41.0, std::nullopt};
  const Resumption resumption = ResumptionOf(under_way, read.entries, averages);
  EXPECT_EQ(resumption.done, (std::vector<ConfigurationDone>{{{40.0, 41.0}, 2}, {{50.0}, 2}}));
  EXPECT_EQ(resumption.runs_done, 3);
  EXPECT_EQ(resumption.runs, 6);
  EXPECT_EQ(resumption.question,
            "A plan of 2 configurations was cut short with 3 of its 6 runs done. Your game configuration is back as "
            "it was. Continue the plan? The runs done count.");
}

TEST(PlanUnderWayRecord, ThereAndClaimedWhileThePlanRunsGoneAfterUnlessKept) {
  test_support::CallLog log;
  test_support::FakeFileSystem disk{log};
  test_support::FakeFolders folders;
  test_support::ClaimsRegistry registry;
  test_support::FakeClaims ours(registry, 1), other(registry, 2);
  DiskWriter writer(disk);
  const PlanUnderWay under_way{"2026-12-14T20:15:03+01:00#1", test_plans::PlanOf(2, 3)};
  const std::string path = PlanUnderWayFile(folders);
  for (const bool keep : {false, true}) {
    {
      PlanUnderWayRecord record({writer, disk, folders, &ours}, under_way);
      EXPECT_EQ(ReadPlanUnderWay(disk.Bytes(path)), under_way);
      EXPECT_TRUE(other.HeldElsewhere(path));
      if (keep) record.Keep();
    }
    EXPECT_EQ(disk.files.count(path), keep ? 1u : 0u) << keep;
    EXPECT_FALSE(other.HeldElsewhere(path)) << keep;
  }
  writer.fails = true;
  EXPECT_THROW(PlanUnderWayRecord({writer, disk, folders, &ours}, under_way), platform::Error);
  EXPECT_FALSE(other.HeldElsewhere(path));
}

TEST(PlanOfCommand, RefusesWithTheCodeAndTheLineAndRunsNothingOfABadPlan) {
  test_support::CallLog log;
  test_support::FakeFileSystem disk{log};
  Plan plan = test_plans::PlanOf(2, 3);
  plan.configurations[0].record.game_path = kGame;
  const std::string good = PlanFileText(plan);
  // The second configuration's texture detail (its tenth field), on line 6.
  std::string bad = good;
  std::size_t at = bad.find("1280x720");
  at = bad.rfind('\n', at) + 1;
  for (int field = 0; field < 9; ++field) at = bad.find(',', at) + 1;
  bad.replace(at, bad.find(',', at) - at, "7");
  disk.files = {kGame, "good.csv", "bad.csv", "gameless.csv"};
  disk.contents = {{"good.csv", good}, {"bad.csv", bad}, {"gameless.csv", PlanFileText(test_plans::PlanOf(1, 2))}};
  const PlanToRun run = PlanOfCommand({"good.csv"}, disk);
  EXPECT_EQ(run.game, kGame);
  EXPECT_EQ(run.plan.configurations.size(), 2u);
  const struct {
    const char* file;
    PlanExit exit;
    const char* starts;
  } kRefused[] = {
      {"missing.csv", PlanExit::kPlanUnreadable, "Unable to read the plan file missing.csv"},
      {"bad.csv", PlanExit::kPlanUnreadable, "bad.csv: This plan cannot be run: line 6, field \""},
      {"gameless.csv", PlanExit::kGameNotFound, "No game was started: the plan names no game"},
  };
  for (const auto& c : kRefused) {
    try {
      PlanOfCommand({c.file}, disk);
      ADD_FAILURE() << c.file;
    } catch (const PlanRefusal& refusal) {
      EXPECT_EQ(refusal.exit(), c.exit) << c.file;
      EXPECT_EQ(std::string(refusal.what()).rfind(c.starts, 0), 0u) << refusal.what();
    }
  }
}

TEST(EndOfCommand, AReportThatCannotBeWrittenIsSaidAndNeverPassesForSuccess) {
  test_support::CallLog log;
  test_support::FakeFileSystem disk{log};
  DiskWriter writer(disk);
  std::vector<std::string> said;
  const auto say = [&](std::string_view text) { said.emplace_back(text); };
  EXPECT_EQ(EndOfCommand({"p.csv", "r.html"}, PlanExit::kCompleted, "<html>", writer, say), PlanExit::kCompleted);
  EXPECT_EQ(disk.Bytes("r.html"), "<html>");
  EXPECT_EQ(EndOfCommand({"p.csv"}, PlanExit::kStopped, "<html>", writer, say), PlanExit::kStopped);
  writer.fails = true;
  EXPECT_EQ(EndOfCommand({"p.csv", "r.html"}, PlanExit::kCompleted, "<html>", writer, say),
            PlanExit::kReportNotWritten);
  EXPECT_EQ(EndOfCommand({"p.csv", "r.html"}, PlanExit::kRunsFailed, "<html>", writer, say), PlanExit::kRunsFailed);
  EXPECT_EQ(said, (std::vector<std::string>{"Unable to write r.html", "Unable to write r.html"}));
}

}  // namespace
}  // namespace vantrel::repeat
