#include "results/machine_fields.h"

#include "text/ascii.h"

namespace vantrel::results {

namespace {

struct Named {
  const char* what;
  std::string run::JournalRecord::*member;
  bool machine = false;
};

// Everything that tells two benchmarks apart, in the order a player reads a run's settings, then
// what it ran on: a series is the runs equal in all of them (and in Wine's version, which the
// build names where there is one), and a comparison names those that differ.
constexpr Named kCompared[] = {
    {"the level", &run::JournalRecord::map},
    {"the mode", &run::JournalRecord::mode},
    {"the bots", &run::JournalRecord::bots},
    {"the seconds", &run::JournalRecord::seconds},
    {"the resolution", &run::JournalRecord::resolution},
    {"the sound", &run::JournalRecord::sound},
    {"the window", &run::JournalRecord::window},
    {"DX10", &run::JournalRecord::dx10},
    {"the texture detail", &run::JournalRecord::texture_detail},
    {"the level detail", &run::JournalRecord::level_detail},
    {"the custom detail", &run::JournalRecord::custom_detail},
    {"the graphics card", &run::JournalRecord::graphics_adapter, true},
    {"the driver", &run::JournalRecord::graphics_driver, true},
    {"the processor", &run::JournalRecord::processor, true},
    {"the memory", &run::JournalRecord::memory_mib, true},
    {"Windows", &run::JournalRecord::windows, true},
    {"Wine", &run::JournalRecord::wine_build, true},
    {"the game's version", &run::JournalRecord::game_version, true},
};

constexpr std::string_view kSeparator = "\x1f";  // no field of a CSV line written by us holds it

}  // namespace

std::string MachineText(const std::string& value) { return value.empty() ? std::string(kUnknownMachine) : value; }

std::string SystemText(const run::JournalRecord& record) {
  if (!record.wine.empty() && record.wine != "none") {
    const std::string wine =
        !record.wine_build.empty() && record.wine_build != "none" ? record.wine_build : "Wine " + record.wine;
    // Wine tells programs the Windows version its prefix is set to: two prefixes set apart are two
    // systems, and the list must show them apart.
    return record.windows.empty() ? wine : wine + ", Windows " + record.windows;
  }
  if (!record.windows.empty()) return "Windows " + record.windows;
  return std::string(kUnknownMachine);
}

namespace {

std::string KeyOf(const run::JournalRecord& r, bool machine_only) {
  std::string key;
  for (const Named& field : kCompared) {
    if (machine_only && !field.machine) continue;
    // The map's letter case does not count (see the join).
    key += field.member == &run::JournalRecord::map ? text::Lower(r.map) : r.*field.member;
    key += kSeparator;
  }
  return key + r.wine;
}

}  // namespace

std::string MachineKey(const run::JournalRecord& r) { return KeyOf(r, true); }

std::string SeriesKey(const run::JournalRecord& r) { return KeyOf(r, false); }

std::vector<Difference> Differences(const run::JournalRecord& a, const run::JournalRecord& b) {
  std::vector<Difference> differences;
  for (const Named& field : kCompared) {
    const std::string& x = a.*field.member;
    const std::string& y = b.*field.member;
    // The map's letter case does not count, as in the series.
    const bool same = field.member == &run::JournalRecord::map ? text::EqualsIgnoreCase(x, y) : x == y;
    if (!same) differences.push_back({field.what, MachineText(x), MachineText(y), field.machine});
  }
  // Wine's build names its version; without a build, its version tells.
  if (a.wine_build == b.wine_build && a.wine != b.wine)
    differences.push_back({"Wine", MachineText(a.wine), MachineText(b.wine), true});
  return differences;
}

std::string DifferencesSentence(const std::vector<Difference>& differences) {
  if (differences.empty()) return "";
  if (differences.size() == 1) {
    const Difference& d = differences.front();
    return "These series differ in " + d.what + " (B: " + d.b + ", A: " + d.a + ").";
  }
  std::string names;
  for (std::size_t i = 0; i < differences.size(); ++i) {
    if (i > 0) names += i + 1 == differences.size() ? " and " : ", ";
    names += differences[i].what;
  }
  return "These series differ in " + names + ": the difference cannot be put down to one of them.";
}

}  // namespace vantrel::results
