#include "run/run_journal.h"

#include "run/locations.h"
#include "run/presets.h"
#include "text/timestamp.h"

namespace vantrel::run {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string OnOff(bool on) { return on ? "on" : "off"; }

// "1".."5" for a list position 0..4; empty when nothing is selected.
std::string PresetText(int position) {
  return position >= 0 && position < kCustomizePosition ? std::to_string(position + 1) : std::string();
}

std::string CustomText(const CustomDetailSettings& custom) {
  std::string text;
  for (const auto& [name, value] : CustomWrites(custom)) {
    if (!text.empty()) text += "; ";
    text += name + "=" + value;
  }
  return text;
}

}  // namespace

JournalRecord JournalRecordFor(const BenchmarkSelections& selections, const Launch& launch,
                               const platform::ClockTime& now, const std::string& version, const RanOn& ran_on,
                               const SeriesTag* series) {
  const bool custom = selections.level_detail == kCustomizePosition;
  JournalRecord record;
  record.launch_time =
      text::LocalTimeText({{now.year, now.month, now.day, now.hour, now.minute, now.second}, now.utc_offset_minutes});
  record.version = version;
  record.level_entry = selections.level;
  record.map = launch.map;
  record.mode = launch.bot_match ? "bot match" : "fly-through";
  // As the game is told: a fly-through has no bots.
  record.bots = std::to_string(launch.bot_match ? selections.bots : 0);
  record.seconds = std::to_string(selections.seconds);
  record.resolution = selections.resolution;
  record.sound = OnOff(selections.sound);
  record.window = selections.windowed ? "windowed" : "full screen";
  record.dx10 = OnOff(selections.d3d10);
  record.texture_detail = PresetText(selections.texture_detail);
  record.level_detail = custom ? "Customize..." : PresetText(selections.level_detail);
  if (custom) record.custom_detail = CustomText(selections.custom);
  record.command_line = launch.command_line;
  const platform::MachineParts& parts = ran_on.parts;
  record.graphics_adapter = parts.adapter;
  record.graphics_driver = parts.driver_version;
  record.graphics_vendor_id = parts.vendor_id;
  record.graphics_device_id = parts.device_id;
  record.desktop = parts.desktop;
  record.refresh_hz = parts.refresh_hz;
  record.processor = parts.processor;
  record.logical_processors = parts.logical_processors;
  record.memory_mib = parts.memory_mib;
  record.windows = parts.windows;
  record.wine = parts.wine;
  record.wine_build = parts.wine_build;
  record.game_version = ran_on.game.version;
  record.game_path = ran_on.game.path;
  record.vulkan_device = parts.vulkan_device;
  record.vulkan_driver = parts.vulkan_driver;
  record.vulkan_vendor_id = parts.vulkan_vendor_id;
  record.vulkan_device_id = parts.vulkan_device_id;
  record.opengl_renderer = parts.opengl_renderer;
  record.opengl_version = parts.opengl_version;
  record.host_system = parts.host_system;
  record.d3d9_layer = ran_on.game.d3d9_layer;
  // The game loads Direct3D 10 only with DX10 on.
  if (selections.d3d10) record.d3d10_layer = ran_on.game.d3d10_layer;
  if (series) {
    record.series = series->series;
    record.series_run = std::to_string(series->run);
    if (series->warm_up) record.warm_up = kWarmUp;
    record.started_by = kStartedBySeries;
    if (!series->plan.empty()) {
      record.plan = series->plan;
      record.plan_configuration = std::to_string(series->plan_configuration);
    }
  } else {
    record.started_by = kStartedByRun;
  }
  return record;
}

std::string JournalAppendText(std::string_view tail, const std::string& record_line) {
  if (tail.empty()) return JournalHeaderLine() + record_line;
  if (tail.size() >= kLineEnd.size() && tail.substr(tail.size() - kLineEnd.size()) == kLineEnd) return record_line;
  return std::string(kLineEnd) + record_line;
}

void WriteRunJournal(const JournalServices& journal, platform::Folders& folders, const BenchmarkSelections& selections,
                     const Launch& launch, const SeriesTag* series) noexcept {
  try {
    // Without the Documents folder the paths fall back to the current directory, the game's own
    // folder, where no chart lands: no journal then, rather than folders made there.
    if (!folders.SpecialFolder(platform::kCsidlPersonal)) return;
    const std::string folder = StatsDir(folders);
    RanOn ran_on;
    if (journal.machine) ran_on = {journal.machine->Parts(), journal.machine->Game(launch.executable)};
    const std::string line =
        JournalLine(JournalRecordFor(selections, launch, journal.clock.Now(), journal.version, ran_on, series));
    // A failure here shows in the Append that follows; either way the Run goes on.
    journal.file.CreateFolders(folder);
    journal.file.Append(folder + kJournalFileName,
                        [&line](std::string_view tail) { return JournalAppendText(tail, line); });
  } catch (...) {
    // Best effort: not even running out of memory here may stop the game from starting.
  }
}

}  // namespace vantrel::run
