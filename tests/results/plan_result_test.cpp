// A plan's result from the journal: each configuration's counted runs, their mean with its
// interval, the ratio to the first with its interval and verdict (against scipy's figures, written
// out below), the table, and the chart chosen for what the plan varied.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "results/plan_result.h"

namespace vantrel::results {
namespace {

constexpr const char* kPlan = "2026-12-14T20:15:03+01:00#1";

struct Launch {
  const char* plan;
  int configuration;  // from 1
  const char* resolution;
  const char* dx10;
  const char* level_detail;
  bool warm_up;
  std::optional<double> average;  // none: no chart came
};

// A journal of launches of DM-Deck, each its own entry, and their charts' averages by entry.
struct Fixture {
  std::vector<JournalEntry> entries;
  std::vector<std::optional<double>> averages;
};

Fixture JournalOf(std::initializer_list<Launch> launches) {
  Fixture fixture;
  std::size_t line = 2;
  for (const Launch& launch : launches) {
    run::JournalRecord record;
    record.map = "DM-Deck";
    record.mode = "bot match";
    record.level_entry = "DM-Deck_bot";
    record.resolution = launch.resolution;
    record.dx10 = launch.dx10;
    record.texture_detail = "3";
    record.level_detail = launch.level_detail;
    record.plan = launch.plan;
    record.plan_configuration = launch.configuration > 0 ? std::to_string(launch.configuration) : "";
    record.warm_up = launch.warm_up ? "yes" : "";
    fixture.entries.push_back(MakeJournalEntry(line++, {}, record));
    fixture.averages.push_back(launch.average);
  }
  return fixture;
}

// Three resolutions, three counted runs each, with a warm-up, a launch whose chart never came,
// another plan's launch and a launch outside any plan among them: none of those counts.
Fixture ResolutionSweep() {
  return JournalOf({
      {"", 0, "800x600", "off", "3", false, 500.0},
      {kPlan, 1, "800x600", "off", "3", true, 400.0},
      {kPlan, 2, "1280x1024", "off", "3", true, 400.0},
      {kPlan, 3, "1920x1080", "off", "3", true, 400.0},
      {kPlan, 1, "800x600", "off", "3", false, 100.0},
      {kPlan, 2, "1280x1024", "off", "3", false, 80.0},
      {kPlan, 3, "1920x1080", "off", "3", false, 60.0},
      {kPlan, 3, "1920x1080", "off", "3", false, 61.5},
      {kPlan, 2, "1280x1024", "off", "3", false, 81.0},
      {kPlan, 1, "800x600", "off", "3", false, 102.0},
      {kPlan, 2, "1280x1024", "off", "3", false, std::nullopt},
      {"2026-12-15T09:00:00+01:00#1", 1, "800x600", "off", "3", false, 300.0},
      {kPlan, 1, "800x600", "off", "3", false, 98.0},
      {kPlan, 2, "1280x1024", "off", "3", false, 79.0},
      {kPlan, 3, "1920x1080", "off", "3", false, 58.5},
  });
}

TEST(PlanResult, MeansIntervalsAndRatiosOfEachConfiguration) {
  const Fixture journal = ResolutionSweep();
  const PlanResult result = PlanResultOf(journal.entries, journal.averages, kPlan);
  ASSERT_EQ(result.rows.size(), 3u);
  // scipy: mean, t.ppf(0.975, n - 1) * sd / sqrt(n) either side; Welch's t on the logarithms
  // against configuration 1.
  const struct {
    std::vector<double> averages;
    double mean, low, high;
    double ratio, ratio_low, ratio_high;
  } kRows[] = {
      {{100, 102, 98}, 100, 95.031725, 104.968275, 1, 1, 1},
      {{80, 81, 79}, 80, 77.515862, 82.484138, 0.80006502, 0.76803708, 0.83342856},
      {{60, 61.5, 58.5}, 60, 56.273793, 63.726207, 0.59995498, 0.56937130, 0.63218146},
  };
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    SCOPED_TRACE("configuration " + std::to_string(i + 1));
    const PlanRow& row = result.rows[i];
    EXPECT_EQ(row.configuration, static_cast<int>(i + 1));
    EXPECT_EQ(row.averages, kRows[i].averages);
    EXPECT_NEAR(row.stats.mean_fps, kRows[i].mean, 1e-9);
    ASSERT_TRUE(row.mean_low && row.mean_high);
    EXPECT_NEAR(*row.mean_low, kRows[i].low, 1e-5);
    EXPECT_NEAR(*row.mean_high, kRows[i].high, 1e-5);
    if (i == 0) {
      EXPECT_FALSE(row.against_first);
      continue;
    }
    ASSERT_TRUE(row.against_first);
    const Effect& effect = row.against_first->effect;
    EXPECT_NEAR(effect.ratio, kRows[i].ratio, 1e-7);
    EXPECT_NEAR(effect.low, kRows[i].ratio_low, 1e-6);
    EXPECT_NEAR(effect.high, kRows[i].ratio_high, 1e-6);
  }
  const PlanTable table = PlanTableOf(result);
  const std::vector<std::string> header{
      "Configuration", "resolution",        "Runs",   "Mean FPS", "95 % interval (FPS)",
      "Against 1",     "Its 95 % interval", "Verdict"};
  EXPECT_EQ(table.header, header);
  const std::vector<std::vector<std::string>> rows{
      {"1", "800x600", "3", "100.00", "95.03 to 104.97", "(the first)", "", ""},
      {"2", "1280x1024", "3", "80.00", "77.52 to 82.48", "20.0 % slower", "16.7 % to 23.2 % slower", "slower"},
      {"3", "1920x1080", "3", "60.00", "56.27 to 63.73", "40.0 % slower", "36.8 % to 43.1 % slower", "slower"},
  };
  EXPECT_EQ(table.rows, rows);
  EXPECT_EQ(PlanTitle(result),
            std::string("Plan ") + kPlan + ": 3 configurations of DM-Deck, bot match, measured in turns");
}

TEST(PlanResult, AnAgainstBWithinTheNoiseCannotTellYet) {
  const Fixture journal = JournalOf({
      {kPlan, 1, "1024x768", "off", "3", false, 50.0},
      {kPlan, 2, "1024x768", "on", "3", false, 50.2},
      {kPlan, 2, "1024x768", "on", "3", false, 51.1},
      {kPlan, 1, "1024x768", "off", "3", false, 51.0},
      {kPlan, 1, "1024x768", "off", "3", false, 49.0},
      {kPlan, 2, "1024x768", "on", "3", false, 49.4},
      {kPlan, 2, "1024x768", "on", "3", false, 50.6},
      {kPlan, 1, "1024x768", "off", "3", false, 50.5},
  });
  const PlanResult result = PlanResultOf(journal.entries, journal.averages, kPlan, 2.0);
  ASSERT_EQ(result.rows.size(), 2u);
  const SeriesComparison& b = *result.rows[1].against_first;
  EXPECT_NEAR(b.effect.ratio, 1.00402288, 1e-7);
  EXPECT_NEAR(b.effect.low, 0.97681406, 1e-6);
  EXPECT_NEAR(b.effect.high, 1.03198959, 1e-6);
  EXPECT_EQ(b.verdict.kind, VerdictKind::kCantTell);
  EXPECT_EQ(PlanTableOf(result).rows[1].back(), "can't tell yet");
  EXPECT_EQ(result.rows[1].name, "DX10 on");
}

// The chart against the setting only for one setting that stands on a scale, every value on it.
TEST(PlanResult, TheChartFollowsWhatThePlanVaried) {
  const struct {
    Fixture journal;
    PlanChartKind kind;
    std::string axis_name;
    std::vector<double> axis_values;
  } kRows[] = {
      {ResolutionSweep(), PlanChartKind::kAgainstSetting, "resolution, in pixels", {480000, 1310720, 2073600}},
      {JournalOf({{kPlan, 1, "1024x768", "off", "1", false, 60.0}, {kPlan, 2, "1024x768", "off", "5", false, 40.0}}),
       PlanChartKind::kAgainstSetting,
       "level detail",
       {1, 5}},
      // "Customize..." stands on no scale.
      {JournalOf({{kPlan, 1, "1024x768", "off", "1", false, 60.0},
                  {kPlan, 2, "1024x768", "off", "Customize...", false, 40.0}}),
       PlanChartKind::kBars,
       "",
       {}},
      {JournalOf({{kPlan, 1, "1024x768", "off", "3", false, 60.0}, {kPlan, 2, "1024x768", "on", "3", false, 40.0}}),
       PlanChartKind::kBars,
       "",
       {}},
      // Two settings varied: bars, whatever their kind.
      {JournalOf({{kPlan, 1, "1024x768", "off", "3", false, 60.0}, {kPlan, 2, "1280x1024", "on", "3", false, 40.0}}),
       PlanChartKind::kBars,
       "",
       {}},
  };
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    const PlanResult result = PlanResultOf(kRows[i].journal.entries, kRows[i].journal.averages, kPlan);
    EXPECT_EQ(result.chart, kRows[i].kind);
    EXPECT_EQ(result.axis_name, kRows[i].axis_name);
    EXPECT_EQ(result.axis_values, kRows[i].axis_values);
  }
}

// A plan under way: a configuration with one run so far has no interval, one with none no mean.
TEST(PlanResult, ConfigurationsWithFewRunsShowWhatTheyHave) {
  const Fixture journal = JournalOf({
      {kPlan, 1, "800x600", "off", "3", false, 100.0},
      {kPlan, 2, "1280x1024", "off", "3", false, 80.0},
      {kPlan, 3, "1920x1080", "off", "3", false, std::nullopt},
  });
  const PlanTable table = PlanTableOf(PlanResultOf(journal.entries, journal.averages, kPlan));
  const std::vector<std::vector<std::string>> rows{
      {"1", "800x600", "1", "100.00", "", "(the first)", "", ""},
      {"2", "1280x1024", "1", "80.00", "", "20.0 % slower", "", "can't tell yet"},
      {"3", "1920x1080", "0", "", "", "", "", ""},
  };
  EXPECT_EQ(table.rows, rows);
}

}  // namespace
}  // namespace vantrel::results
