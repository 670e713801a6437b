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
// else "Wine 8.0"; "Windows 10.0.19045" without Wine; kUnknownMachine when the record says neither
// (a line of an earlier version).
std::string SystemText(const run::JournalRecord& record);

// A field's value as a cell shows it: kUnknownMachine when the record does not hold it.
std::string MachineText(const std::string& value);

// What makes two runs' machines the same: the adapter, the driver, the processor, memory, the
// system and Wine, and the game's version. Lines of an earlier version have none of them: their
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
};

// Every field, settings and machine alike, in which `a` and `b` differ, in the order a player reads
// a run's settings; the moment, the program's version and the game's path aside.
std::vector<Difference> Differences(const run::JournalRecord& a, const run::JournalRecord& b);

// "These series differ in the driver (B: 31.0.15.3623, A: 31.0.15.2698)." for one field; for several,
// "These series differ in the driver and the resolution: the difference cannot be put down to one
// of them."; empty when they differ in nothing.
std::string DifferencesSentence(const std::vector<Difference>& differences);

}  // namespace vantrel::results
