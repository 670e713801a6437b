// What a run ran on, as the results name it: the system's cell, and what two series differ in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/machine_fields.h"
#include "run/journal_record.h"

namespace vantrel::results {
namespace {

TEST(SystemText, WineByItsBuildThenWindowsThenUnknown) {
  const struct {
    const char* windows;
    const char* wine;
    const char* build;
    const char* shown;
  } kCases[] = {
      {"10.0.19045", "none", "none", "Windows 10.0.19045"},
      {"6.1.7601", "8.0", "wine-8.0 (Debian 8.0~repack-4)", "wine-8.0 (Debian 8.0~repack-4), Windows 6.1.7601"},
      {"10.0.19045", "9.0", "wine-9.0 (Proton 9.0-2)", "wine-9.0 (Proton 9.0-2), Windows 10.0.19045"},
      {"6.1.7601", "8.0", "", "Wine 8.0, Windows 6.1.7601"},
      {"", "8.0", "wine-8.0", "wine-8.0"},
      {"", "", "", "unknown"},  // a line of an earlier version
  };
  for (std::size_t row = 0; row < std::size(kCases); ++row) {
    run::JournalRecord record;
    record.windows = kCases[row].windows;
    record.wine = kCases[row].wine;
    record.wine_build = kCases[row].build;
    EXPECT_EQ(SystemText(record), kCases[row].shown) << "row " << row;
  }
}

// Two runs are one series exactly when a comparison finds nothing to name between them: a field
// added to one but not the other would split series that read the same, or join series whose
// comparison names a difference. Every journal field, changed alone.
TEST(SeriesKey, SplitsSeriesExactlyWhereTheComparisonNamesADifference) {
  run::JournalRecord a;
  for (const run::JournalField& field : run::kJournalFields) a.*field.member = "value";
  for (const run::JournalField& field : run::kJournalFields) {
    run::JournalRecord b = a;
    b.*field.member = "other";
    const bool named = !Differences(a, b).empty();
    EXPECT_EQ(SeriesKey(a) != SeriesKey(b), named) << field.name;
    // What it ran on splits by the machine's key too, and only that.
    const bool machine = named && Differences(a, b).front().machine;
    EXPECT_EQ(MachineKey(a) != MachineKey(b), machine) << field.name;
  }
  // The map's letter case does not count, in either.
  run::JournalRecord b = a;
  b.map = "VALUE";
  EXPECT_EQ(SeriesKey(a), SeriesKey(b));
  EXPECT_TRUE(Differences(a, b).empty());
}

TEST(Differences, EveryFieldApartAndTheWordsForOneOrSeveral) {
  run::JournalRecord a;
  a.map = "DM-Deck";
  a.resolution = "1024x768";
  a.graphics_driver = "31.0.15.2698";
  a.wine = "none";
  a.wine_build = "none";
  a.game_path = "C:\\Games\\A\\UT3.exe";
  a.launch_time = "2026-12-14T20:00:00+01:00";

  run::JournalRecord same = a;
  same.map = "dm-deck";                   // the map's letter case does not count
  same.game_path = "D:\\Other\\UT3.exe";  // where the game lies is no setting
  same.launch_time = "2026-12-15T20:00:00+01:00";
  EXPECT_TRUE(Differences(a, same).empty());
  EXPECT_EQ(DifferencesSentence({}), "");

  run::JournalRecord driver = a;
  driver.graphics_driver = "31.0.15.3623";
  const std::vector<Difference> one = Differences(a, driver);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].what, "the driver");
  EXPECT_EQ(DifferencesSentence(one), "These series differ in the driver (B: 31.0.15.3623, A: 31.0.15.2698).");

  run::JournalRecord two = driver;
  two.resolution = "1920x1080";
  EXPECT_EQ(DifferencesSentence(Differences(a, two)),
            "These series differ in the resolution and the driver: the difference cannot be put down to one of them.");

  run::JournalRecord wine = a;
  wine.wine = "8.0";
  wine.wine_build = "wine-8.0";
  const std::vector<Difference> system = Differences(a, wine);
  ASSERT_EQ(system.size(), 1u);  // Wine's build and version are one thing to the player
  EXPECT_EQ(system[0].a, "none");
  EXPECT_EQ(system[0].b, "wine-8.0");

  run::JournalRecord earlier;  // a line of an earlier version: its machine is unknown
  earlier.map = "DM-Deck";
  earlier.resolution = "1024x768";
  const std::vector<Difference> unknown = Differences(earlier, driver);
  ASSERT_FALSE(unknown.empty());
  EXPECT_EQ(unknown[0].a, "unknown");
}

}  // namespace
}  // namespace vantrel::results
