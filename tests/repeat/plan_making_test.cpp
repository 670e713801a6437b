// Plans made from a run: a sweep's combinations, each rebuilt as a launch of its settings writes it
// (its command line included), the A-against-B plan, and the sweeps refused with their reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/error.h"
#include "repeat/plan_making.h"
#include "results/plan_settings.h"
#include "tests/repeat/plan_fixtures.h"

namespace vantrel::repeat {
namespace {

constexpr const char* kGame = R"(C:\Games\UT3\Binaries\UT3.exe)";

// A bot match of DM-Diesel, 12 bots, 60 s, 1024x768, texture and level detail 1, sound off,
// windowed, DX10 off: as a launch of it was journalled.
run::JournalRecord BaseRun(const char* level = "DM-Diesel_bot") {
  run::JournalRecord record = ConfigurationFor(test_plans::Selections(level, "1024x768", 0), 8, kGame).record;
  record.launch_time = "2026-12-14T20:15:03+01:00";
  record.graphics_adapter = "Radeon";  // what it ran on is not a setting: no configuration carries it
  return record;
}

std::vector<std::string> Names(const Plan& plan) {
  const std::vector<const run::JournalField*> fields = DifferingFields(plan);
  std::vector<std::string> names;
  for (const PlanConfiguration& configuration : plan.configurations)
    names.push_back(results::ConfigurationName(configuration.record, fields));
  return names;
}

TEST(SweepPlan, EveryCombinationIsAConfigurationInOrderTheFirstSettingSlowest) {
  const struct {
    std::vector<SweepAxis> axes;
    std::vector<std::string> names;
  } kRows[] = {
      {{{SweepSetting::kResolution, {"800x600", "1280x1024", "1920x1080"}}}, {"800x600", "1280x1024", "1920x1080"}},
      {{{SweepSetting::kResolution, {"800x600", "1920x1080"}}, {SweepSetting::kTextureDetail, {"1", "5"}}},
       {"800x600, texture detail 1", "800x600, texture detail 5", "1920x1080, texture detail 1",
        "1920x1080, texture detail 5"}},
      {{{SweepSetting::kDx10, {"off", "on"}}, {SweepSetting::kLevelDetail, {"2", "4", "5"}}},
       {"DX10 off, level detail 2", "DX10 off, level detail 4", "DX10 off, level detail 5", "DX10 on, level detail 2",
        "DX10 on, level detail 4", "DX10 on, level detail 5"}},
      {{{SweepSetting::kSound, {"on", "off"}}, {SweepSetting::kWindow, {"full screen", "windowed"}}},
       {"sound on, full screen", "sound on, windowed", "sound off, full screen", "sound off, windowed"}},
      {{{SweepSetting::kBots, {"4", "16"}}}, {"4 bots", "16 bots"}},
      // The mode picks the level's other entry; its bots are the 0 a fly-through is told.
      {{{SweepSetting::kMode, {"bot match", "fly-through"}}}, {"bot match, 12 bots", "fly-through, 0 bots"}},
      {{{SweepSetting::kLevel, {"DM-Diesel", "WAR-Torlan"}}}, {"DM-Diesel", "WAR-Torlan"}},
      {{{SweepSetting::kLevel, {"CTF-Coret", "DM-Deimos"}}, {SweepSetting::kMode, {"fly-through", "bot match"}}},
       {"CTF-Coret, fly-through, 0 bots", "CTF-Coret, bot match, 12 bots", "DM-Deimos, fly-through, 0 bots",
        "DM-Deimos, bot match, 12 bots"}},
  };
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    const Plan plan = SweepPlan(BaseRun(), kRows[i].axes, 5);
    EXPECT_EQ(Names(plan), kRows[i].names);
    for (const PlanConfiguration& configuration : plan.configurations) {
      EXPECT_EQ(configuration.runs, 5);
      EXPECT_EQ(configuration.record.game_path, kGame);
      EXPECT_EQ(configuration.record.graphics_adapter, "");
      // Each is what a launch of its own selections writes, so it can be run and read back.
      EXPECT_NO_THROW(SelectionsOf(configuration)) << configuration.record.command_line;
    }
  }
}

// The command line is rebuilt from the changed settings, not carried over from the base run.
TEST(SweepPlan, EachConfigurationRunsItsOwnCommandLine) {
  const std::vector<SweepAxis> axes{{SweepSetting::kResolution, {"1280x1024"}},
                                    {SweepSetting::kMode, {"bot match", "fly-through"}}};
  const Plan plan = SweepPlan(BaseRun(), axes, 3);
  ASSERT_EQ(plan.configurations.size(), 2u);
  EXPECT_EQ(plan.configurations[0].record.command_line,
            "DM-Diesel?numplay=12?timelimit=5?automatedperftesting=1 -seconds=60 -ResX=1280 -ResY=1024 -unattended "
            "-novsync -nosound -fixedseed -CaptureFPSChartInfo=1 -nomoviestartup");
  EXPECT_EQ(plan.configurations[1].record.level_entry, "DM-Diesel_fly");
  EXPECT_EQ(plan.configurations[1].record.command_line,
            "DM-Diesel?causeevent=FlyThrough?quickstart=1?nocustomchars=1?numplay=0 -seconds=60 -ResX=1280 "
            "-ResY=1024 -unattended -novsync -nosound -fixedseed -CaptureFPSChartInfo=1 -nomoviestartup");
}

TEST(SweepPlan, RefusesWhatCannotBeRunWithItsReason) {
  run::JournalRecord edited = BaseRun();
  edited.command_line += " -extra";  // not what its settings give: a sweep of it would run other settings
  std::vector<std::string> many;
  for (int i = 0; i < 13; ++i) many.push_back(SweepChoices(SweepSetting::kResolution)[i]);
  const struct {
    run::JournalRecord base;
    std::vector<SweepAxis> axes;
    const char* message;
  } kRows[] = {
      {BaseRun(), {}, "A sweep varies one setting or two."},
      {BaseRun(),
       {{SweepSetting::kBots, {"2"}}, {SweepSetting::kBots, {"4"}}},
       "A sweep varies two different settings: bots is chosen twice."},
      {BaseRun(), {{SweepSetting::kTextureDetail, {}}}, "Pick at least one value of the texture detail."},
      {BaseRun(),
       {{SweepSetting::kTextureDetail, {"3"}}},
       "A sweep needs at least two configurations: pick more values."},
      {BaseRun(), {{SweepSetting::kTextureDetail, {"3", "6"}}}, "\"6\" is not a texture detail a sweep can run."},
      {BaseRun(), {{SweepSetting::kTextureDetail, {"3", "3"}}}, "The texture detail 3 is chosen twice."},
      {BaseRun(),
       {{SweepSetting::kResolution, many}, {SweepSetting::kDx10, {"on", "off"}}},
       "A plan holds at most 24 configurations: these values make 26."},
      // Only the fly-through of DM-Arsenal is "DM-Arsenal_fly_fly", which the Run plays as one;
      // its bot match is no entry of the list.
      {BaseRun("DM-Arsenal_fly_fly"),
       {{SweepSetting::kMode, {"fly-through", "bot match"}}},
       "This sweep cannot be run: Vantrel's levels have no bot match of DM-Arsenal."},
      {BaseRun("DM-Diesel_fly"),
       {{SweepSetting::kBots, {"4", "8"}}},
       "Configurations 1 and 2 of this sweep would be the same (a fly-through plays no bots)."},
      {edited,
       {{SweepSetting::kBots, {"4", "8"}}},
       "This run cannot be repeated exactly: the command line this version builds differs from the one in the "
       "journal."},
  };
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    try {
      SweepPlan(kRows[i].base, kRows[i].axes, 3);
      ADD_FAILURE() << "not refused";
    } catch (const platform::Error& error) {
      EXPECT_STREQ(error.what(), kRows[i].message);
    }
  }
}

