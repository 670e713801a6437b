// The plan's file: written and read back to the same plan, the layouts a person or a script may
// write read alike, and every way a file can be wrong refused with its line and its field.
#include <gtest/gtest.h>

#include <string>

#include "repeat/plan_file.h"
#include "run/run_command.h"
#include "run/custom_detail.h"
#include "tests/repeat/plan_fixtures.h"

namespace vantrel::repeat {
namespace {

using test_plans::Selections;

constexpr const char* kDeckLine =
    "DM-Deck?numplay=12?timelimit=5?automatedperftesting=1 -seconds=60 -ResX=1024 -ResY=768 -unattended -novsync "
    "-nosound -fixedseed -CaptureFPSChartInfo=1 -nomoviestartup";
// The fields a file must have, and a line of them.
constexpr const char* kNeeded =
    "level entry,bots,seconds,resolution,sound,window,DX10,texture detail,level detail,runs\r\n";
constexpr const char* kDeck = "DM-Deck_bot,12,60,1024x768,off,windowed,off,1,1,8\r\n";

Plan DeckPlan(bool warm_up = true, int pause_seconds = 10) {
  Plan plan;
  plan.warm_up = warm_up;
  plan.pause_seconds = pause_seconds;
  plan.configurations = {ConfigurationFor(Selections("DM-Deck_bot", "1024x768", 0), 8)};
  return plan;
}

TEST(PlanFile, WrittenAsDocumentedAndReadBack) {
  Plan plan = DeckPlan(false, 25);
  plan.configurations[0] =
      ConfigurationFor(Selections("DM-Deck_bot", "1024x768", 0), 8, "C:\\Games\\UT3, \"GOTY\"\\Binaries\\UT3.exe");
  EXPECT_EQ(PlanFileText(plan),
            std::string("Vantrel plan,1\r\nwarm-up,no\r\npause seconds,25\r\n"
                        "level entry,map,mode,bots,seconds,resolution,sound,window,DX10,texture detail,level detail,"
                        "custom detail,command line,game path,runs\r\n"
                        "DM-Deck_bot,DM-Deck,bot match,12,60,1024x768,off,windowed,off,1,1,,") +
                kDeckLine + ",\"C:\\Games\\UT3, \"\"GOTY\"\"\\Binaries\\UT3.exe\",8\r\n");

  // Every kind of setting: a fly-through, sound, full screen, DX10, customized detail.
  run::BenchmarkSelections fly = Selections("WAR-Torlan_fly", "2560x1440", 4);
  fly.sound = true;
  fly.windowed = false;
  fly.d3d10 = true;
  fly.seconds = 200;
  fly.level_detail = run::kCustomizePosition;
  fly.custom = run::DefaultCustomDetailSettings();
  fly.custom.toggles.at(1).on = !fly.custom.toggles.at(1).on;
  plan.configurations.push_back(ConfigurationFor(fly, 50));
  plan.configurations.push_back(ConfigurationFor(Selections("CTF-Coret_bot", "1280x720", -1), 1));
  const Plan read = ReadPlanFile(PlanFileText(plan));
  EXPECT_EQ(read, plan);
  // Each configuration starts the game with the command line its settings make.
  for (const PlanConfiguration& configuration : read.configurations) {
    EXPECT_EQ(run::BuildCommandLine(SelectionsOf(configuration)), configuration.record.command_line);
  }
}

TEST(PlanFile, LayoutsReadAlike) {
  struct Case {
    const char* name;
    std::string text;
    Plan expected;
  };
  const std::string head = "Vantrel plan,1\r\n";
  const Case cases[] = {
      {"only the needed fields: the rest as the settings give, the plan's settings at their defaults",
       head + kNeeded + kDeck, DeckPlan()},
      {"the fields in another order",
       head + "runs,DX10,window,sound,resolution,seconds,bots,level entry,level detail,texture detail\r\n" +
           "8,off,windowed,off,1024x768,60,12,DM-Deck_bot,1,1\r\n",
       DeckPlan()},
      {"the fields the settings give, given as they give them",
       head +
           "level entry,map,mode,bots,seconds,resolution,sound,window,DX10,texture detail,level detail,"
           "custom detail,command line,runs\r\n" +
           "DM-Deck_bot,DM-Deck,bot match,12,60,1024x768,off,windowed,off,1,1,," + kDeckLine + ",8\r\n",
       DeckPlan()},
      {"LF line ends, a byte order mark, blank lines, no line end at the end",
       "\xEF\xBB\xBFVantrel plan,1\n\nwarm-up,no\npause seconds,0\n\nlevel entry,bots,seconds,resolution,sound,"
       "window,DX10,texture detail,level detail,runs\n\n\"DM-Deck_bot\",12,60,1024x768,off,windowed,off,1,1,8",
       DeckPlan(false, 0)},
      {"the settings in either order", head + "pause seconds,300\r\nwarm-up,yes\r\n" + kNeeded + kDeck,
       DeckPlan(true, 300)},
  };
  for (const Case& c : cases) {
    try {
      EXPECT_EQ(ReadPlanFile(c.text), c.expected) << c.name;
    } catch (const platform::Error& error) {
      ADD_FAILURE() << c.name << ": " << error.what();
    }
  }
}

TEST(PlanFile, AFileThatIsWrongIsRefusedWithItsLineAndField) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t line;
    const char* field;
    const char* what;  // a part of the message
  };
  const std::string head = "Vantrel plan,1\r\n";
  const std::string plan = head + kNeeded;  // a configuration's line is line 3
  std::string many = plan;
  for (int i = 0; i < kMostConfigurations + 1; ++i) many += kDeck;
  const Case cases[] = {
      {"an empty file", "", 1, "", "does not start with \"Vantrel plan,1\""},
      {"a run journal", "launch time,version,level entry,map\r\n", 1, "", "it is not a plan"},
      {"a later version's plan", "Vantrel plan,2\r\n" + std::string(kNeeded) + kDeck, 1, "Vantrel plan", "version"},
      {"a warm-up neither yes nor no", head + "warm-up,each\r\n" + kNeeded + kDeck, 2, "warm-up",
       "\"each\" is neither yes nor no"},
      {"a pause too long", head + "warm-up,yes\r\npause seconds,301\r\n" + kNeeded + kDeck, 3, "pause seconds",
       "from 0 to 300"},
      {"a pause not written as a number", head + "pause seconds,010\r\n" + kNeeded + kDeck, 2, "pause seconds",
       "\"010\""},
      {"a setting given twice", head + "warm-up,yes\r\nwarm-up,no\r\n" + kNeeded + kDeck, 3, "warm-up", "twice"},
      {"a setting with two values", head + "warm-up,yes,no\r\n" + kNeeded + kDeck, 2, "warm-up", "one value"},
      {"no line of field names", head + "warm-up,yes\r\n", 3, "", "ends before the line of field names"},
      {"a field no plan holds", head + "launch time," + kNeeded, 2, "launch time", "not a field of a plan"},
      {"a field twice", head + "runs," + kNeeded, 2, "runs", "twice"},
      {"a needed field missing", head + "level entry,bots,seconds,resolution,sound,window,DX10,level detail,runs\r\n",
       2, "texture detail", "lacks it"},
      {"no configuration", plan + "\r\n", 4, "", "holds no configuration"},
      {"a line with a field too few", plan + kDeck + "DM-Deck_bot,12,60,1024x768,off,windowed,off,1,1\r\n", 4, "",
       "holds 9 fields, the line of field names 10"},
      {"a texture detail no selection gives", plan + "DM-Deck_bot,12,60,1024x768,off,windowed,off,7,1,8\r\n", 3,
       "texture detail", "\"7\" is not one Vantrel knows"},
      {"a window neither windowed nor full screen", plan + "DM-Deck_bot,12,60,1024x768,off,maximized,off,1,1,8\r\n", 3,
       "window", "\"maximized\""},
      {"no runs", plan + "DM-Deck_bot,12,60,1024x768,off,windowed,off,1,1,0\r\n", 3, "runs", "from 1 to 50"},
      {"too many runs", plan + "DM-Deck_bot,12,60,1024x768,off,windowed,off,1,1,501\r\n", 3, "runs", "from 1 to 500"},
      {"seconds not as a launch writes them", plan + "DM-Deck_bot,12,060,1024x768,off,windowed,off,1,1,8\r\n", 3,
       "seconds", "\"060\" is not what the line's settings give (\"60\")"},
      {"a fly-through with bots", plan + "WAR-Torlan_fly,12,60,1024x768,off,windowed,off,1,1,8\r\n", 3, "bots",
       "(\"0\")"},
      {"a map the level entry does not give",
       head + "map," + kNeeded + "DM-Sanctuary,DM-Deck_bot,12,60,1024x768,off,windowed,off,1,1,8\r\n", 3, "map",
       "\"DM-Sanctuary\""},
      {"another command line than the settings make",
       head + "command line," + kNeeded + "\"" + kDeckLine + " -exec=evil.txt\",DM-Deck_bot,12,60,1024x768,off," +
           "windowed,off,1,1,8\r\n",
       3, "command line", "is not what the line's settings give"},
      {"a level entry that would add to the command line",
       plan + "DM-Deck -exec=evil.txt_bot,12,60,1024x768,off,windowed,off,1,1,8\r\n", 3, "level entry",
       "not a level entry"},
      {"a resolution that would add to the command line",
       plan + "DM-Deck_bot,12,60,1024x768 -exec=evil.txt,off,windowed,off,1,1,8\r\n", 3, "resolution",
       "not a resolution"},
      {"no resolution", plan + "DM-Deck_bot,12,60,,off,windowed,off,1,1,8\r\n", 3, "resolution", "not a resolution"},
      {"a stray quote", plan + "DM-Deck_bot,12,60,1024x768,o\"ff,windowed,off,1,1,8\r\n", 3, "",
       "not a well-formed CSV line"},
      {"a quoted field open to the end", plan + kDeck + "\"DM-Deck_bot,12,60\r\n", 4, "", "is not closed"},
      // A quoted field may hold a line end: the lines after it are counted on.
      {"the line after a field of two lines",
       head + "game path," + kNeeded + "\"C:\\Games\r\nUT3.exe\"," + kDeck +
           "x,DM-Deck_bot,12,60,1024x768,off,windowed,off,7,1,8\r\n",
       5, "texture detail", ""},
      {"more configurations than a plan holds", many, 3 + kMostConfigurations, "", "at most 24 configurations"},
      {"a file too large to be a plan", plan + std::string(kLargestPlanFile, '\n'), 1, "", "larger than 1024 KiB"},
  };
  for (const Case& c : cases) {
    try {
      ReadPlanFile(c.text);
      ADD_FAILURE() << c.name << ": read";
    } catch (const PlanFileError& error) {
      EXPECT_EQ(error.line(), c.line) << c.name << ": " << error.what();
      EXPECT_EQ(error.field(), c.field) << c.name << ": " << error.what();
      EXPECT_NE(std::string(error.what()).find(c.what), std::string::npos) << c.name << ": " << error.what();
    }
  }
  try {
    ReadPlanFile(plan + "DM-Deck_bot,12,60,1024x768,off,windowed,off,7,1,8\r\n");
  } catch (const PlanFileError& error) {
    EXPECT_STREQ(error.what(),
                 "This plan cannot be run: line 3, field \"texture detail\": \"7\" is not one Vantrel knows.");
  }
}

}  // namespace
}  // namespace vantrel::repeat
