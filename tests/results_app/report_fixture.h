#pragma once
// The runs, journal and series a report is made of, without a folder: shared by the report's
// tests, the pages a browser opens, and the benchmark of saving one.
#include <memory>
#include <string>
#include <vector>

#include "results/series_columns.h"
#include "results_app/report_contents.h"
#include "results_app/report_page.h"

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
  series.settings = listed.journal->entries[runs.front()].Record();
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

}  // namespace vantrel::results_app::report_fixture
