// Series of repeated runs: their statistics and the comparison of two, against values worked out by
// hand (and the Student-t quantiles against the printed tables).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "results/series.h"
#include "results/series_columns.h"
#include "results/series_comparison.h"
#include "results/student_t.h"
#include "tests/results/printers.h"

namespace vantrel::results {
namespace {

// Checks the numbers behind a series: mean, spread, verdict and slow tail of its runs, the
// grouping of runs into series, and Welch's test between two series with the sentence made from
// it. Most tests turn a few frame rates into runs, reduce these to statistics and compare the
// statistics, or pass them on to a comparison. The quantiles of Student's t are tested by
// themselves first, since the comparison takes its critical value from that distribution. Grouping
// is tested with journal entries tied to the runs by a join, whose elements are indexes into the
// entries, one for each run.
BenchmarkRun RunOf(double fps, std::optional<double> above_30 = std::nullopt, std::vector<Bucket> buckets = {}) {
  BenchmarkRun run;
  run.average_fps = fps;
  run.percent_above_30 = above_30;
  run.buckets = std::move(buckets);
  return run;
}

// The pointers refer to elements of `runs`, so they hold only while that vector lives. A temporary
// list in the call is fine, because it lasts until the full expression ends.
SeriesStats StatsOf(const std::vector<BenchmarkRun>& runs) {
  std::vector<const BenchmarkRun*> pointers;
  for (const BenchmarkRun& run : runs) pointers.push_back(&run);
  return SeriesStatsOf(pointers);
}

// The tolerance matches table values printed to four decimals. Beyond the usual rows, the cases
// cover a fractional number of degrees of freedom, as Welch's formula yields, the lower tail,
// which mirrors the upper one (-2.7764 against 2.7764), and the median, which is 0.
TEST(StudentT, QuantilesAsInTheTables) {
  const struct {
    double p, df, t;
  } cases[] = {{0.975, 1, 12.7062},       {0.975, 2, 4.3027},  {0.975, 3, 3.1824},  {0.975, 4, 2.7764},
               {0.975, 5, 2.5706},        {0.975, 10, 2.2281}, {0.975, 30, 2.0423}, {0.95, 10, 1.8125},
               {0.975, 3.234719, 3.0557}, {0.025, 4, -2.7764}, {0.5, 7, 0}};
  for (const auto& c : cases) {
    EXPECT_NEAR(StudentTQuantile(c.p, c.df), c.t, 5e-4) << "p " << c.p << " df " << c.df;
  }
  EXPECT_NEAR(StudentTQuantile(0.975, 1e6), 1.95996, 5e-4);  // the normal distribution's
  // The way back: the distribution at the quantile for 4 degrees of freedom returns the
  // probability it came from.
  EXPECT_NEAR(StudentTDistribution(2.7764, 4), 0.975, 1e-5);
}

TEST(SeriesStatsOf, ValuesWorkedOutByHand) {
  // 40, 42, 44: mean 42, sample variance (4 + 0 + 4) / 2 = 4, SD 2 = 4.76 % of the mean.
  const SeriesStats spread = StatsOf({RunOf(40, 78.4), RunOf(42), RunOf(44, 64.1)});
  EXPECT_EQ(spread.runs, 3u);
  EXPECT_DOUBLE_EQ(spread.mean_fps, 42);
  EXPECT_DOUBLE_EQ(*spread.sd_fps, 2);
  EXPECT_NEAR(*spread.sd_percent, 4.7619, 1e-4);
  EXPECT_DOUBLE_EQ(spread.min_fps, 40);
  EXPECT_DOUBLE_EQ(spread.max_fps, 44);
  EXPECT_DOUBLE_EQ(*spread.mean_percent_above_30, 71.25);  // of the two charts that have it
  EXPECT_EQ(spread.runs_with_percent_above_30, 2u);
  EXPECT_FALSE(spread.settled);
  EXPECT_EQ(spread.advice, "run it again: the spread is 4.76 % of the mean");

  // 45, 46, 47, 48: mean 46.5, variance (2.25 + 0.25 + 0.25 + 2.25) / 3 = 5/3, SD 1.2910 = 2.78 %.
  const SeriesStats tight = StatsOf({RunOf(45), RunOf(46), RunOf(47), RunOf(48)});
  EXPECT_NEAR(*tight.sd_fps, 1.290994, 1e-6);
  EXPECT_FALSE(tight.mean_percent_above_30);
  EXPECT_TRUE(tight.settled);
  EXPECT_EQ(tight.advice, "settled: the spread is 2.78 % of the mean");
}

TEST(SeriesStatsOf, SettledOnlyFromThreeRunsAndAtMostThreeAndAHalfPercent) {
  const struct {
    const char* name;
    std::vector<double> fps;
    bool settled;
    const char* advice;
  } cases[] = {
      {"one run", {50}, false, "run it again: 1 run so far, 3 are needed to judge the spread"},
      {"two equal runs", {50, 50}, false, "run it again: 2 runs so far, 3 are needed to judge the spread"},
      {"three equal runs", {50, 50, 50}, true, "settled: the spread is 0.00 % of the mean"},
      // 96.5, 100, 103.5: SD 3.5 exactly, 3.5 % of 100.
      {"at the limit", {96.5, 100, 103.5}, true, "settled: the spread is 3.50 % of the mean"},
      {"just above it", {96.4, 100, 103.6}, false, "run it again: the spread is 3.60 % of the mean"},
      {"no frames measured", {0, 0, 0}, false, "run it again: the runs measured no frame rate"},
  };
  for (const auto& c : cases) {
    std::vector<BenchmarkRun> runs;
    for (double fps : c.fps) runs.push_back(RunOf(fps));
    const SeriesStats stats = StatsOf(runs);
    EXPECT_EQ(stats.settled, c.settled) << c.name;
    EXPECT_EQ(stats.advice, c.advice) << c.name;
    EXPECT_EQ(stats.sd_fps.has_value(), c.fps.size() >= 2) << c.name;
  }
}

// The series list and a series that runs itself judge by one rule: the verdict on the averages alone
// is the series' own.
TEST(SettledVerdict, IsTheSeriesListsJudgement) {
  const struct {
    const char* name;
    std::vector<double> fps;
    bool settled;
  } cases[] = {
      {"no runs", {}, false},
      {"two equal runs: too few", {50, 50}, false},
      // 96.6, 100, 103.4: SD 3.4; 96.45, 100, 103.55: SD 3.55, of a mean of 100.
      {"just under the limit", {96.6, 100, 103.4}, true},
      {"just over the limit", {96.45, 100, 103.55}, false},
      {"a zero mean", {0, 0, 0}, false},
      {"many runs, tight", {60, 60.5, 59.5, 60.2, 59.8, 60.1}, true},
  };
  for (const auto& c : cases) {
    std::vector<BenchmarkRun> runs;
    for (const double fps : c.fps) runs.push_back(RunOf(fps));
    const SettledVerdictOf verdict = SettledVerdict(c.fps);
    const SeriesStats stats = StatsOf(runs);
    EXPECT_EQ(verdict.settled, c.settled) << c.name;
    EXPECT_EQ(stats.settled, verdict.settled) << c.name;
    EXPECT_EQ(verdict.runs, stats.runs) << c.name;
    EXPECT_EQ(verdict.mean_fps, stats.mean_fps) << c.name;
    EXPECT_EQ(verdict.sd_fps, stats.sd_fps) << c.name;
    EXPECT_EQ(verdict.sd_percent, stats.sd_percent) << c.name;
  }
}

// The shares of time are averaged over the charts and added up from the slowest range; the range
// in which the sum reaches 1 % is the answer, with exactly 1 % counting as reached. In the case of
// two charts the first alone has only 0.8 % below 10 FPS and would give 10 - 999, so the mean has
// to be formed before the sum. In the case of the lacking range, adding in file order would meet 5
// - 999 first and stop there at 99 %.
TEST(SeriesStatsOf, SlowTailIsTheBucketWhereTheSlowestPercentOfTimeEnds) {
  const struct {
    const char* name;
    std::vector<std::vector<Bucket>> charts;
    std::optional<BucketRange> expected;
  } cases[] = {
      // 0 + 0.02 + 0.15 + 0.74 = 0.91 % below 20 FPS; the 1 % mark falls in 20 - 25.
      {"one chart",
       {{{0, 5, 0, 0}, {5, 10, 0.02, 0}, {10, 15, 0.15, 0}, {15, 20, 0.74, 0}, {20, 25, 2.71, 0}, {25, 999, 96.38, 0}}},
       BucketRange{20, 25}},
      // Mean chart: 0 - 5 at 0.7 %, 5 - 10 at 0.45 %: 1.15 % below 10.
      {"the mean of two charts",
       {{{0, 5, 0.5, 0}, {5, 10, 0.3, 0}, {10, 999, 99.2, 0}}, {{0, 5, 0.9, 0}, {5, 10, 0.6, 0}, {10, 999, 98.5, 0}}},
       BucketRange{5, 10}},
      {"exactly 1 % in the first bucket", {{{0, 5, 1.0, 0}, {5, 999, 99.0, 0}}}, BucketRange{0, 5}},
      // Sorted by range, whatever the file's order; a range only one chart has counts half there.
      {"a range one chart lacks", {{{5, 999, 98, 0}, {0, 5, 2, 0}}, {{5, 999, 100, 0}}}, BucketRange{0, 5}},
      {"charts without buckets", {{}, {}}, std::nullopt},
  };
  for (const auto& c : cases) {
    std::vector<BenchmarkRun> runs;
    for (const auto& chart : c.charts) runs.push_back(RunOf(40, std::nullopt, chart));
    EXPECT_EQ(StatsOf(runs).slow_tail, c.expected) << c.name;
  }
}

JournalEntry EntryOf(const char* resolution, const char* version = "1") {
  run::JournalRecord record;
  record.map = "DM-Deck";
  record.mode = "bot match";
  record.resolution = resolution;
  record.version = version;
  return MakeJournalEntry(0, {}, std::move(record));
}

TEST(FormSeries, SameSettingsWhateverTheVersionAndOrderOfFirstRuns) {
  std::vector<BenchmarkRun> runs;
  for (int minute : {30, 10, 20, 40, 50}) {
    BenchmarkRun run = RunOf(40 + minute / 10);
    run.time = {2026, 12, 14, 20, minute, 0};
    runs.push_back(run);
  }
  const std::vector<JournalEntry> entries = {EntryOf("1024x768"), EntryOf("1920x1200"), EntryOf("1024x768", "2"),
                                             EntryOf("1920x1200")};
  RunJoin join;
  join.entry_of_run = {0, 1, 2, 3, std::nullopt};  // the run at :50 has no journal entry
  const std::vector<Series> series = FormSeries(runs, entries, join);
  ASSERT_EQ(series.size(), 2u);
  EXPECT_EQ(series[0].settings.resolution, "1920x1200");  // its latest run was at :40, newest of all
  EXPECT_EQ(series[0].runs, (std::vector<std::size_t>{1, 3}));
  EXPECT_EQ(series[1].runs, (std::vector<std::size_t>{2, 0}));  // :20 and :30, versions 2 and 1
  EXPECT_DOUBLE_EQ(series[1].stats.mean_fps, 42.5);
  // Compared, the one that began first (at :10) is A, whichever stands first.
  for (const auto& [x, y] : {std::pair{&series[0], &series[1]}, std::pair{&series[1], &series[0]}}) {
    EXPECT_EQ(OlderFirst(*x, *y, runs), std::pair(&series[0], &series[1]));
  }
}

// Newest first by their latest runs, as the run list stands: a series begun first but run again
// since comes first.
TEST(FormSeries, NewestFirstByTheirLatestRuns) {
  std::vector<BenchmarkRun> runs;
  for (int minute : {10, 20, 30, 40, 50}) {
    BenchmarkRun run = RunOf(40);
    run.time = {2026, 12, 14, 20, minute, 0};
    runs.push_back(run);
  }
  const std::vector<JournalEntry> entries = {EntryOf("800x600"), EntryOf("1024x768"), EntryOf("1920x1200")};
  RunJoin join;
  join.entry_of_run = {0, 1, 2, 1, 0};  // 800x600 at :10 and :50, 1024x768 at :20 and :40, 1920x1200 at :30
  std::vector<std::string> order;
  for (const Series& one : FormSeries(runs, entries, join)) order.push_back(one.settings.resolution);
  EXPECT_EQ(order, (std::vector<std::string>{"800x600", "1024x768", "1920x1200"}));
}

// A warm-up run only warms the game up: the runs after it make the series.
TEST(FormSeries, AWarmUpRunIsInNoSeries) {
  std::vector<BenchmarkRun> runs;
  for (int minute : {10, 20, 30}) {
    BenchmarkRun run = RunOf(minute == 10 ? 20 : 40);
    run.time = {2026, 12, 14, 20, minute, 0};
    runs.push_back(run);
  }
  JournalEntry warm_up = EntryOf("1024x768");
  run::JournalRecord record = *warm_up.settings;
  record.warm_up = "yes";
  const std::vector<JournalEntry> entries = {MakeJournalEntry(0, {}, record), EntryOf("1024x768"), EntryOf("1024x768")};
  RunJoin join;
  join.entry_of_run = {0, 1, 2};
  const std::vector<Series> series = FormSeries(runs, entries, join);
  ASSERT_EQ(series.size(), 1u);
  EXPECT_EQ(series[0].runs, (std::vector<std::size_t>{1, 2}));
  EXPECT_DOUBLE_EQ(series[0].stats.mean_fps, 40);
}

// The same settings on another machine are another series; lines of an earlier version, which do not
// say what they ran on, form series among themselves.
TEST(FormSeries, TheMachineIsPartOfTheSeries) {
  const auto on = [](const char* driver, const char* wine, const char* windows = "10.0.19045") {
    run::JournalRecord record;
    record.map = "DM-Deck";
    record.mode = "bot match";
    record.resolution = "1024x768";
    record.graphics_adapter = "GeForce RTX 3060";
    record.graphics_driver = driver;
    record.processor = "Ryzen 7";
    record.memory_mib = "32692";
    record.windows = windows;
    record.wine = wine;
    record.game_version = "1.5.0.0";
    return record;
  };
  run::JournalRecord unknown;
  unknown.map = "DM-Deck";
  unknown.mode = "bot match";
  unknown.resolution = "1024x768";
  const struct {
    const char* name;
    run::JournalRecord a, b;
    bool one_series;
  } kCases[] = {
      {"same settings, same machine", on("31.0.15.3623", "none"), on("31.0.15.3623", "none"), true},
      {"another driver", on("31.0.15.3623", "none"), on("31.0.15.2698", "none"), false},
      {"another Wine version", on("1", "8.0"), on("1", "9.0"), false},
      {"Windows against Wine", on("1", "none"), on("1", "8.0"), false},
      {"another Windows", on("1", "none", "10.0.19045"), on("1", "none", "10.0.22631"), false},
      {"both of an earlier version: the machine unknown", unknown, unknown, true},
      {"an earlier version against a known machine", unknown, on("1", "none"), false},
  };
  for (const auto& c : kCases) {
    std::vector<BenchmarkRun> runs = {RunOf(40), RunOf(41)};
    runs[1].time = {2026, 12, 14, 20, 1, 0};
    const std::vector<JournalEntry> entries = {MakeJournalEntry(2, {}, c.a), MakeJournalEntry(3, {}, c.b)};
    RunJoin join;
    join.entry_of_run = {0, 1};
    EXPECT_EQ(FormSeries(runs, entries, join).size(), c.one_series ? 1u : 2u) << c.name;
  }
}

// The difference of the means stays beside the interval, which is worked out on the logarithms
// (tests/results/verdict_test.cpp checks it against the reference).
TEST(CompareSeries, TheDifferenceOfTheMeans) {
  const SeriesStats a = StatsOf({RunOf(40), RunOf(42), RunOf(44)});
  const SeriesStats b = StatsOf({RunOf(45), RunOf(46), RunOf(47), RunOf(48)});
  const SeriesComparison c = CompareSeries(a, b);
  EXPECT_DOUBLE_EQ(c.difference_fps, 4.5);
  EXPECT_NEAR(*c.difference_percent, 10.7143, 1e-4);
  // The geometric means: (45 46 47 48)^(1/4) / (40 42 44)^(1/3).
  EXPECT_NEAR(c.effect.ratio, 46.4866 / 41.9682, 1e-4);
  EXPECT_EQ(c.verdict.kind, VerdictKind::kFaster);
  const SeriesComparison back = CompareSeries(b, a);
  EXPECT_DOUBLE_EQ(back.difference_fps, -4.5);
  EXPECT_NEAR(back.effect.ratio * c.effect.ratio, 1, 1e-12);
  EXPECT_NEAR(back.effect.low * c.effect.high, 1, 1e-12);
  EXPECT_EQ(back.verdict.kind, VerdictKind::kSlower);
}

// The longest run of digits in `text`.
std::size_t LongestDigits(const std::string& text) {
  std::size_t longest = 0, run = 0;
  for (char c : text) {
    // The cast is needed because `isdigit` is undefined for negative values, which a plain `char`
    // can hold. A decimal point resets the count, so "10000.00" counts as 5.
    run = std::isdigit(static_cast<unsigned char>(c)) ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

// Whatever frame rates the reader lets through (0 to 10,000 FPS, any number of digits), the
// statistics, their cells and the comparison's words stay finite and short: no "inf", no "nan", no
// number hundreds of digits long.
TEST(CompareSeries, AbsurdButReadableFrameRatesGiveShortFiniteTexts) {
  const struct {
    const char* name;
    std::vector<double> a, b;
    bool percent;  // B - A is given in percent of A
  } cases[] = {
      {"A next to nothing", {1e-300, 1e-300}, {10000, 10000}, false},
      {"A below what the list shows", {0.004, 0.004}, {41, 42}, false},
      {"A at the least the list shows", {0.005, 0.005}, {10000, 10000}, true},
      {"variances that square to nothing", {1e-150, 3e-150}, {2e-150, 5e-150}, false},
      {"a spread of a hair", {40, 40 + 1e-13}, {41, 41 + 1e-13}, true},
      {"the most and the least", {10000, 10000, 9999.99}, {0.01, 0.02, 0}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<BenchmarkRun> a, b;
    for (double fps : c.a) a.push_back(RunOf(fps));
    for (double fps : c.b) b.push_back(RunOf(fps));
    Series series_a{{}, {}, StatsOf(a)}, series_b{{}, {}, StatsOf(b)};
    const SeriesComparison comparison = CompareSeries(series_a.stats, series_b.stats);
    EXPECT_EQ(comparison.difference_percent.has_value(), c.percent);
    if (comparison.effect.missing == NoInterval::kNone) {
      EXPECT_TRUE(std::isfinite(comparison.effect.degrees_of_freedom));
      EXPECT_TRUE(std::isfinite(comparison.effect.low) && std::isfinite(comparison.effect.high));
    }
    std::vector<std::string> texts = {comparison.words, SeriesDifferenceText(comparison),
                                      SeriesComparisonText(series_a, series_b)};
    for (const Series* one : {&series_a, &series_b}) {
      for (const auto& info : kSeriesColumns) texts.push_back(SeriesCellText(*one, info.column));
    }
    for (const std::string& text : texts) {
      EXPECT_EQ(text.find("inf "), std::string::npos) << text;
      EXPECT_EQ(text.find("inf)"), std::string::npos) << text;
      EXPECT_EQ(text.find("nan"), std::string::npos) << text;
      EXPECT_LE(LongestDigits(text), 16u) << text;
      if (text == "inf" || text == "-inf") ADD_FAILURE() << "a cell says " << text;
    }
  }
}

}  // namespace
}  // namespace vantrel::results
