#pragma once
// The runs, journal and series a report is made of, without a folder: shared by the report's
// tests, the pages a browser opens, and the benchmark of saving one.
#include <memory>
#include <string>
#include <vector>

#include "results/series_columns.h"
#include "results_app/report_contents.h"
#include "results_app/report_page.h"
#include "run/custom_detail.h"
#include "run/presets.h"

namespace vantrel::results_app::report_fixture {

// A map's name that is markup, quotes, a letter outside ASCII and a control character at once.
inline constexpr const char* kHostileMap = "<script>alert('x')</script>&\"M\xC3\xA4p\x01";
inline constexpr const char* kGamePath = "C:\\Users\\Player\\Games\\UT3\\Binaries\\UT3.exe";

// Ten minutes after 2008-01-15 20:00 for each run before it, at `second`.
inline text::Timestamp TimeOfRun(int index, int second) {
  const int minutes = 20 * 60 + 10 * (index + 1);
  return {2008, 1, 15 + minutes / (24 * 60), minutes / 60 % 24, minutes % 60, second};
}

inline results::BenchmarkRun Run(const std::string& level, int index, double average) {
  results::BenchmarkRun run;
  run.file = level + "-FPS-PC.log";
  run.line = static_cast<std::size_t>(10 * (index + 1));
  run.level = level;
  run.mode = results::Mode::kBotMatch;
  run.time = TimeOfRun(index, 7);
  run.frames = 2400;
  run.seconds = 60;
  run.average_fps = average;
  run.percent_above_30 = 80;
  run.buckets = {{0, 30, 20, 10}, {30, 60, 70, 75}, {60, 999, 10, 15}};
  return run;
}

inline run::JournalRecord Record(const std::string& map, const std::string& driver) {
  run::JournalRecord record;
  record.map = map;
  record.mode = "bot match";
  record.resolution = "1024x768";
  record.texture_detail = "5";
  record.level_detail = "5";
  record.bots = "6";
  record.seconds = "60";
  record.graphics_adapter = "Radeon \"Fast\" & <Co>";
  record.graphics_driver = driver;
  record.processor = "Ryzen\t7";
  record.game_path = kGamePath;
  // A later version's field by the same name is left out as well.
  record.other = {{"game path", kGamePath}, {"later field", "its value"}};
  return record;
}

// `count` runs ten minutes apart from 20:10 on, each joined to its journal line; the first half
// on one graphics driver, the second on the next.
inline results::ListedRuns Listed(const std::string& map, int count = 4) {
  results::ListedRuns listed;
  auto journal = std::make_shared<results::Journal>();
  const double averages[] = {40, 42, 44, 41};
  for (int i = 0; i < count; ++i) {
    listed.runs.push_back(Run(map, i, averages[i % 4] + i / 4 % 3));
    listed.entry_of_run.push_back(static_cast<std::size_t>(i));
    journal->entries.push_back(results::MakeJournalEntry(static_cast<std::size_t>(i + 2), {TimeOfRun(i, 0), 60},
                                                         Record(map, i < count / 2 ? "31.0.1" : "31.0.2")));
  }
  listed.journal = journal;
  return listed;
}

inline results::Series SeriesOf(const results::ListedRuns& listed, std::vector<std::size_t> runs) {
  results::Series series;
  // As the series are formed: the settings shared by its launches, without a launch time.
  series.settings = *listed.journal->entries[runs.front()].settings;
  std::vector<const results::BenchmarkRun*> members;
  for (std::size_t at : runs) members.push_back(&listed.runs[at]);
  series.runs = std::move(runs);
  series.stats = results::SeriesStatsOf(members);
  return series;
}

struct Selection {
  const char* name;
  Report report;
};

// Each kind the window reports: one run, two runs, one series, two series.
inline std::vector<Selection> Selections(const results::ListedRuns& listed, const results::Series& a,
                                         const results::Series& b) {
  const std::size_t one[] = {1}, two[] = {3, 0};
  const results::Series* single[] = {&a};
  const results::Series* both[] = {&a, &b};
  return {{"one run", RunsReport(listed, one)},
          {"two runs", RunsReport(listed, two)},
          {"one series", SeriesReport(single, listed)},
          {"two series", SeriesReport(both, listed)}};
}

// Every custom value as the main program journals it ("StaticDecals=True; ..."), the defaults but
// for `changed`.
inline std::string CustomDetail(const std::vector<std::pair<std::string, std::string>>& changed) {
  std::string text;
  for (auto [name, value] : run::CustomWrites(run::DefaultCustomDetailSettings())) {
    for (const auto& [changed_name, changed_value] : changed) {
      if (changed_name == name) value = changed_value;
    }
    text += (text.empty() ? "" : "; ") + name + "=" + value;
  }
  return text;
}

// A run of custom detail on a whole machine under Wine, every field a real journal line holds.
inline run::JournalRecord CustomRecord(const std::string& resolution, const std::string& motion_blur) {
  run::JournalRecord record = Record("DM-Deck", "31.0.15.3623");
  record.version = "0.2.0.45";
  record.level_entry = "DM-Deck";
  record.resolution = resolution;
  record.level_detail = "Customize...";
  record.custom_detail = CustomDetail({{"MotionBlur", motion_blur}, {"MaxAnisotropy", "8"}});
  record.sound = "off";
  record.window = "full screen";
  record.dx10 = "off";
  const std::string width = resolution.substr(0, resolution.find('x')), height = resolution.substr(width.size() + 1);
  record.command_line = "DM-Deck?numplay=6?timelimit=5?automatedperftesting=1 -seconds=60 -ResX=" + width +
                        " -ResY=" + height +
                        " -unattended -novsync -nosound -fixedseed -CaptureFPSChartInfo=1 "
                        "-nomoviestartup";
  record.graphics_adapter = "AMD Radeon RX 6700 XT";
  record.graphics_vendor_id = "1002";
  record.graphics_device_id = "73DF";
  record.desktop = "1920x1080";
  record.refresh_hz = "60";
  record.processor = "AMD Ryzen 7 5800X3D 8-Core Processor";
  record.logical_processors = "16";
  record.memory_mib = "32768";
  record.windows = "10.0.19045";
  record.wine = "8.0";
  record.wine_build = "wine-8.0 (Debian 8.0~repack-4)";
  record.host_system = "Linux 6.1.0-28-amd64";
  record.vulkan_device = "AMD Radeon RX 6700 XT (RADV NAVI22)";
  record.vulkan_driver = "radv Mesa 22.3.6";
  record.d3d9_layer = "Wine's own";
  record.game_version = "1.5.0.0";
  record.started_by = "Vantrel";
  return record;
}

// Four runs of DM-Deck in custom detail on one machine: two at 1280x1024 with motion blur, then
// two at 1920x1080 without it; each chart's thirteen ranges as the game writes them.
inline results::ListedRuns CustomListed() {
  results::ListedRuns listed;
  auto journal = std::make_shared<results::Journal>();
  const double averages[] = {61.2, 60.4, 48.9, 49.6};
  const double shares[] = {0.03, 0.21, 0.98, 3.35, 8.46, 15.69, 21.36, 21.36, 15.69, 8.46, 3.35, 0.98, 0.08};
  for (int i = 0; i < 4; ++i) {
    listed.runs.push_back(Run("DM-Deck", i, averages[i]));
    listed.runs.back().buckets.clear();
    for (int b = 0; b < 13; ++b) {
      const double share = shares[(b + i) % 13];
      listed.runs.back().buckets.push_back({5 * b, b == 12 ? 999 : 5 * b + 5, share, share});
    }
    listed.entry_of_run.push_back(static_cast<std::size_t>(i));
    journal->entries.push_back(
        results::MakeJournalEntry(static_cast<std::size_t>(i + 2), {TimeOfRun(i, 0), 60},
                                  i < 2 ? CustomRecord("1280x1024", "True") : CustomRecord("1920x1080", "False")));
  }
  listed.journal = journal;
  return listed;
}

// The comparisons of those runs: a run of each setting, and the two series.
inline std::vector<Selection> CustomSelections(const results::ListedRuns& listed, const results::Series& a,
                                               const results::Series& b) {
  const std::size_t two[] = {0, 2};
  const results::Series* both[] = {&a, &b};
  return {{"two runs, custom detail", RunsReport(listed, two)},
          {"two series, custom detail", SeriesReport(both, listed)}};
}

}  // namespace vantrel::results_app::report_fixture
