// A run of the journal started again: its record read back into selections that start the same game
// with the same configuration, and records no selection could have written refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/choice_lists.h"
#include "platform/error.h"
#include "run/engine_config.h"
#include "run/record_selections.h"
#include "run/run_command.h"
#include "run/run_journal.h"
#include "tests/support/fakes.h"

namespace vantrel::run {
namespace {

constexpr const char* kConfig =
    "C:\\Users\\Player\\Documents\\My Games\\Unreal Tournament 3\\UTGame\\Config\\UTEngine.ini";

JournalRecord RecordOf(const BenchmarkSelections& selections) {
  return JournalRecordFor(selections, LaunchFor(selections, "UT3.exe"), {2026, 12, 14, 20, 15, 3, 60}, "1.2.0.4");
}

// The configuration writes a Run of the selections makes, in order.
std::vector<test_support::ProfileWrite> WritesOf(const BenchmarkSelections& selections) {
  test_support::FakePlatform fake;
  fake.files.files = {kConfig};
  BackupRecord backup;
  BackupAndWrite(selections, {fake.files, fake.profile, fake.folders}, backup);
  return fake.profile.writes;
}

std::string ErrorOf(const JournalRecord& record) {
  try {
    SelectionsToRepeat(record);
  } catch (const platform::Error& error) {
    return error.what();
  }
  return "";
}

struct Named {
  std::string name;
  BenchmarkSelections selections;
};

std::vector<Named> SelectionsCases() {
  std::vector<Named> cases;
  for (const std::string_view level : app::kLevels) {
    BenchmarkSelections selections;
    selections.level = level;
    selections.bots = 7;  // a fly-through's record says 0: it does not reach the command line
    cases.push_back({std::string(level), selections});
  }
  const auto with = [](std::string name, auto change) {
    BenchmarkSelections selections;
    change(selections);
    return Named{std::move(name), selections};
  };
  for (int preset = 0; preset < 5; ++preset) {
    cases.push_back(with("texture detail " + std::to_string(preset + 1),
                         [preset](BenchmarkSelections& s) { s.texture_detail = preset; }));
    cases.push_back(with("level detail " + std::to_string(preset + 1), [preset](BenchmarkSelections& s) {
      s.level_detail = preset;
      s.texture_detail = 4 - preset;
    }));
  }
  cases.push_back(with("no level", [](BenchmarkSelections& s) { s.level = ""; }));
  cases.push_back(with("no resolution", [](BenchmarkSelections& s) { s.resolution = ""; }));
  cases.push_back(with("no presets selected", [](BenchmarkSelections& s) {
    s.texture_detail = -1;
    s.level_detail = -1;
  }));
  cases.push_back(with("sound, full screen, DX10", [](BenchmarkSelections& s) {
    s.sound = true;
    s.windowed = false;
    s.d3d10 = true;
    s.seconds = 200;
    s.bots = 0;
    s.resolution = "2560x1600";
  }));
  cases.push_back(with("customized at the defaults", [](BenchmarkSelections& s) {
    s.level_detail = kCustomizePosition;
    s.custom = DefaultCustomDetailSettings();
  }));
  cases.push_back(with("customized: toggles turned and other values", [](BenchmarkSelections& s) {
    s.level = "WAR-Torlan_fly";
    s.level_detail = kCustomizePosition;
    s.custom = DefaultCustomDetailSettings();
    for (std::size_t i = 0; i < s.custom.toggles.size(); i += 3) s.custom.toggles[i].on = !s.custom.toggles[i].on;
    for (std::size_t i = 0; i < s.custom.values.size(); ++i)
      s.custom.values[i] = CustomValueSettings()[i].choices.back();
  }));
  cases.push_back(with("customized with a value not selected", [](BenchmarkSelections& s) {
    s.level_detail = kCustomizePosition;
    s.custom = DefaultCustomDetailSettings();
    s.custom.values[2] = "";
  }));
  return cases;
}

TEST(SelectionsToRepeat, StartsTheSameGameWithTheSameConfiguration) {
  for (const Named& c : SelectionsCases()) {
    const JournalRecord record = RecordOf(c.selections);
    BenchmarkSelections read;
    ASSERT_NO_THROW(read = SelectionsToRepeat(record)) << c.name << ": " << ErrorOf(record);
    EXPECT_EQ(BuildCommandLine(read), BuildCommandLine(c.selections)) << c.name;
    EXPECT_EQ(BuildCommandLine(read), record.command_line) << c.name;
    EXPECT_EQ(WritesOf(read), WritesOf(c.selections)) << c.name;
    // A repeat's record holds the same settings, so it joins the same series.
    JournalRecord again = RecordOf(read);
    EXPECT_EQ(again, record) << c.name;
  }
}

TEST(SelectionsToRepeat, RefusesRecordsNoSelectionsWrite) {
  BenchmarkSelections custom;
  custom.level_detail = kCustomizePosition;
  custom.custom = DefaultCustomDetailSettings();
  const JournalRecord base = RecordOf(custom);
  BenchmarkSelections preset;
  preset.level = "DM-Deimos_fly";
  const JournalRecord fly = RecordOf(preset);
  constexpr const char* kExactly = "This run cannot be repeated exactly: ";
  struct Case {
    const char* name;
    JournalRecord record;
    std::string expected;
  };
  const auto edited = [](JournalRecord record, auto change) {
    change(record);
    return record;
  };
  const Case cases[] = {
      {"the command line edited", edited(base, [](JournalRecord& r) { r.command_line += " -log"; }),
       std::string(kExactly) + "the command line this version builds differs from the one in the journal."},
      {"a texture detail no list holds", edited(base, [](JournalRecord& r) { r.texture_detail = "9"; }),
       "This run cannot be repeated: its texture detail \"9\" is not one Vantrel knows."},
      {"a level detail no list holds", edited(fly, [](JournalRecord& r) { r.level_detail = "0"; }),
       "This run cannot be repeated: its level detail \"0\" is not one Vantrel knows."},
      {"bots that are not a number", edited(base, [](JournalRecord& r) { r.bots = "x"; }),
       "This run cannot be repeated: its bots \"x\" is not one Vantrel knows."},
      {"a sound neither on nor off", edited(base, [](JournalRecord& r) { r.sound = "On"; }),
       "This run cannot be repeated: its sound \"On\" is not one Vantrel knows."},
      {"a custom setting of an unknown name",
       edited(base, [](JournalRecord& r) { r.custom_detail = "Gamma=True; " + r.custom_detail; }),
       "This run cannot be repeated: its custom detail \"Gamma=True\" is not one Vantrel knows."},
      {"a custom value not among the choices",
       edited(base,
              [](JournalRecord& r) {
                r.custom_detail.replace(r.custom_detail.find("MaxAnisotropy=16"), 16, "MaxAnisotropy=3");
              }),
       "This run cannot be repeated: its custom detail \"MaxAnisotropy=3\" is not one Vantrel knows."},
      // A toggle left out is left out of the writes too; a value setting is written all the same.
      {"a custom value setting left out",
       edited(base,
              [](JournalRecord& r) { r.custom_detail.erase(r.custom_detail.find("SkeletalMeshLODBias=0; "), 23); }),
       std::string(kExactly) + "the custom detail this version writes differs from the one in the journal."},
      {"a custom detail beside a preset", edited(fly, [](JournalRecord& r) { r.custom_detail = "Bloom=True"; }),
       std::string(kExactly) + "the custom detail this version writes differs from the one in the journal."},
      {"bots written otherwise", edited(base, [](JournalRecord& r) { r.bots = "012"; }),
       std::string(kExactly) + "its bots \"012\" is not the one its settings give (\"12\")."},
      {"a fly-through's bots the game was not told", edited(fly, [](JournalRecord& r) { r.bots = "12"; }),
       std::string(kExactly) + "its bots \"12\" is not the one its settings give (\"0\")."},
      {"a mode its level entry does not give, and the map",
       edited(fly,
              [](JournalRecord& r) {
                r.mode = "bot match";
                r.map = "DM-Deimos2";
              }),
       std::string(kExactly) + "its map \"DM-Deimos2\" is not the one its settings give (\"DM-Deimos\"); its mode " +
           "\"bot match\" is not the one its settings give (\"fly-through\")."},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.record), c.expected) << c.name;
}

}  // namespace
}  // namespace vantrel::run
