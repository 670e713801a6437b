// A plan's chart and report natively: where the chart puts each configuration (on the setting's
// scale, or as bars from 0), its intervals and every run; the page's words, table and what it
// keeps out (a game's path); the words on the clipboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "results_app/plan_chart.h"
#include "results_app/plan_report.h"
#include "tests/results_app/plan_fixture.h"

namespace vantrel::results_app {
namespace {

using plan_fixture::kGamePath;
using plan_fixture::ResultOf;
using plan_fixture::Sweep;

constexpr Box kArea{0, 0, 720, 400};
constexpr int kText = 16;

int CountColored(const PlanGeometry& geometry, Rgb color) {
  return static_cast<int>(std::count_if(geometry.dots.begin(), geometry.dots.end(), [&](const PlacedDot& dot) {
    return dot.color.red == color.red && dot.color.green == color.green && dot.color.blue == color.blue;
  }));
}

// On the scale of pixels the smallest resolution stands left, whatever the plan's order; the line
// joins the means in that order, and lower frame rates stand lower.
TEST(PlanChart, ASweepOfTheResolutionStandsOnItsPixels) {
  const PlanChart chart = PlanChartOf(Sweep());
  ASSERT_TRUE(chart.against_setting);
  const PlanGeometry geometry = LayOutPlanChart(chart, kArea, kText);
  EXPECT_EQ(CountColored(geometry, kPlanRunRgb), 9);
  std::vector<PlacedDot> means;
  for (const PlacedDot& dot : geometry.dots) {
    if (dot.color.red == kPlanMeanRgb.red && dot.color.blue == kPlanMeanRgb.blue) means.push_back(dot);
  }
  ASSERT_EQ(means.size(), 3u);
  // Configuration 2 (800x600) left of 3 (1280x1024) left of 1 (1920x1080), each higher on the plot.
  EXPECT_LT(means[1].x, means[2].x);
  EXPECT_LT(means[2].x, means[0].x);
  EXPECT_LT(means[1].y, means[2].y);
  EXPECT_LT(means[2].y, means[0].y);
  // The pixels' scale: 1280x1024 stands at (1310720 - 480000) / (2073600 - 480000) of the way.
  const double share = static_cast<double>(means[2].x - means[1].x) / (means[0].x - means[1].x);
  EXPECT_NEAR(share, (1310720.0 - 480000) / (2073600.0 - 480000), 0.01);
  ASSERT_EQ(geometry.segments.size(), 2u);
  EXPECT_EQ(geometry.segments[0].x1, means[1].x);
  EXPECT_EQ(geometry.segments[1].x2, means[0].x);
  // Every point inside the plot.
  for (const PlacedDot& dot : geometry.dots) {
    EXPECT_GE(dot.y, geometry.plot.top);
    EXPECT_LE(dot.y, geometry.plot.bottom);
  }
}

// Any other plan: bars from the plot's bottom to each mean, its interval about the bar's top.
TEST(PlanChart, AnAAgainstBStandsAsBarsFromZero) {
  const results::PlanResult result = plan_fixture::AAgainstB();
  const PlanChart chart = PlanChartOf(result);
  ASSERT_FALSE(chart.against_setting);
  const PlanGeometry geometry = LayOutPlanChart(chart, kArea, kText);
  EXPECT_EQ(geometry.axis_low, 0);
  EXPECT_GE(geometry.axis_high, 51);
  std::vector<Box> bars;
  for (const FilledBox& filled : geometry.boxes) {
    if (filled.color.red == kPlanBarRgb.red && filled.color.blue == kPlanBarRgb.blue) bars.push_back(filled.box);
  }
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[0].bottom, geometry.plot.bottom);
  EXPECT_LT(bars[0].top, bars[1].top);  // 50 FPS stands higher than 40
  EXPECT_LT(bars[0].right, bars[1].left);
  EXPECT_EQ(CountColored(geometry, kPlanRunRgb), 6);
  EXPECT_TRUE(geometry.segments.empty());
  // The labels name each configuration by what sets it apart.
  const auto label = std::find_if(geometry.texts.begin(), geometry.texts.end(),
                                  [](const PlacedText& text) { return text.text == "2. DX10 on"; });
  EXPECT_NE(label, geometry.texts.end());
}

TEST(PlanReport, ThePageSaysEachComparisonAndKeepsTheGamesPathOut) {
  const std::string page = PlanReportPage(Sweep(), {"0.2.0.45", "2026-12-15 08:00"});
  for (const char* wanted : {
           "<h1>Plan 2026-12-14T20:15:03+01:00#1: 3 configurations of DM-Deck, bot match, measured in turns</h1>",
           "Configuration 2 (800x600) as B against configuration 1 (1920x1080) as A: B ran 66.7 % faster than A",
           "Verdict: faster, by more than the 2 % margin.",
           "<th>95 % interval (FPS)</th><td>56.27 to 63.73</td><td>95.03 to 104.97</td>",
           "<svg ",
           "<td>1.5.0.0</td>",
           "Made by Vantrel 0.2.0.45 on 2026-12-15 08:00.",
       }) {
    EXPECT_NE(page.find(wanted), std::string::npos) << wanted;
  }
  EXPECT_EQ(page.find("Jo Player"), std::string::npos);
  EXPECT_EQ(PlanFileStem(Sweep()), "DM-Deck bot match plan 2026-12-14 201503");
  // Two configurations lead with what came out, as two series compared do.
  EXPECT_NE(PlanReportPage(plan_fixture::AAgainstB(), {"0.2.0.45", "2026-12-15 08:00"})
                .find("<h1>DM-Deck, bot match, DX10 on against off: B ran 19.2 % slower than A (95 % interval: "),
            std::string::npos);
}

// The drift across the rounds is said for the configuration whose frame rate moved with them.
TEST(PlanReport, AFrameRateThatFellAcrossTheRoundsIsSaid) {
  const results::PlanResult steady = ResultOf({{"1024x768", "off", {50, 50.5, 49.5, 50.2, 49.8, 50.1}},
                                               {"1024x768", "on", {40, 40.4, 39.6, 40.1, 39.9, 40.2}}});
  const std::vector<std::string> quiet = PlanSentences(steady);
  EXPECT_EQ(quiet.back(), "No configuration's frame rate drifted across the rounds beyond what the noise tells apart.");
  const results::PlanResult falling = ResultOf(
      {{"1024x768", "off", {50, 50.5, 49.5, 50.2, 49.8, 50.1}}, {"1024x768", "on", {42, 41.5, 41, 40.4, 40, 39.5}}});
  const std::vector<std::string> said = PlanSentences(falling);
  const auto drift = std::find_if(said.begin(), said.end(), [](const std::string& sentence) {
    return sentence.rfind("Configuration 2: the frame rate fell ", 0) == 0 &&
           sentence.find("the machine's state changed during the plan.") != std::string::npos;
  });
  EXPECT_NE(drift, said.end());
}

TEST(PlanReport, TheClipboardTakesTheWordsAndTheTable) {
  const std::string tsv = PlanReportTsv(Sweep());
  EXPECT_EQ(tsv.rfind("Plan 2026-12-14T20:15:03+01:00#1: 3 configurations", 0), 0u);
  EXPECT_NE(tsv.find("\r\n\r\nConfiguration\tresolution\tRuns\tMean FPS\t95 % interval (FPS)\tAgainst 1\t"),
            std::string::npos);
  EXPECT_NE(tsv.find("\r\n2\t800x600\t3\t100.00\t95.03 to 104.97\t66.7 % faster\t"), std::string::npos) << tsv;
}

}  // namespace
}  // namespace vantrel::results_app
