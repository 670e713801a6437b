#pragma once
// What a run ran on, as the results show it: the machine's fields of a journal record, named, and
// the differences between two records that a comparison of their series must name.
#include <string>
#include <string_view>
#include <vector>

#include "run/journal_record.h"

namespace vantrel::results {

inline constexpr std::string_view kUnknownMachine = "unknown";

// The build when Wine names one, as it names a Proton build too ("wine-8.0 (Debian 8.0~repack-4)"),
// else "Wine 8.0", with the Windows version it tells and the host system under it ("..., Windows
// 10.0.19045, Linux 6.5.0-14-generic"); "Windows 10.0.19045" without Wine; kUnknownMachine when the record says neither
// (a line of an earlier version).
std::string SystemText(const run::JournalRecord& record);

// The Direct3D layers the game loaded, Direct3D 10's after Direct3D 9's when DX10 was on ("Wine's
// own", "DXVK 2.3.0.0, system folder; Wine's own"); kUnknownMachine in lines of earlier versions.
std::string Direct3DText(const run::JournalRecord& record);

// A field's value as a cell shows it: kUnknownMachine when the record does not hold it.
std::string MachineText(const std::string& value);

// The graphics driver from whichever source names it: the registry's version (Windows), with
// Vulkan's beside it ("31.0.15.3623 (Vulkan: NVIDIA 545.29.06)"); Vulkan's alone under Wine
// ("radv Mesa 23.2.1"); "OpenGL 4.5 (Compatibility Profile) Mesa 22.3.6" without Vulkan; empty
// when none does.
std::string DriverText(const run::JournalRecord& record);

// What makes two runs' machines the same: the adapter, the driver, the Vulkan device or OpenGL
// renderer, the processor, memory, the system, Wine and the host system under it, the Direct3D
// layers, and the game's version. Lines of an earlier version have none of them: their
// machine is unknown, the same for all of them.
std::string MachineKey(const run::JournalRecord& record);
// What makes two runs the same benchmark: everything the game was started with but the moment and
// the program's version, on the same machine; the map's letter case aside. Differences names
// exactly the fields in which two keys differ.
std::string SeriesKey(const run::JournalRecord& record);

// One field in which two series' settings differ: "the driver", with A's and B's values as shown.
struct Difference {
  std::string what;  // "the driver"
  std::string a, b;
  bool machine = false;  // what it ran on, not a setting
  std::string name;      // the journal's name for it: "graphics driver"
};

// Every field, settings and machine alike, in which `a` and `b` differ, in the order a player reads
// a run's settings; the moment, the program's version and the game's path aside.
std::vector<Difference> Differences(const run::JournalRecord& a, const run::JournalRecord& b);

// "graphics driver: Mesa 23.1.9 -> Mesa 23.2.1; host system: Linux 6.5.0 -> Linux 6.6.1": each
// difference by the journal's name for it, A's value then B's; empty when there is none.
std::string WhatDiffers(const std::vector<Difference>& differences);

// "These series differ in the driver (B: 31.0.15.3623, A: 31.0.15.2698)." for one field; for several,
// "graphics driver: Mesa 23.1.9 -> Mesa 23.2.1; host system: Linux 6.5.0 -> Linux 6.6.1": each
// difference by the journal's name for it, A's value then B's; empty when there is none.
std::string WhatDiffers(const std::vector<Difference>& differences);

// "These series differ in the driver and the resolution: the difference cannot be put down to one
// of them."; empty when they differ in nothing. `compared` names what differs: "series", "runs".
std::string DifferencesSentence(const std::vector<Difference>& differences, std::string_view compared = "series");

}  // namespace vantrel::results
