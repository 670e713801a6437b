// What the results window's charts and report say about runs, without a window.
#include "results_app/run_charts.h"
#include "text/decimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "results_app/folder_report.h"

namespace vantrel::results_app {
namespace {

// Fills in a complete run whose file, level, mode and time stay fixed, so a test can spell out the
// whole title line it expects. A bucket holds its low end, its high end, the share of the time and
// the share of the frames, in that order.
results::BenchmarkRun MakeRun(double average, std::vector<results::Bucket> buckets) {
  results::BenchmarkRun run;
  run.file = "DM-Deck-FPS-PC.log";
  run.level = "DM-Deck";
  run.mode = results::Mode::kBotMatch;
  run.time = {2008, 1, 15, 20, 31, 7};
  run.average_fps = average;
  run.buckets = std::move(buckets);
  return run;
}

TEST(RunChart, OneBarPerBucketInTheFilesOrderLabelledWithItsRange) {
  // The fourth number differs from the third in each bucket, so a chart that took the frames'
  // share would fail. Nothing covers 10 to 60, and the chart must go straight from "5 - 10" to "60
  // - 999" without an empty bar between them.
  const results::BenchmarkRun run = MakeRun(41.1, {{0, 5, 1.5, 1}, {5, 10, 20.25, 15}, {60, 999, 78.25, 84}});
  const BarChart chart = RunChart(run);
  EXPECT_EQ(chart.title_lines.front(), "DM-Deck, bot match, 2008-01-15 20:31:07: 41.10 FPS average");
  // Asserted rather than expected, because the lines after it index the groups and must not run on
  // a shorter list.
  ASSERT_EQ(chart.groups.size(), 3u);
  EXPECT_EQ(chart.groups[0].label, "0 - 5");
  EXPECT_EQ(chart.groups[1].label, "5 - 10");
  EXPECT_EQ(chart.groups[2].label, "60 - 999");
  EXPECT_EQ(chart.groups[1].values, std::vector<double>{20.25});  // the time's share, not the frames'
  EXPECT_EQ(chart.series.size(), 1u);
  EXPECT_TRUE(chart.footnote.empty());
}

TEST(ComparisonChart, TheAveragesDifferenceAndEachSharedRangeSideBySide) {
  const results::BenchmarkRun a = MakeRun(40, {{0, 5, 10, 0}, {5, 10, 90, 0}});
  const results::BenchmarkRun b = MakeRun(50, {{0, 5, 4, 0}, {5, 10, 96, 0}});
  const BarChart chart = ComparisonChart(a, b);
  ASSERT_GE(chart.title_lines.size(), 3u);
  EXPECT_EQ(chart.title_lines[2], "B - A: +10.00 FPS average (+25.00 %); one run each: no interval can be given");
  EXPECT_EQ(chart.series, (std::vector<std::string>{"A", "B"}));
  ASSERT_EQ(chart.groups.size(), 2u);
  EXPECT_EQ(chart.groups[0].values, (std::vector<double>{10, 4}));
  EXPECT_EQ(chart.groups[0].note, "-6.00");
  EXPECT_EQ(chart.groups[1].note, "+6.00");
  EXPECT_TRUE(chart.footnote.empty());

  // Runs that differ say so under A and B, before the difference.
  const BarChart apart = ComparisonChart(a, b, {{"the resolution", "1024x768", "1920x1080", false, "resolution"}});
  ASSERT_GE(apart.title_lines.size(), 4u);
  EXPECT_EQ(apart.title_lines[2], "These runs differ in the resolution (B: 1920x1080, A: 1024x768).");
  EXPECT_EQ(apart.title_lines[3], chart.title_lines[2]);
}

TEST(ComparisonChart, RangesOnlyOneRunHasAreNamedApartAndAZeroAverageHasNoPercent) {
  const results::BenchmarkRun a = MakeRun(0, {{0, 5, 50, 0}, {5, 10, 50, 0}, {10, 15, 0, 0}});
  const results::BenchmarkRun b = MakeRun(30, {{0, 5, 50, 0}, {5, 15, 50, 0}});
  const BarChart chart = ComparisonChart(a, b);
  EXPECT_EQ(chart.title_lines[2], "B - A: +30.00 FPS average; one run each: no interval can be given");
  ASSERT_EQ(chart.groups.size(), 1u);
  EXPECT_EQ(chart.groups[0].label, "0 - 5");
  EXPECT_EQ(chart.footnote, "Ranges not compared, only in A: 5 - 10, 10 - 15; only in B: 5 - 15");
}

TEST(FolderReport, SaysHowManyRunsOrWhyNoneAndListsEveryProblem) {
  results::FolderCharts missing;
  EXPECT_EQ(FolderReport(missing, "C:\\Stats\\"), "The statistics folder C:\\Stats\\ does not exist.");

  results::FolderCharts charts;
  charts.folder_found = true;
  // A single run takes the singular "run", and without problems the report is one line with no
  // newline at its end.
  charts.list.runs = {MakeRun(40, {})};
  EXPECT_EQ(FolderReport(charts, "C:\\Stats\\"), "1 run read from C:\\Stats\\");
  charts.list.runs.push_back(MakeRun(41, {}));
  charts.list.problems = {{"A-FPS-PC.log", 16, "a bucket line cannot be read", false},
                          {"B-FPS-PC.log", 1, "the chart has 12 buckets", true},
                          {"C-FPS-PC.log", 0, "the file holds no chart", false}};
  EXPECT_EQ(FolderReport(charts, "C:\\Stats\\"),
            "2 runs read from C:\\Stats\\\n"
            "Not everything could be read:\n"
            "A-FPS-PC.log, line 16: a bucket line cannot be read\n"
            "B-FPS-PC.log, line 1: the chart has 12 buckets (the run is listed all the same)\n"
            "C-FPS-PC.log: the file holds no chart");

  // The first problems of a file, how many more there are after them, and a problem that is a
  // sentence of its own.
  charts.list.problems.insert(charts.list.problems.begin() + 1, {"A-FPS-PC.log", 30, "the chart is cut short", false});
  // The fifth value marks the text as a full sentence: it is printed as it stands, without the
  // "D-FPS-PC.log: " that would otherwise go before it.
  charts.list.problems.push_back({"D-FPS-PC.log", 0, "Out of memory while reading D-FPS-PC.log", false, true});
  // A file's count of unlisted problems follows the last problem listed for that file, not the end
  // of the report. The count of 1 checks the singular "problem".
  charts.list.left_out = {{"A-FPS-PC.log", 249980}, {"B-FPS-PC.log", 1}};
  EXPECT_EQ(FolderReport(charts, "C:\\Stats\\"),
            "2 runs read from C:\\Stats\\\n"
            "Not everything could be read:\n"
            "A-FPS-PC.log, line 16: a bucket line cannot be read\n"
            "A-FPS-PC.log, line 30: the chart is cut short\n"
            "A-FPS-PC.log: 249980 more problems not listed\n"
            "B-FPS-PC.log, line 1: the chart has 12 buckets (the run is listed all the same)\n"
            "B-FPS-PC.log: 1 more problem not listed\n"
            "C-FPS-PC.log: the file holds no chart\n"
            "Out of memory while reading D-FPS-PC.log");

  // Thousands of damaged files: the report lists the first lines of them and counts the rest,
  // the problems a file's list left out among them.
  charts.list.problems.clear();
  // F-0205 lies past the last file that gets a line, so its 7 have no line of their own to follow
  // and must go into the closing total.
  charts.list.left_out = {{"F-0205-PC.log", 7}};
  for (int f = 0; f < 300; ++f) {
    char name[32];
    std::snprintf(name, sizeof name, "F-%04d-PC.log", f);
    charts.list.problems.push_back({name, 0, "the file holds no chart", false});
  }
  const std::string report = FolderReport(charts, "C:\\Stats\\");
  // Two heading lines and the listed problems end in a newline, while the closing count does not,
  // hence 2 more than the limit.
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 2 + static_cast<long>(kMostProblemLines));
  // F-0199 is the 200th problem and the last one listed. Of the 300, 100 remain, and the 7 left
  // out for F-0205 make 107.
  EXPECT_NE(report.find("F-0199-PC.log: the file holds no chart\n...107 more problems not listed"), std::string::npos)
      << report.substr(report.size() - 200);
}

}  // namespace
}  // namespace vantrel::results_app
