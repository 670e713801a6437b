// Whole chart files: one fixture per layout and per kind of damage, then small cases written
// inline, then every cut of a file a crash could leave behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "results/chart_parser.h"
#include "tests/results/fixtures.h"
#include "tests/results/printers.h"

namespace vantrel::results {
namespace {

using namespace std::string_literals;

struct ExpectedRun {
  std::size_t line;
  text::Timestamp time;
  std::int64_t frames;
  double seconds, disregarded, average;
  std::optional<double> above_30;
  std::size_t buckets = kUsualBucketCount;
};

struct ExpectedProblem {
  std::size_t line;
  bool run_kept;
  std::string part;  // a part of the message
};

struct FileCase {
  const char* fixture;
  const char* name;  // the chart file's name it is read as
  std::string level;
  Mode mode;
  std::vector<ExpectedRun> runs;
  std::vector<ExpectedProblem> problems;
};

// The three summaries the fixtures use.
ExpectedRun A(std::size_t line, text::Timestamp time) { return {line, time, 2467, 60.02, 5.00, 41.10, std::nullopt}; }
ExpectedRun B(std::size_t line, text::Timestamp time) { return {line, time, 1811, 60.05, 5.00, 30.16, 72.90}; }
ExpectedRun C(std::size_t line, text::Timestamp time) { return {line, time, 2862, 60.01, 5.00, 47.69, 98.45}; }

const FileCase kFiles[] = {
    {"old_summary.log", "CTF-Coret-FPS-PC.log", "CTF-Coret", Mode::kUnknown, {A(1, {2008, 1, 15, 20, 31, 7})}, {}},
    {"above_30.log", "DM-Arsenal-FPS-PC.log", "DM-Arsenal", Mode::kUnknown, {B(1, {2008, 2, 3, 18, 4, 55})}, {}},
    {"bound_and_hitches.log",
     "VCTF-Suspense-FPS-PC.log",
     "VCTF-Suspense",
     Mode::kUnknown,
     {C(1, {2008, 2, 3, 18, 10, 12})},
     {}},
    {"many_charts.log",
     "DM-Deck-FPS-PC.log",
     "DM-Deck",
     Mode::kUnknown,
     {A(1, {2008, 3, 10, 21, 0, 0}),
      B(16, {2008, 3, 12, 9, 15, 30}),
      {32, {2008, 3, 11, 23, 59, 59}, 5724, 120.00, 5.00, 47.70, 98.45},
      {47, {2008, 3, 12, 9, 20, 1}, 900, 30.00, 2.50, 30.00, 71.10}},
     {}},
    {"cut_short_at_end.log",
     "DM-Sentinel-FPS-PC.log",
     "DM-Sentinel",
     Mode::kUnknown,
     {C(1, {2008, 4, 1, 12, 0, 0})},
     {{16, false, "the chart is cut short: no summary line before the end of the file"}}},
    {"cut_short_by_next.log",
     "DM-Sentinel-FPS-PC.log",
     "DM-Sentinel",
     Mode::kUnknown,
     {C(7, {2008, 4, 2, 12, 10, 0})},
     {{1, false, "the chart is cut short: no summary line before the next chart at line 7"}}},
    {"damaged_bucket.log",
     "CTF-Reflection-FPS-PC.log",
     "CTF-Reflection",
     Mode::kUnknown,
     {A(1, {2008, 5, 1, 10, 0, 0}), C(31, {2008, 5, 1, 10, 10, 0})},
     {{20, false, "a bucket line cannot be read: \"Bucket: 15 - 20  Time:  x.20  Frame:  3.20\""}}},
    {"flythrough_name.log",
     "CTF-Coret-FlyThrough-FPS-PC.log",
     "CTF-Coret",
     Mode::kFlyThrough,
     {{1, {2008, 6, 20, 16, 45, 0}, 3310, 70.04, 5.00, 47.26, 99.10}},
     {}},
    {"lf_only.log",
     "DM-Gateway-FPS-PC.log",
     "DM-Gateway",
     Mode::kUnknown,
     {A(1, {2008, 7, 4, 8, 0, 0}), B(16, {2008, 7, 4, 8, 2, 0})},
     {}},
    {"twelve_buckets.log",
     "DM-Heatray-FPS-PC.log",
     "DM-Heatray",
     Mode::kUnknown,
     {[] {
       ExpectedRun r = B(1, {2008, 8, 8, 8, 8, 8});
       r.buckets = 12;
       return r;
     }()},
     {{1, true, "the chart has 12 buckets instead of 13"}}},
    {"odd_spacing.log",
     "DM-ShangriLa-FPS-PC.log",
     "DM-ShangriLa",
     Mode::kFlyThrough,  // the chart says so
     {{4, {2008, 8, 9, 19, 0, 5}, 2400, 60.00, 5.00, 40.00, 91.00}},
     {}},
    {"bad_timestamp.log",
     "DM-Biohazard-FPS-PC.log",
     "DM-Biohazard",
     Mode::kUnknown,
     {C(16, {2008, 9, 1, 10, 0, 0})},
     {{1, false, "the date and time of the chart cannot be read: \"Dumping FPS chart at 2008.13.40-25.61.07\""}}},
    {"bad_summary.log",
     "DM-Biohazard-FPS-PC.log",
     "DM-Biohazard",
     Mode::kUnknown,
     {C(16, {2008, 9, 2, 10, 5, 0})},
     {{15, false,
       "the summary line cannot be read: \"2467 frames collected over sixty seconds, disregarding 5.00 ...\""}}},
    {"odd_summary_tail.log",
     "DM-Fearless-FPS-PC.log",
     "DM-Fearless",
     Mode::kUnknown,
     {{1, {2008, 9, 3, 10, 0, 0}, 1811, 60.05, 5.00, 30.16, std::nullopt}},
     {{15, true, "the end of the summary line cannot be read"}}},
    {"no_chart.log",
     "Launch-FPS-PC.log",
     "Launch",
     Mode::kUnknown,
     {},
     {{0, false, "the file holds no frame-rate chart"}}},
    {"nul_filled.log",
     "WAR-Torlan-FPS-PC.log",
     "WAR-Torlan",
     Mode::kUnknown,
     {C(1, {2008, 10, 1, 20, 0, 0})},
     {{20, false, "a bucket line cannot be read: \"Bucket: 15 - 20  Ti" + std::string(41, '?') + "...\""}}},
};

TEST(ChartFile, EachFixtureGivesItsRunsAndProblems) {
  for (const FileCase& c : kFiles) {
    SCOPED_TRACE(c.fixture);
    const ChartList list = ParseChartFile(c.name, ReadFixture(c.fixture));
    ASSERT_EQ(list.runs.size(), c.runs.size());
    for (std::size_t i = 0; i < c.runs.size(); ++i) {
      SCOPED_TRACE("run " + std::to_string(i));
      const BenchmarkRun& run = list.runs[i];
      const ExpectedRun& want = c.runs[i];
      EXPECT_EQ(run.file, c.name);
      EXPECT_EQ(run.line, want.line);
      EXPECT_EQ(run.time, want.time);
      EXPECT_EQ(run.level, c.level);
      EXPECT_EQ(run.mode, c.mode);
      EXPECT_EQ(run.frames, want.frames);
      EXPECT_DOUBLE_EQ(run.seconds, want.seconds);
      EXPECT_DOUBLE_EQ(run.disregarded_seconds, want.disregarded);
      EXPECT_DOUBLE_EQ(run.average_fps, want.average);
      EXPECT_EQ(run.percent_above_30, want.above_30);
      EXPECT_EQ(run.buckets.size(), want.buckets);
    }
    ASSERT_EQ(list.problems.size(), c.problems.size());
    for (std::size_t i = 0; i < c.problems.size(); ++i) {
      SCOPED_TRACE("problem " + std::to_string(i));
      const Problem& problem = list.problems[i];
      EXPECT_EQ(problem.file, c.name);
      EXPECT_EQ(problem.line, c.problems[i].line);
      EXPECT_EQ(problem.run_kept, c.problems[i].run_kept);
      EXPECT_NE(problem.what.find(c.problems[i].part), std::string::npos) << problem.what;
    }
  }
}

TEST(ChartFile, BucketsAsWrittenWhateverTheSpacing) {
  const std::vector<Bucket> want = {
      {0, 5, 0.00, 0.00},     {5, 10, 0.10, 0.05},    {10, 15, 1.00, 0.50},   {15, 20, 2.40, 1.60},
      {20, 25, 3.00, 0.50},   {25, 30, 6.50, 4.00},   {30, 35, 12.00, 9.85},  {35, 40, 18.00, 16.00},
      {40, 45, 20.00, 20.50}, {45, 50, 16.00, 18.00}, {50, 55, 10.00, 12.50}, {55, 60, 7.00, 9.00},
      {60, 999, 3.00, 4.50},
  };
  const ChartList list = ParseChartFile("DM-ShangriLa-FPS-PC.log", ReadFixture("odd_spacing.log"));
  ASSERT_EQ(list.runs.size(), 1u);
  EXPECT_EQ(list.runs[0].buckets, want);
}

TEST(ChartFile, HitchChartAfterTheSummaryIsNotTakenForBuckets) {
  const ChartList list = ParseChartFile("VCTF-Suspense-FPS-PC.log", ReadFixture("bound_and_hitches.log"));
  ASSERT_EQ(list.runs.size(), 1u);
  ASSERT_EQ(list.runs[0].buckets.size(), kUsualBucketCount);
  EXPECT_EQ(list.runs[0].buckets.back(), (Bucket{60, 999, 15.00, 15.00}));
}

const std::string kBuckets13 = [] {
  std::string text;
  for (int i = 0; i < 13; ++i) {
    text += "Bucket: " + std::to_string(i * 5) + " - " + std::to_string(i * 5 + 5) + "  Time:  7.69  Frame:  7.69\r\n";
  }
  return text;
}();
const std::string kStart = "Dumping FPS chart at 2008.01.15-20.31.07\r\n";
const std::string kSummary =
    "600 frames collected over 20.00 seconds, disregarding 5.00 seconds for a 30.00 FPS average\r\n";

std::string Lf(std::string text) {
  std::erase(text, '\r');
  return text;
}

TEST(ChartFile, SmallCases) {
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t runs;
    std::vector<ExpectedProblem> problems;
  };
  const Case cases[] = {
      {"empty", "", 0, {{0, false, "holds no frame-rate chart"}}},
      {"buckets and a summary without a start line", kBuckets13 + kSummary, 0, {{0, false, "holds no"}}},
      {"a start line only", kStart, 0, {{1, false, "cut short: no summary line before the end of the file"}}},
      {"a start line without a line end", kStart.substr(0, kStart.size() - 2), 0, {{1, false, "cut short"}}},
      {"no buckets", kStart + kSummary, 1, {{1, true, "the chart has 0 buckets instead of 13"}}},
      {"fourteen buckets",
       kStart + kBuckets13 + "Bucket: 65 - 70  Time: 0.00  Frame: 0.00\r\n" + kSummary,
       1,
       {{1, true, "14 buckets instead of 13"}}},
      {"a second summary line is passed over", kStart + kBuckets13 + kSummary + kSummary, 1, {}},
      {"CRLF and LF mixed", Lf(kStart) + kBuckets13 + Lf(kSummary), 1, {}},
      {"no line end after the summary", kStart + kBuckets13 + kSummary.substr(0, kSummary.size() - 2), 1, {}},
      {"a bare CR does not end a line",
       "Dumping FPS chart at 2008.01.15-20.31.07\r" + kBuckets13 + kSummary,
       1,
       {{1, true, "the chart has 12 buckets instead of 13"}}},
      {"only the first damage of a chart",
       kStart + "Bucket: 0 - 5  Time: ?\r\nBucket: 5 - 10  Time: ?\r\n",
       0,
       {{2, false, "a bucket line cannot be read: \"Bucket: 0 - 5  Time: ?\""}}},
      {"a damaged chart cut short by the next",
       "Dumping FPS chart at 2008.01.15\r\n" + kStart + kBuckets13 + kSummary,
       1,
       {{1, false, "the date and time of the chart cannot be read"}}},
      {"control characters are quoted as '?'",
       kStart + "Bucket: 0 - 5\x01\x7f\t\r\n" + kSummary,
       0,
       {{2, false, "\"Bucket: 0 - 5???\""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ChartList list = ParseChartFile("DM-Deck-FPS-PC.log", c.bytes);
    EXPECT_EQ(list.runs.size(), c.runs);
    ASSERT_EQ(list.problems.size(), c.problems.size());
    for (std::size_t i = 0; i < c.problems.size(); ++i) {
      EXPECT_EQ(list.problems[i].line, c.problems[i].line);
      EXPECT_EQ(list.problems[i].run_kept, c.problems[i].run_kept);
      EXPECT_NE(list.problems[i].what.find(c.problems[i].part), std::string::npos) << list.problems[i].what;
    }
  }
}

// Frame rates no game renders and times no run lasts are damage, exactly as "nan" is: the chart is
// not listed and its summary line is reported, so no sum, mean, cell or axis meets them. The limits
// themselves are still read.
TEST(ChartFile, AbsurdNumbersAreDamageLikeNan) {
  const auto summary = [](std::string seconds, std::string disregarded, std::string average) {
    return "2467 frames collected over " + seconds + " seconds, disregarding " + disregarded + " seconds for a " +
           average + " FPS average\r\n";
  };
  const std::string largest = "1" + std::string(308, '0');  // 1e308 written out, as a sum may overflow on it
  struct Case {
    const char* what;
    std::string summary;
    bool listed;
  };
  const Case cases[] = {
      {"nan", summary("60.02", "5.00", "nan"), false},
      {"an average of 10,000 FPS", summary("60.02", "5.00", "10000.00"), true},
      {"an average just above 10,000 FPS", summary("60.02", "5.00", "10000.01"), false},
      {"an average of 1e308 FPS", summary("60.02", "5.00", largest + ".00"), false},
      {"an average beyond any double", summary("60.02", "5.00", largest + "0000"), false},
      {"an average of a thousand digits after the point", summary("60.02", "5.00", "41." + std::string(1000, '1')),
       true},
      {"10,000,000,000 seconds", summary("10000000000", "5.00", "41.10"), true},
      {"measured seconds beyond any run", summary("10000000000.01", "5.00", "41.10"), false},
      {"measured seconds of 1e308", summary(largest, "5.00", "41.10"), false},
      {"disregarded seconds of 1e308", summary("60.02", largest, "41.10"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ChartList list = ParseChartFile("DM-Deck-FPS-PC.log", kStart + kBuckets13 + c.summary);
    ASSERT_EQ(list.runs.size(), c.listed ? 1u : 0u);
    if (c.listed) {
      EXPECT_TRUE(list.problems.empty());
      EXPECT_LE(list.runs[0].average_fps, 10000);
      continue;
    }
    ASSERT_EQ(list.problems.size(), 1u);
    EXPECT_EQ(list.problems[0].line, 15u);
    EXPECT_FALSE(list.problems[0].run_kept);
    EXPECT_EQ(list.problems[0].what.rfind("the summary line cannot be read: \"2467 frames collected", 0), 0u)
        << list.problems[0].what;
  }
}

TEST(ChartFile, ModeFromTheFileNameAndTheChartUnknownWhenTheyDisagree) {
  struct Case {
    const char* name;
    const char* after_time;
    Mode mode;
  };
  const Case cases[] = {
      {"DM-Deck-FPS-PC.log", "", Mode::kUnknown},
      {"DM-Deck-FlyThrough-FPS-PC.log", "", Mode::kFlyThrough},
      {"DM-Deck-FPS-PC.log", " bot match", Mode::kBotMatch},
      {"DM-Deck-FPS-PC.log", " FlyThrough", Mode::kFlyThrough},
      {"DM-Deck-FlyThrough-FPS-PC.log", " fly-through", Mode::kFlyThrough},
      {"DM-Deck-FlyThrough-FPS-PC.log", " bot match", Mode::kUnknown},
  };
  for (const Case& c : cases) {
    const std::string bytes =
        "Dumping FPS chart at 2008.01.15-20.31.07" + std::string(c.after_time) + "\r\n" + kBuckets13 + kSummary;
    const ChartList list = ParseChartFile(c.name, bytes);
    ASSERT_EQ(list.runs.size(), 1u) << c.name << c.after_time;
    EXPECT_EQ(list.runs[0].mode, c.mode) << c.name << c.after_time;
  }
}

// A crash can end the file anywhere. Wherever it does, every chart that was started is listed as a
// run or reported as skipped: none goes missing and none is counted twice.
TEST(ChartFile, EveryCutOfAFileAccountsForEachChartStarted) {
  const std::string whole = ReadFixture("many_charts.log");
  for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
    const std::string_view bytes = std::string_view(whole).substr(0, cut);
    std::size_t started = 0;
    for (std::size_t at = bytes.find("Dumping FPS chart"); at != std::string_view::npos;
         at = bytes.find("Dumping FPS chart", at + 1)) {
      ++started;
    }
    const ChartList list = ParseChartFile("DM-Deck-FPS-PC.log", bytes);
    std::size_t skipped = 0;
    for (const Problem& problem : list.problems) skipped += !problem.run_kept && problem.line > 0;
    ASSERT_EQ(list.runs.size() + skipped, started) << "cut at byte " << cut;
    if (started == 0) {
      ASSERT_EQ(list.problems.size(), 1u) << "cut at byte " << cut;
    }
  }
}

// What a chart or a file may hold beyond what is worth keeping: buckets past the 64th are counted
// and reported, problems past the 20th of a file are counted.
TEST(ChartFile, KeepsTheFirstBucketsAndProblemsAndCountsTheRest) {
  std::string buckets;
  for (int i = 0; i < 100000; ++i) {
    buckets += "Bucket: " + std::to_string(i) + " - " + std::to_string(i + 1) + "  Time: 0.00  Frame: 0.00\r\n";
  }
  const ChartList wide = ParseChartFile("DM-Deck-FPS-PC.log", kStart + buckets + kSummary);
  ASSERT_EQ(wide.runs.size(), 1u);
  ASSERT_EQ(wide.runs[0].buckets.size(), kMostBuckets);
  EXPECT_EQ(wide.runs[0].buckets.back(), (Bucket{63, 64, 0, 0}));
  ASSERT_EQ(wide.problems.size(), 1u);
  EXPECT_EQ(ProblemText(wide.problems[0]),
            "DM-Deck-FPS-PC.log, line 1: the chart has 100000 buckets instead of 13; the first 64 are shown");
  EXPECT_TRUE(wide.problems[0].run_kept);
  EXPECT_TRUE(wide.left_out.empty());

  const struct { std::size_t charts, kept, left_out; } floods[] = {{20, 20, 0}, {21, 20, 1}, {1000, 20, 980}};
  for (const auto& flood : floods) {
    std::string bytes;
    for (std::size_t i = 0; i < flood.charts; ++i) bytes += kStart;
    const ChartList list = ParseChartFile("DM-Flood-FPS-PC.log", bytes);
    EXPECT_EQ(list.problems.size(), flood.kept) << flood.charts;
    EXPECT_EQ(list.problems.back().line, flood.kept) << flood.charts;  // the first ones
    if (flood.left_out == 0) {
      EXPECT_TRUE(list.left_out.empty()) << flood.charts;
    } else {
      ASSERT_EQ(list.left_out.size(), 1u) << flood.charts;
      EXPECT_EQ(list.left_out[0].file, "DM-Flood-FPS-PC.log");
      EXPECT_EQ(list.left_out[0].count, flood.left_out);
    }
  }
}

// A file arrives in pieces that may end anywhere, even between the CR and the LF of a line: every
// way of cutting it gives the list the whole file gives.
TEST(ChartFile, PiecesOfAnySizeReadAsTheWholeFile) {
  const std::string whole = ReadFixture("many_charts.log") + ReadFixture("damaged_bucket.log") +
                            ReadFixture("lf_only.log") + "Dumping FPS chart at 2008.01.15-20.31.07\r";
  const ChartList expected = ParseChartFile("DM-Deck-FPS-PC.log", whole);
  std::size_t longest = 0;
  for (std::size_t at = 0; at < whole.size();) {
    const std::size_t end = std::min(whole.find('\n', at), whole.size());
    longest = std::max(longest, end - at);
    at = end + 1;
  }
  for (const std::size_t size : {1, 2, 3, 7, 64, 4096}) {
    ChartList list;
    ChartFileReader reader("DM-Deck-FPS-PC.log", list);
    for (std::size_t at = 0; at < whole.size(); at += size) reader.Add(std::string_view(whole).substr(at, size));
    reader.End();
    ASSERT_EQ(list.runs.size(), expected.runs.size()) << size;
    for (std::size_t i = 0; i < list.runs.size(); ++i) {
      EXPECT_EQ(list.runs[i].line, expected.runs[i].line) << size;
      EXPECT_EQ(list.runs[i].buckets, expected.runs[i].buckets) << size;
      EXPECT_EQ(list.runs[i].average_fps, expected.runs[i].average_fps) << size;
    }
    ASSERT_EQ(list.problems.size(), expected.problems.size()) << size;
    for (std::size_t i = 0; i < list.problems.size(); ++i) {
      EXPECT_EQ(ProblemText(list.problems[i]), ProblemText(expected.problems[i])) << size;
    }
    EXPECT_LE(reader.LargestHeldLine(), longest) << size;
  }
}

// A line of any length is looked at only up to kLongestLine, held no longer than that, and the
// lines after it are read as usual.
TEST(ChartFile, AnOverlongLineIsCutAndTheNextLinesAreRead) {
  for (const std::size_t size : {std::size_t{1000}, kLongestLine, std::size_t{1} << 20}) {
    const std::string bytes = std::string(3 << 20, 'x') + "\r\n" + kStart + kBuckets13 + kSummary;
    ChartList list;
    ChartFileReader reader("DM-Deck-FPS-PC.log", list);
    for (std::size_t at = 0; at < bytes.size(); at += size) reader.Add(std::string_view(bytes).substr(at, size));
    reader.End();
    EXPECT_LE(reader.LargestHeldLine(), kLongestLine) << size;
    ASSERT_EQ(list.runs.size(), 1u) << size;
    EXPECT_EQ(list.runs[0].line, 2u) << size;
    EXPECT_TRUE(list.problems.empty()) << size;
  }
}

}  // namespace
}  // namespace vantrel::results