TEST(SweepPlan, TwentyFourConfigurationsAreTheMost) {
  std::vector<std::string> twelve = SweepChoices(SweepSetting::kResolution);
  twelve.resize(12);
  const std::vector<SweepAxis> axes{{SweepSetting::kResolution, twelve}, {SweepSetting::kSound, {"on", "off"}}};
  EXPECT_EQ(SweepPlan(BaseRun(), axes, 1).configurations.size(), 24u);
}

// A's settings with DX10 on, as a launch of them journals them, by the game given.
run::JournalRecord WithDx10(std::string game = {}) {
  run::BenchmarkSelections dx10 = test_plans::Selections("DM-Diesel_bot", "1024x768", 0);
  dx10.d3d10 = true;
  return ConfigurationFor(dx10, 8, std::move(game)).record;
}

// A journal line that names no game runs with the other's: a plan starts one.
TEST(ComparePlan, AAgainstBWithTheGameTheyRan) {
  const Plan plan = ComparePlan(BaseRun(), WithDx10(), 7);
  ASSERT_EQ(plan.configurations.size(), 2u);
  EXPECT_EQ(plan.configurations[0].record.game_path, kGame);
  EXPECT_EQ(plan.configurations[1].record.game_path, kGame);
  EXPECT_EQ(plan.configurations[1].runs, 7);
  const auto fields = DifferingFields(plan);
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0]->name, "DX10");
}

TEST(ComparePlan, RefusesWhatCannotRunInTurns) {
  const struct {
    run::JournalRecord b;
    const char* message;
  } kRows[] = {
      {BaseRun(), "A and B have the same settings: running them in turns compares nothing."},
      {WithDx10(R"(D:\UT3 patched\Binaries\UT3.exe)"),
       R"(A and B were run by different games (C:\Games\UT3\Binaries\UT3.exe, D:\UT3 patched\Binaries\UT3.exe): )"
       "a plan starts one game for all its runs."},
  };
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    try {
      ComparePlan(BaseRun(), kRows[i].b, 3);
      ADD_FAILURE() << "not refused";
    } catch (const platform::Error& error) {
      EXPECT_STREQ(error.what(), kRows[i].message);
    }
  }
}

}  // namespace
}  // namespace vantrel::repeat
