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
  run::JournalRecord linux;
  linux.windows = "10.0.19045";
  linux.wine = "9.0";
  linux.wine_build = "wine-9.0 (Proton 9.0-2)";
  linux.host_system = "Linux 6.5.0-14-generic";
  EXPECT_EQ(SystemText(linux), "wine-9.0 (Proton 9.0-2), Windows 10.0.19045, Linux 6.5.0-14-generic");
}

// The driver from whichever source names it; on Windows the registry's first.
TEST(DriverText, TheRegistryThenVulkanThenOpenGl) {
  const struct {
    const char* registry;
    const char* vulkan;
    const char* opengl;
    const char* shown;
  } kCases[] = {
      {"31.0.15.3623", "", "", "31.0.15.3623"},
      {"31.0.15.3623", "NVIDIA 545.29.06", "", "31.0.15.3623 (Vulkan: NVIDIA 545.29.06)"},
      {"", "radv Mesa 23.2.1", "", "radv Mesa 23.2.1"},
      {"", "", "4.5 (Compatibility Profile) Mesa 22.3.6", "OpenGL 4.5 (Compatibility Profile) Mesa 22.3.6"},
      {"31.0.15.3623", "", "4.6.0 NVIDIA 545.29.06", "31.0.15.3623 (OpenGL 4.6.0 NVIDIA 545.29.06)"},
      {"", "", "", ""},
  };
  for (std::size_t row = 0; row < std::size(kCases); ++row) {
    run::JournalRecord record;
    record.graphics_driver = kCases[row].registry;
    record.vulkan_driver = kCases[row].vulkan;
    record.opengl_version = kCases[row].opengl;
    EXPECT_EQ(DriverText(record), kCases[row].shown) << "row " << row;
  }
}

// What a player on Linux compares: one change at a time between two runs of the same benchmark
// under Wine, each a machine of its own, named once in "what differs".
TEST(Differences, WhatRunsUnderWineDifferIn) {
  run::JournalRecord a;
  a.map = "DM-Deck";
  a.wine = "8.0";
  a.wine_build = "wine-8.0 (Debian 8.0~repack-4)";
  a.vulkan_device = "AMD Radeon RX 6600 (RADV NAVI23)";
  a.vulkan_driver = "radv Mesa 23.1.9";
  a.host_system = "Linux 6.5.0-14-generic";
  a.d3d9_layer = "Wine's own";
  const struct {
    const char* name;
    std::string run::JournalRecord::*member;
    const char* value;
    const char* what_differs;
  } kCases[] = {
      {"a driver update", &run::JournalRecord::vulkan_driver, "radv Mesa 23.2.1",
       "graphics driver: radv Mesa 23.1.9 -> radv Mesa 23.2.1"},
      {"another kernel", &run::JournalRecord::host_system, "Linux 6.6.1",
       "host system: Linux 6.5.0-14-generic -> Linux 6.6.1"},
      {"another layer", &run::JournalRecord::d3d9_layer, "DXVK 2.3.0.0, system folder",
       "Direct3D 9 layer: Wine's own -> DXVK 2.3.0.0, system folder"},
      {"DX10's layer", &run::JournalRecord::d3d10_layer, "Wine's own", "Direct3D 10 layer: unknown -> Wine's own"},
      {"another device", &run::JournalRecord::vulkan_device, "AMD Radeon RX 7600 (RADV NAVI33)",
       "Vulkan device: AMD Radeon RX 6600 (RADV NAVI23) -> AMD Radeon RX 7600 (RADV NAVI33)"},
      {"Vulkan gone, OpenGL instead", &run::JournalRecord::vulkan_driver, "",
       "graphics driver: radv Mesa 23.1.9 -> unknown"},
  };
  for (const auto& c : kCases) {
    run::JournalRecord b = a;
    b.*c.member = c.value;
    const std::vector<Difference> differences = Differences(a, b);
    ASSERT_EQ(differences.size(), 1u) << c.name;
    EXPECT_TRUE(differences[0].machine) << c.name;
    EXPECT_EQ(WhatDiffers(differences), c.what_differs) << c.name;
    EXPECT_NE(MachineKey(a), MachineKey(b)) << c.name;
  }
  run::JournalRecord b = a;
  b.vulkan_driver = "radv Mesa 23.2.1";
  b.host_system = "Linux 6.6.1";
  EXPECT_EQ(
      WhatDiffers(Differences(a, b)),
      "graphics driver: radv Mesa 23.1.9 -> radv Mesa 23.2.1; host system: Linux 6.5.0-14-generic -> Linux 6.6.1");
  EXPECT_EQ(WhatDiffers({}), "");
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
