#include "results/machine_fields.h"

#include "results/setting_differences.h"
#include "text/ascii.h"

namespace vantrel::results {

namespace {

struct Named {
  const char* what;
  const char* name;  // as the journal names it, for "what differs"
  std::string run::JournalRecord::*member;
  bool machine = false;
  // What is compared and shown when it is more than the member: the driver, from whichever source
  // names it.
  std::string (*value)(const run::JournalRecord&) = nullptr;
};

using R = run::JournalRecord;

// Everything that tells two benchmarks apart, in the order a player reads a run's settings, then
// what it ran on: a series is the runs equal in all of them (and in Wine's version, which the
// build names where there is one), and a comparison names those that differ.
constexpr Named kCompared[] = {
    {"the level", "map", &R::map},
    {"the mode", "mode", &R::mode},
    {"the bots", "bots", &R::bots},
    {"the seconds", "seconds", &R::seconds},
    {"the resolution", "resolution", &R::resolution},
    {"the sound", "sound", &R::sound},
    {"the window", "window", &R::window},
    {"DX10", "DX10", &R::dx10},
    {"the texture detail", "texture detail", &R::texture_detail},
    {"the level detail", "level detail", &R::level_detail},
    {"the custom detail", "custom detail", &R::custom_detail},
    {"the graphics card", "graphics adapter", &R::graphics_adapter, true},
    {"the driver", "graphics driver", &R::graphics_driver, true, &DriverText},
    {"the Vulkan device", "Vulkan device", &R::vulkan_device, true},
    {"the OpenGL renderer", "OpenGL renderer", &R::opengl_renderer, true},
    {"the processor", "processor", &R::processor, true},
    {"the memory", "memory MiB", &R::memory_mib, true},
    {"Windows", "Windows", &R::windows, true},
    {"Wine", "Wine build", &R::wine_build, true},
    {"the host system", "host system", &R::host_system, true},
    {"the Direct3D 9 layer", "Direct3D 9 layer", &R::d3d9_layer, true},
    {"the Direct3D 10 layer", "Direct3D 10 layer", &R::d3d10_layer, true},
    {"the game's version", "game version", &R::game_version, true},
};

std::string ValueOf(const Named& field, const R& record) {
  return field.value != nullptr ? field.value(record) : record.*field.member;
}

constexpr std::string_view kSeparator = "\x1f";  // no field of a CSV line written by us holds it

}  // namespace

std::string MachineText(const std::string& value) { return value.empty() ? std::string(kUnknownMachine) : value; }

std::string Direct3DText(const run::JournalRecord& record) {
  if (record.d3d9_layer.empty()) return MachineText(record.d3d10_layer);
  return record.d3d10_layer.empty() ? record.d3d9_layer : record.d3d9_layer + "; " + record.d3d10_layer;
}

std::string DriverText(const run::JournalRecord& record) {
  const std::string& registry = record.graphics_driver;
  std::string interface;
  if (!record.vulkan_driver.empty()) {
    interface = record.vulkan_driver;
  } else if (!record.opengl_version.empty()) {
    interface = "OpenGL " + record.opengl_version;
  }
  if (registry.empty()) return interface;
  if (interface.empty()) return registry;
  return registry + " (" + (record.vulkan_driver.empty() ? interface : "Vulkan: " + interface) + ")";
}

std::string SystemText(const run::JournalRecord& record) {
  if (!record.wine.empty() && record.wine != "none") {
    const std::string wine =
        !record.wine_build.empty() && record.wine_build != "none" ? record.wine_build : "Wine " + record.wine;
    // Wine tells programs the Windows version its prefix is set to: two prefixes set apart are two
    // systems, and the list must show them apart.
    const std::string system = record.windows.empty() ? wine : wine + ", Windows " + record.windows;
    return record.host_system.empty() ? system : system + ", " + record.host_system;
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
    key += field.member == &run::JournalRecord::map ? text::Lower(r.map) : ValueOf(field, r);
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
    const std::string x = ValueOf(field, a);
    const std::string y = ValueOf(field, b);
    // The map's letter case does not count, as in the series.
    const bool same = field.member == &run::JournalRecord::map ? text::EqualsIgnoreCase(x, y) : x == y;
    if (same) continue;
    // Of 29 custom values, those that differ.
    const bool custom = field.member == &run::JournalRecord::custom_detail;
    differences.push_back({field.what, custom ? CustomDetailApart(a, b) : MachineText(x),
                           custom ? CustomDetailApart(b, a) : MachineText(y), field.machine, field.name});
  }
  // Wine's build names its version; without a build, its version tells.
  if (a.wine_build == b.wine_build && a.wine != b.wine)
    differences.push_back({"Wine", MachineText(a.wine), MachineText(b.wine), true, "Wine"});
  return differences;
}

std::string DifferencesSentence(const std::vector<Difference>& differences, std::string_view compared) {
  if (differences.empty()) return "";
  const std::string these = "These " + std::string(compared) + " differ in ";
  if (differences.size() == 1) {
    const Difference& d = differences.front();
    return these + d.what + " (B: " + d.b + ", A: " + d.a + ").";
  }
  std::string names;
  for (std::size_t i = 0; i < differences.size(); ++i) {
    if (i > 0) names += i + 1 == differences.size() ? " and " : ", ";
    names += differences[i].what;
  }
  return these + names + ": the difference cannot be put down to one of them.";
}

}  // namespace vantrel::results

namespace vantrel::results {

std::string WhatDiffers(const std::vector<Difference>& differences) {
  std::string text;
  for (const Difference& d : differences) {
    if (!text.empty()) text += "; ";
    text += d.name + ": " + d.a + " -> " + d.b;
  }
  return text;
}

}  // namespace vantrel::results
