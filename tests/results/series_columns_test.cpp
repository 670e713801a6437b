// The series table as the window and its export show it, a series' summary and two series compared
// in words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/series_columns.h"

namespace vantrel::results {
namespace {

// Checks the texts made from a series of runs: its table cells, the CSV export, the summary and
// the comparison of two series. One shared list of runs feeds the tests; places in that list pick
// the members of a series, whose statistics are really calculated, while its settings are filled
// in by hand. A test that needs two series to differ changes a setting afterwards, which leaves
// the numbers alone. The runs share their buckets, so the slowest 1 % ends in 20 - 25 for each
// series: 0.5 % of the time lies below 20 FPS and 2.0 % below 25.
BenchmarkRun Run(double average, std::optional<double> above_30) {
  BenchmarkRun run;
  run.average_fps = average;
  run.percent_above_30 = above_30;
  run.buckets = {{0, 20, 0.5, 0.2}, {20, 25, 1.5, 1.0}, {25, 999, 98.0, 98.8}};
  return run;
}

// Each of `places` is an unchecked index into `runs`, so it must be in range. The machine's fields
// stay unset, which is why the last four cells of a row read "unknown".
Series SeriesOf(const std::vector<BenchmarkRun>& runs, std::vector<std::size_t> places, const char* resolution) {
  Series series;
  series.settings.map = "DM-Deck";
  series.settings.mode = "bot match";
  series.settings.resolution = resolution;
  series.settings.texture_detail = "5";
  series.settings.level_detail = "Customize...";
  series.settings.custom_detail = "shadows=off";
  series.settings.bots = "6";
  series.settings.seconds = "60";
  series.settings.sound = "on";
  series.settings.window = "windowed";
  series.settings.dx10 = "off";
  std::vector<const BenchmarkRun*> members;
  for (std::size_t at : places) members.push_back(&runs[at]);
  // Moving `places` empties it, so the pointers for the statistics have to be collected before
  // this line.
  series.runs = std::move(places);
  series.stats = SeriesStatsOf(members);
  return series;
}

// Tests pick these by place, so a new run belongs at the end. Places 0, 1, 2 give mean 41 and SD
// 1; places 3, 4, 6 give mean 45 and SD 1; place 5 serves as a series of one. Place 1 has no share
// above 30 FPS and is left out of that mean: (80 + 90) / 2 = 85.
const std::vector<BenchmarkRun> kRuns = {Run(40, 80), Run(41, std::nullopt), Run(42, 90), Run(44, 95),
                                         Run(46, 96), Run(30, 20),           Run(45, 95)};

TEST(SeriesCellText, EveryColumnAsShown) {
  struct Case {
    const char* name;
    Series series;
    std::vector<std::string> cells;
  };
  const Case cases[] = {
      {"settled: three runs, 2.4 % apart",
       SeriesOf(kRuns, {0, 1, 2}, "1024x768"),
       {"DM-Deck", "bot match",
        "1024x768, texture 5, level detail custom (shadows off), 6 bots, 60 s, sound on, windowed, DX10 off", "3",
        "41.00", "1.00", "2.44", "settled: the spread is 2.44 % of the mean", "40.00", "42.00", "85.00", "20 - 25",
        "unknown", "unknown", "unknown", "unknown", "unknown"}},
      {"two runs are too few",
       SeriesOf(kRuns, {3, 4}, "800x600"),
       {"DM-Deck", "bot match",
        "800x600, texture 5, level detail custom (shadows off), 6 bots, 60 s, sound on, windowed, DX10 off", "2",
        "45.00", "1.41", "3.14", "run it again: 2 runs so far, 3 are needed to judge the spread", "44.00", "46.00",
        "95.50", "20 - 25", "unknown", "unknown", "unknown", "unknown", "unknown"}},
      {"one run has no spread",
       SeriesOf(kRuns, {5}, "800x600"),
       {"DM-Deck", "bot match",
        "800x600, texture 5, level detail custom (shadows off), 6 bots, 60 s, sound on, windowed, DX10 off", "1",
        "30.00", "", "", "run it again: 1 run so far, 3 are needed to judge the spread", "30.00", "30.00", "20.00",
        "20 - 25", "unknown", "unknown", "unknown", "unknown", "unknown"}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.cells.size(), kSeriesColumns.size());
    for (std::size_t i = 0; i < kSeriesColumns.size(); ++i) {
      EXPECT_EQ(SeriesCellText(c.series, kSeriesColumns[i].column), c.cells[i])
          << c.name << ": " << kSeriesColumns[i].title;
    }
  }
}

TEST(ExportSeriesCsv, TheTableAsShownWithTextsQuotedAndMadeInert) {
  Series series = SeriesOf(kRuns, {0, 1, 2}, "1024x768");
  series.settings.map = "=DM-Deck";
  const std::string csv = ExportSeriesCsv(std::vector<Series>{series});
  EXPECT_EQ(
      csv,
      "Level,Mode,Settings,Runs,Mean FPS,SD (FPS),SD (% of mean),Settled?,Min FPS,Max FPS,"
      "Time above 30 FPS (%),Slowest 1 % (FPS),Graphics,Driver,Processor,System,Direct3D,"
      "Custom detail\r\n"
      "'=DM-Deck,bot match,\"1024x768, texture 5, level detail custom (shadows off), 6 bots, 60 s, sound on, "
      "windowed, DX10 off\",3,41.00,1.00,2.44,settled: the spread is 2.44 % of the mean,40.00,42.00,85.00,20 - 25,"
      "unknown,unknown,unknown,unknown,unknown,shadows=off\r\n");
}

TEST(SeriesTexts, SummaryAndComparisonInWords) {
  const Series a = SeriesOf(kRuns, {0, 1, 2}, "1024x768");
  const Series b = SeriesOf(kRuns, {3, 4, 6}, "800x600");
  const std::string summary = SeriesSummary(a, kRuns);
  EXPECT_NE(
      summary.find("3 runs: mean 41.00 FPS, standard deviation 1.00 FPS (2.44 % of the mean), min 40.00, max 42.00"),
      std::string::npos)
      << summary;
  EXPECT_NE(summary.find("Each run's average (FPS): 40.00 41.00 42.00"), std::string::npos) << summary;
  EXPECT_NE(summary.find("\nSettled: the spread is 2.44 % of the mean."), std::string::npos) << summary;

  const std::string compared = SeriesComparisonText(a, b);
  EXPECT_EQ(compared.rfind("A: DM-Deck, bot match, 1024x768, ", 0), 0u) << compared;
  // They differ in the resolution alone: the difference line names it.
  EXPECT_NE(compared.find("\nB - A, resolution 800x600 against 1024x768: +4.00 FPS\nB ran 9.8 % faster "
                          "than A (95 % interval: 4.1 % to 15.7 % faster).\nVerdict: faster, by more than the 2 % "
                          "margin."),
            std::string::npos)
      << compared;
  // The margin chosen is the one the verdict names.
  const std::string wide = SeriesComparisonText(a, b, 5);
  EXPECT_NE(wide.find("\nVerdict: faster, perhaps by less than the 5 % margin."), std::string::npos) << wide;
  const std::string too_few = SeriesComparisonText(a, SeriesOf(kRuns, {5}, "800x600"));
  EXPECT_NE(too_few.find("no interval can be given: each series needs at least 2 runs.\nVerdict: can't tell yet: "
                         "each series needs at least 2 runs."),
            std::string::npos)
      << too_few;
}

// Two series of the same settings on two drivers: the difference's line and each one's legend say
// which driver; series apart in a setting alone name no machine.
TEST(SeriesTexts, WhatSetsTwoSeriesApartIsNamed) {
  Series a = SeriesOf(kRuns, {0, 1, 2}, "1024x768");
  Series b = SeriesOf(kRuns, {3, 4, 6}, "1024x768");
  a.settings.graphics_driver = "31.0.15.2698";
  b.settings.graphics_driver = "31.0.15.3623";
  const SeriesComparison comparison = CompareSeries(a.stats, b.stats);
  EXPECT_EQ(SeriesDifferenceText(a, b, comparison), "B - A, driver 31.0.15.3623 against 31.0.15.2698: +4.00 FPS");
  EXPECT_EQ(MachineApart(a, b), "driver 31.0.15.2698");
  EXPECT_EQ(MachineApart(b, a), "driver 31.0.15.3623");

  b.settings.resolution = "800x600";
  EXPECT_EQ(SeriesDifferenceText(a, b, comparison), "B - A: +4.00 FPS");  // two apart: named below
  EXPECT_NE(SeriesComparisonText(a, b).find("These series differ in the resolution and the driver: the difference "
                                            "cannot be put down to one of them."),
            std::string::npos);
  b.settings.graphics_driver = a.settings.graphics_driver;
  EXPECT_EQ(MachineApart(a, b), "");
}

}  // namespace
}  // namespace vantrel::results
