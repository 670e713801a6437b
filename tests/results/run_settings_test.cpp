// The run list with its settings: what a joined run, an unjoined run and a launch whose chart never
// came show, the details of a run, and sorting by a setting.
#include <gtest/gtest.h>

#include <atomic>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include "results/run_settings.h"
#include "results/sort_keys.h"
#include "tests/results/csv_reader.h"

namespace vantrel::results {
namespace {

JournalEntry Entry(std::size_t line, const char* map, const char* mode, const char* resolution, const char* texture,
                   const char* level_detail, const char* bots, std::string command_line = "",
                   std::vector<std::pair<std::string, std::string>> other = {}) {
  run::JournalRecord record;
  record.map = map;
  record.mode = mode;
  record.resolution = resolution;
  record.texture_detail = texture;
  record.level_detail = level_detail;
  record.bots = bots;
  record.command_line = std::move(command_line);
  record.other = std::move(other);
  return MakeJournalEntry(line, {{2026, 12, 14, 20, static_cast<int>(line), 0}, 60}, std::move(record));
}

BenchmarkRun Chart(const char* level, std::size_t line) {
  BenchmarkRun run;
  run.file = std::string(level) + "-FPS-PC.log";
  run.line = line;
  run.level = level;
  run.seconds = 60;
  run.frames = 2400;
  run.average_fps = 40;
  return run;
}

// Three charts: the first two joined to journal lines 2 and 3, the third from a game Vantrel did
// not start; journal line 4 got no chart.
ListedRuns Listed() {
  Journal journal;
  journal.entries = {Entry(2, "DM-Deck", "bot match", "1024x768", "5", "Customize...", "10",
                           "UT3.exe DM-Deck?numplay=10 -seconds=60", {{"later field", "its value"}}),
                     Entry(3, "VCTF-Suspense", "fly-through", "800x600", "3", "4", "0"),
                     Entry(4, "DM-Deck", "bot match", "1280x1024", "2", "1", "9")};
  RunJoin join;
  join.entry_of_run = {0, 1, std::nullopt};
  join.entries_without_chart = {2};
  return ListRuns({Chart("DM-Deck", 1), Chart("VCTF-Suspense", 20), Chart("WAR-Torlan", 1)},
                  std::make_shared<const Journal>(std::move(journal)), join);
}

std::vector<std::string> Row(const ListedRuns& listed, std::size_t run) {
  std::vector<std::string> row;
  for (const auto& info : kColumns) {
    if (info.column != Column::kTime) row.push_back(ListedCellText(listed, run, info.column));
  }
  for (const auto& info : kSettingColumns) row.push_back(SettingText(listed.SettingsOf(run), info.column));
  return row;
}

TEST(ListRuns, EachRunShowsItsSettingsAndALaunchWithoutChartIsListed) {
  const ListedRuns listed = Listed();
  ASSERT_EQ(listed.size(), 4u);
  EXPECT_EQ(listed.runs.size(), 3u);  // the launch without a chart is made when asked for
  using Cells = std::vector<std::string>;
  // Level, mode, seconds, frames, average, above 30; resolution, texture, level detail, bots; the
  // machine, which lines of an earlier version do not hold; the series (none: the main program's).
  const Cells expected[] = {
      {"DM-Deck", "bot match", "60.00", "2400", "40.00", "", "1024x768", "5", "custom", "10", "unknown", "unknown",
       "unknown", "unknown", "unknown", ""},
      {"VCTF-Suspense", "fly-through", "60.00", "2400", "40.00", "", "800x600", "3", "4", "0", "unknown", "unknown",
       "unknown", "unknown", "unknown", ""},
      {"WAR-Torlan", "unknown", "60.00", "2400", "40.00", "", "unknown", "unknown", "unknown", "unknown", "unknown",
       "unknown", "unknown", "unknown", "unknown", ""},
      {"DM-Deck", "bot match", "", "", "no chart", "", "1280x1024", "2", "1", "9", "unknown", "unknown", "unknown",
       "unknown", "unknown", ""},
  };
  for (std::size_t run = 0; run < listed.size(); ++run) {
    EXPECT_EQ(Row(listed, run), expected[run]) << "run " << run;
    EXPECT_EQ(listed.ChartMissing(run), run == 3) << "run " << run;
  }
  // The launch's own time, and its journal line to find it again after a refresh.
  EXPECT_EQ(ListedCellText(listed, 3, Column::kTime), "2026-12-14 20:04:00");
  const BenchmarkRun launch = listed.RunAt(3);
  EXPECT_EQ(launch.file, run::kJournalFileName);
  EXPECT_EQ(launch.line, 4u);
  EXPECT_EQ(listed.FileAt(3), run::kJournalFileName);
  EXPECT_EQ(listed.LineAt(3), 4u);
  EXPECT_EQ(launch.level, "DM-Deck");
  EXPECT_EQ(launch.mode, Mode::kBotMatch);
  EXPECT_EQ(launch.time, (text::Timestamp{2026, 12, 14, 20, 4, 0}));
  EXPECT_EQ(listed.RunAt(1).file, "VCTF-Suspense-FPS-PC.log");
}

TEST(ListRuns, NoJournalLeavesEveryRunUnknown) {
  const ListedRuns listed = ListRuns({Chart("DM-Deck", 1)}, {}, {});
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed.SettingsOf(0), nullptr);
  EXPECT_EQ(ListedCellText(listed, 0, Column::kMode), "unknown");
}

TEST(DetailsText, EveryJournalFieldOfTheRun) {
  const ListedRuns listed = Listed();
  const std::string details = DetailsText(listed, 0);
  for (const run::JournalField& field : run::kJournalFields) {
    EXPECT_NE(details.find(std::string(field.name) + ": "), std::string::npos) << field.name;
  }
  for (const char* value : {"launch time: 2026-12-14T20:02:00+01:00", "1024x768", "Customize...",
                            "UT3.exe DM-Deck?numplay=10 -seconds=60", "later field: its value"}) {
    EXPECT_NE(details.find(value), std::string::npos) << value;
  }
  EXPECT_NE(DetailsText(listed, 3).find("never came"), std::string::npos);
  // Which time the lists show, and the other one.
  EXPECT_NE(details.find("Shown at its chart's time, " + text::TimestampText(listed.runs[0].time) +
                         "; launched 2026-12-14 20:02:00."),
            std::string::npos)
      << details;
  EXPECT_NE(DetailsText(listed, 3).find("Shown at its launch time."), std::string::npos);
  EXPECT_NE(DetailsText(listed, 2).find("No settings are known"), std::string::npos);
}

// Two runs compared say what they differ in: from the journal when it holds both, else the level
// and mode their charts tell.
TEST(RunDifferences, EverySettingFromTheJournalElseTheLevelAndModeOfTheCharts) {
  const ListedRuns listed = Listed();
  const ListedRuns unjoined = ListRuns({Chart("DM-Deck", 1), Chart("dm-deck", 20)}, nullptr, {});
  const struct {
    const char* name;
    const ListedRuns& listed;
    std::size_t a, b;
    std::string sentence, what;
  } cases[] = {
      {"the same level, other settings", listed, 0, 3,
       "These runs differ in the bots, the resolution, the texture detail and the level detail: the difference "
       "cannot be put down to one of them.",
       "bots: 10 -> 9; resolution: 1024x768 -> 1280x1024; texture detail: 5 -> 2; level detail: Customize... -> 1"},
      {"another level and mode", listed, 1, 0,
       "These runs differ in the level, the mode, the bots, the resolution, the texture detail and the level "
       "detail: the difference cannot be put down to one of them.",
       "map: VCTF-Suspense -> DM-Deck; mode: fly-through -> bot match; bots: 0 -> 10; resolution: 800x600 -> "
       "1024x768; texture detail: 3 -> 5; level detail: 4 -> Customize..."},
      {"one run unknown to the journal", listed, 0, 2,
       "These runs differ in the level and the mode: the difference cannot be put down to one of them.",
       "map: DM-Deck -> WAR-Torlan; mode: bot match -> unknown"},
      {"a launch without a chart", listed, 2, 3,
       "These runs differ in the level and the mode: the difference cannot be put down to one of them.",
       "map: WAR-Torlan -> DM-Deck; mode: unknown -> bot match"},
      {"the level's letter case aside", unjoined, 0, 1, "", ""},
  };
  for (const auto& c : cases) {
    const std::vector<Difference> differences = RunDifferences(c.listed, c.a, c.b);
    EXPECT_EQ(DifferencesSentence(differences, "runs"), c.sentence) << c.name;
    EXPECT_EQ(WhatDiffers(differences), c.what) << c.name;
  }
}

// A warm-up run stays in the list, marked, whether its chart came or not.
TEST(MarkText, AWarmUpRunIsMarked) {
  Journal journal;
  journal.entries = {Entry(2, "DM-Deck", "bot match", "1024x768", "5", "1", "10"),
                     Entry(3, "DM-Deck", "bot match", "1024x768", "5", "1", "10"),
                     Entry(4, "DM-Deck", "bot match", "1024x768", "5", "1", "10")};
  for (const std::size_t warm_up : {0, 2}) {
    run::JournalRecord record = *journal.entries[warm_up].settings;
    record.warm_up = "yes";
    journal.entries[warm_up].settings = std::make_shared<const run::JournalRecord>(record);
  }
  RunJoin join;
  join.entry_of_run = {0, 1, std::nullopt};
  join.entries_without_chart = {2};
  const ListedRuns listed = ListRuns({Chart("DM-Deck", 1), Chart("DM-Deck", 20), Chart("WAR-Torlan", 1)},
                                     std::make_shared<const Journal>(std::move(journal)), join);
  ASSERT_EQ(listed.size(), 4u);
  const std::string_view expected[] = {"warm-up", "", "", "warm-up"};  // the last: its chart never came
  for (std::size_t run = 0; run < listed.size(); ++run) {
    EXPECT_EQ(MarkText(listed, run), expected[run]) << run;
    EXPECT_EQ(SettingText(listed.SettingsOf(run), SettingColumn::kSeries), expected[run]) << run;
    EXPECT_EQ(DetailsText(listed, run).find("A warm-up run") != std::string::npos, !expected[run].empty()) << run;
  }
}

// A series run again after an earlier run of the main program: a warm-up that crashed and its
// retry, a counted run, a crash and its retry. The list counts as the series list does: the
// earlier run is run 1, the warm-up and the failures are named, not numbered, and the export says
// the same.
TEST(SeriesPlaceText, CountsTheRunsTheSeriesListCounts) {
  struct Launch {
    const char* series;  // empty: the main program's
    bool warm_up;
    bool chart;
    const char* shown;
  };
  const Launch launches[] = {
      {"", false, true, "run 1"},     {"s1", true, false, "warm-up"}, {"s1", true, true, "warm-up, a retry"},
      {"s1", false, true, "run 2"},   {"s1", false, false, "failed"}, {"s1", false, true, "run 3, a retry"},
      {"s2", false, false, "failed"},  // another series' launch: no retry of s1's
      {"", false, true, "run 4"},
  };
  Journal journal;
  std::vector<BenchmarkRun> charts;
  RunJoin join;
  for (std::size_t i = 0; i < std::size(launches); ++i) {
    JournalEntry entry = Entry(i + 2, "DM-Deck", "bot match", "1024x768", "5", "1", "10");
    run::JournalRecord record = *entry.settings;
    record.series = launches[i].series;
    record.series_run = std::to_string(i);
    record.warm_up = launches[i].warm_up ? "yes" : "";
    entry.settings = std::make_shared<const run::JournalRecord>(record);
    journal.entries.push_back(std::move(entry));
    if (launches[i].chart) {
      BenchmarkRun chart = Chart("DM-Deck", i + 1);
      chart.time = {2026, 12, 14, 20, static_cast<int>(i + 2), 30};
      charts.push_back(chart);
      join.entry_of_run.push_back(i);
    } else {
      join.entries_without_chart.push_back(i);
    }
  }
  const std::vector<Series> series = FormSeries(charts, journal.entries, join);
  ASSERT_EQ(series.size(), 1u);
  EXPECT_EQ(series[0].stats.runs, 4u);
  ListedRuns listed = ListRuns(charts, std::make_shared<const Journal>(std::move(journal)), join);
  NumberSeriesRuns(listed, series);
  // The listed places: the charts' runs, then the launches without a chart.
  std::vector<std::size_t> order;
  std::vector<std::string> expected;
  for (std::size_t i = 0, chart = 0, missing = 0; i < std::size(launches); ++i) {
    order.push_back(launches[i].chart ? chart++ : charts.size() + missing++);
    expected.emplace_back(launches[i].shown);
  }
  std::vector<std::string> shown, exported;
  for (const std::size_t place : order) shown.push_back(ListedSettingText(listed, place, SettingColumn::kSeries));
  EXPECT_EQ(shown, expected);
  const std::optional<CsvRecords> csv = ReadCsv(ExportListedCsv(listed, order));
  ASSERT_TRUE(csv);
  ASSERT_EQ(csv->front().back(), "Series");
  for (std::size_t row = 1; row < csv->size(); ++row) exported.push_back((*csv)[row].back());
  EXPECT_EQ(exported, expected);
}

// The list's places in the order a setting column's sort gives them, from the list's own order.
struct OrderCase {
  SettingColumn column;
  Direction direction;
  std::vector<std::size_t> expected;
};

void ExpectOrders(const ListedRuns& listed, std::span<const OrderCase> cases) {
  for (const OrderCase& c : cases) {
    std::vector<std::size_t> order(listed.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    SortOrderBySetting(order, listed, c.column, c.direction);
    EXPECT_EQ(order, c.expected) << static_cast<int>(c.column) << " " << static_cast<int>(c.direction);
  }
}

// A launch without a chart sorts by its launch's time, map and mode, and as nothing measured.
TEST(SortOrder, ALaunchWithoutAChartSortsAsItIsShown) {
  const ListedRuns listed = Listed();  // the charts have no time; the launch was at 20:04
  const struct {
    Column column;
    Direction direction;
    std::vector<std::size_t> expected;
  } cases[] = {
      {Column::kTime, Direction::kAscending, {0, 1, 2, 3}},    {Column::kTime, Direction::kDescending, {3, 0, 1, 2}},
      {Column::kLevel, Direction::kAscending, {0, 3, 1, 2}},   {Column::kMode, Direction::kDescending, {2, 1, 0, 3}},
      {Column::kAverage, Direction::kAscending, {3, 0, 1, 2}}, {Column::kAbove30, Direction::kAscending, {0, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    std::vector<std::size_t> order(listed.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    SortOrder(order, listed, c.column, c.direction);
    EXPECT_EQ(order, c.expected) << static_cast<int>(c.column) << " " << static_cast<int>(c.direction);
  }
}

// A sort on a thread of its own is stopped by its flag, leaving the order as it was.
TEST(SortOrder, StopsWhenToldAndLeavesTheOrder) {
  std::vector<BenchmarkRun> runs;
  for (std::size_t i = 0; i < 20000; ++i) runs.push_back(Chart(i % 2 ? "DM-Deck" : "WAR-Torlan", i));
  const ListedRuns listed = ListRuns(std::move(runs), nullptr, {});
  std::vector<std::size_t> order(listed.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  const std::vector<std::size_t> before = order;
  const std::atomic<bool> stop{true};
  EXPECT_THROW(SortOrder(order, listed, Column::kLevel, Direction::kAscending, &stop), SortStopped);
  EXPECT_THROW(SortOrder(order, listed, Column::kAverage, Direction::kDescending, &stop), SortStopped);
  EXPECT_THROW(SortOrderBySetting(order, listed, SettingColumn::kBots, Direction::kAscending, &stop), SortStopped);
  EXPECT_EQ(order, before);

  const std::atomic<bool> go_on{false};
  SortOrder(order, listed, Column::kLevel, Direction::kAscending, &go_on);
  EXPECT_EQ(listed.RunAt(order.front()).level, "DM-Deck");
  EXPECT_EQ(listed.RunAt(order.back()).level, "WAR-Torlan");
}

TEST(SortOrderBySetting, NumbersByValueAndRunsWithoutSettingsLast) {
  const ListedRuns listed = Listed();
  const OrderCase cases[] = {
      // 800x600 < 1024x768 < 1280x1024 by area, not as text.
      {SettingColumn::kResolution, Direction::kAscending, {1, 0, 3, 2}},
      {SettingColumn::kResolution, Direction::kDescending, {3, 0, 1, 2}},
      // "10" bots after "9".
      {SettingColumn::kBots, Direction::kAscending, {1, 3, 0, 2}},
      {SettingColumn::kBots, Direction::kDescending, {0, 3, 1, 2}},
      // Numbers before "custom".
      {SettingColumn::kLevelDetail, Direction::kAscending, {3, 1, 0, 2}},
      {SettingColumn::kTextureDetail, Direction::kAscending, {3, 1, 0, 2}},
  };
  ExpectOrders(listed, cases);
}

// Texts that read as the same number are equal, so they keep their order in either direction.
TEST(SortOrderBySetting, EqualNumbersWrittenDifferentlyKeepTheirOrder) {
  Journal journal;
  journal.entries = {Entry(2, "DM-Deck", "bot match", "1024x768", "5", "1", "10"),
                     Entry(3, "DM-Deck", "bot match", "800x600", "5", "1", "9"),
                     Entry(4, "DM-Deck", "bot match", "01024x0768", "5", "1", "010"),
                     Entry(5, "DM-Deck", "bot match", "1024x768", "5", "1", "10")};
  RunJoin join;
  join.entry_of_run = {0, 1, 2, 3};
  const ListedRuns listed =
      ListRuns({Chart("DM-Deck", 1), Chart("DM-Deck", 20), Chart("DM-Deck", 40), Chart("DM-Deck", 60)},
               std::make_shared<const Journal>(std::move(journal)), join);
  const OrderCase cases[] = {
      {SettingColumn::kBots, Direction::kAscending, {1, 0, 2, 3}},
      {SettingColumn::kBots, Direction::kDescending, {0, 2, 3, 1}},
      {SettingColumn::kResolution, Direction::kAscending, {1, 0, 2, 3}},
      {SettingColumn::kResolution, Direction::kDescending, {0, 2, 3, 1}},
      {SettingColumn::kTextureDetail, Direction::kDescending, {0, 1, 2, 3}},
  };
  ExpectOrders(listed, cases);
}

// Under Wine the registry names no driver: the Driver column shows the one Vulkan names, and the
// Direct3D column the layers, Direct3D 10's after Direct3D 9's.
TEST(SettingText, TheDriverAndTheLayerUnderWine) {
  run::JournalRecord record;
  record.vulkan_driver = "llvmpipe Mesa 22.3.6 (LLVM 15.0.6)";
  record.d3d9_layer = "Wine's own";
  EXPECT_EQ(SettingText(&record, SettingColumn::kDriver), "llvmpipe Mesa 22.3.6 (LLVM 15.0.6)");
  EXPECT_EQ(SettingText(&record, SettingColumn::kDirect3D), "Wine's own");
  record.d3d10_layer = "DXVK 2.3.0.0, system folder";
  EXPECT_EQ(SettingText(&record, SettingColumn::kDirect3D), "Wine's own; DXVK 2.3.0.0, system folder");
  const run::JournalRecord earlier;  // a line of an earlier version
  EXPECT_EQ(SettingText(&earlier, SettingColumn::kDirect3D), "unknown");
}

TEST(ExportListedCsv, TheChartsAndTheSettingsAsShownInTheListsOrder) {
  const ListedRuns listed = Listed();
  const std::vector<std::size_t> order = {3, 2};
  EXPECT_EQ(
      ExportListedCsv(listed, order),
      "Date and time,Level,Mode,Seconds,Frames,Average FPS,Time above 30 FPS (%),Resolution,Texture detail,"
      "Level detail,Bots,Graphics,Driver,Processor,System,Direct3D,Series\r\n"
      "2026-12-14 20:04:00,DM-Deck,bot match,,,no chart,,1280x1024,2,1,9,unknown,unknown,unknown,unknown,unknown,\r\n"
      "0000-00-00 00:00:00,WAR-Torlan,unknown,60.00,2400,40.00,,unknown,unknown,unknown,unknown,unknown,unknown,"
      "unknown,unknown,unknown,\r\n");
}

// An export on a thread of its own counts the runs it wrote, and stops when told to.
TEST(ExportListedCsv, CountsItsRunsAndStopsWhenTold) {
  const ListedRuns listed = Listed();
  const std::vector<std::size_t> order = {3, 2, 1, 0};
  TaskProgress progress(order.size());
  EXPECT_EQ(ExportListedCsv(listed, order, &progress), ExportListedCsv(listed, order));
  EXPECT_EQ(progress.done, 4u);

  TaskProgress stopped(order.size());
  stopped.cancel = true;
  EXPECT_EQ(ExportListedCsv(listed, order, &stopped).find("2026-12-14"), std::string::npos);
  EXPECT_EQ(stopped.done, 0u);
}

TEST(ModeOf, TheJournalsTextsAndNothingElse) {
  EXPECT_EQ(ModeOf("bot match"), Mode::kBotMatch);
  EXPECT_EQ(ModeOf("fly-through"), Mode::kFlyThrough);
  EXPECT_EQ(ModeOf("Bot match"), Mode::kUnknown);
  EXPECT_EQ(ModeOf(""), Mode::kUnknown);
}

}  // namespace
}  // namespace vantrel::results
