// Where the results window's chart puts its bars and texts, without a window.
#include "results_app/bar_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/results_app/placed_text.h"

namespace vantrel::results_app {
namespace {

constexpr int kText = 13;
const Box kArea{0, 0, 700, 400};

// Group labels are the indices, "0", "1" and so on, and the notes are empty, so a text looked up
// by its value, such as "12.50", cannot be mistaken for a label.
BarChart OneSeries(std::vector<double> values) {
  BarChart chart;
  chart.title_lines = {"title"};
  chart.series = {"Time"};
  for (std::size_t i = 0; i < values.size(); ++i) chart.groups.push_back({std::to_string(i), {values[i]}, ""});
  return chart;
}

bool Inside(const Box& inner, const Box& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

TEST(BarChartLayout, BarsStandOnTheBaseLineWithHeightsInProportion) {
  // 40 is already a multiple of ten, so the axis ends at 40 and the bar of 40 fills the plot's
  // height; the other bars are measured against that one.
  const ChartGeometry geometry = LayOutChart(OneSeries({10, 20, 40, 0}), kArea, kText);
  ASSERT_EQ(geometry.bars.size(), 4u);
  EXPECT_EQ(geometry.axis_max, 40);
  for (std::size_t i = 0; i < geometry.bars.size(); ++i) {
    const Box& bar = geometry.bars[i].box;
    EXPECT_EQ(bar.bottom, geometry.plot.bottom) << i;
    EXPECT_TRUE(Inside(bar, geometry.plot)) << i;
    EXPECT_EQ(geometry.bars[i].group, i);
    if (i > 0) {
      EXPECT_GE(bar.left, geometry.bars[i - 1].box.right) << i;
    }
  }
  EXPECT_EQ(geometry.bars[2].box.Height(), geometry.plot.Height());
  // Heights are whole pixels: a bar off by one pixel is off by two once doubled and by four once
  // multiplied by four, hence the tolerances of 2 and 4.
  EXPECT_NEAR(geometry.bars[1].box.Height() * 2, geometry.bars[2].box.Height(), 2);
  EXPECT_NEAR(geometry.bars[0].box.Height() * 4, geometry.bars[2].box.Height(), 4);
  EXPECT_EQ(geometry.bars[3].box.Height(), 0);
}

TEST(BarChartLayout, TheAxisEndsAtTheLargestValueRoundedUpToTen) {
  // A multiple of ten keeps its value, as 10 and 100 do, and a value past one goes up to the next:
  // 22.08 gives 30.
  const std::vector<std::pair<double, int>> cases = {{0, 10},     {9.5, 10},    {10, 10},
                                                     {22.08, 30}, {99.99, 100}, {100, 100}};
  for (const auto& [largest, axis_max] : cases) {
    const ChartGeometry geometry = LayOutChart(OneSeries({1, largest}), kArea, kText);
    EXPECT_EQ(geometry.axis_max, axis_max) << largest;
    EXPECT_EQ(geometry.grid.back().percent, axis_max) << largest;
    // The grid runs from the base line upwards: its first line lies on the plot's bottom, and its
    // last, the axis's end, on the plot's top.
    EXPECT_EQ(geometry.grid.back().y, geometry.plot.top) << largest;
    EXPECT_EQ(geometry.grid.front().y, geometry.plot.bottom) << largest;
  }
}

TEST(BarChartLayout, EachGroupIsLabelledUnderItsBarsWithItsNoteBelow) {
  BarChart chart;
  chart.series = {"A", "B"};
  chart.groups = {{"0 - 5", {10, 30}, "+20.00"}, {"5 - 10", {50, 40}, "-10.00"}, {"10 - 15", {5, 5}, "0.00"}};
  const ChartGeometry geometry = LayOutChart(chart, kArea, kText);
  ASSERT_EQ(geometry.bars.size(), 6u);
  for (std::size_t g = 0; g < chart.groups.size(); ++g) {
    // Bars come group by group and, within a group, in the order of the series: group 1, "5 - 10",
    // has bars 2 and 3. The two bars of a group touch.
    const Box& a = geometry.bars[2 * g].box;
    const Box& b = geometry.bars[2 * g + 1].box;
    EXPECT_EQ(geometry.bars[2 * g].series, 0u);
    EXPECT_EQ(geometry.bars[2 * g + 1].series, 1u);
    EXPECT_EQ(a.right, b.left) << g;
    const PlacedText* label = FindText(geometry, chart.groups[g].label);
    const PlacedText* note = FindText(geometry, chart.groups[g].note);
    ASSERT_TRUE(label && note) << g;
    EXPECT_EQ(label->align, TextAlign::kCenter);
    // Centred under its own bars, below the base line, the note under the label.
    EXPECT_LE(label->box.left, a.left) << g;
    EXPECT_GE(label->box.right, b.right) << g;
    EXPECT_GE(label->box.top, geometry.plot.bottom) << g;
    EXPECT_GE(note->box.top, label->box.bottom) << g;
    EXPECT_TRUE(Inside(note->box, kArea)) << g;
  }
}

TEST(BarChartLayout, ALegendOnlyForSeveralSeriesAndValuesOnlyForOne) {
  const ChartGeometry one = LayOutChart(OneSeries({12.5, 40}), kArea, kText);
  EXPECT_TRUE(one.swatches.empty());
  const PlacedText* value = FindText(one, "12.50");
  ASSERT_TRUE(value);
  EXPECT_LE(value->box.bottom, one.bars[0].box.top);

  BarChart two;
  two.series = {"A", "B"};
  two.groups = {{"0 - 5", {12.5, 40}, ""}};
  const ChartGeometry both = LayOutChart(two, kArea, kText);
  ASSERT_EQ(both.swatches.size(), 2u);
  EXPECT_LT(both.swatches[0].right, both.swatches[1].left);
  EXPECT_LE(both.swatches[0].bottom, both.plot.top);
  // The chart of one series above writes 12.5 as "12.50"; a null from FindText means that no such
  // text was placed here.
  EXPECT_FALSE(FindText(both, "12.50"));
  EXPECT_TRUE(FindText(both, "A") && FindText(both, "B"));
}

TEST(BarChartLayout, TitlesAboveAndTheFootnoteBelowEverything) {
  BarChart chart = OneSeries({30, 60});
  chart.title_lines = {"first", "second"};
  chart.footnote = "Ranges not compared";
  const ChartGeometry geometry = LayOutChart(chart, kArea, kText);
  const PlacedText* first = FindText(geometry, "first");
  const PlacedText* second = FindText(geometry, "second");
  const PlacedText* footnote = FindText(geometry, "Ranges not compared");
  ASSERT_TRUE(first && second && footnote);
  EXPECT_LE(first->box.bottom, second->box.top);
  EXPECT_LE(second->box.bottom, geometry.plot.top);
  // Taken by reference because footnote points into geometry.texts: a copy would have another
  // address, and the footnote would then be compared with itself.
  for (const PlacedText& text : geometry.texts) {
    if (&text != footnote) {
      EXPECT_LE(text.box.bottom, footnote->box.top) << text.text;
    }
  }
  EXPECT_LE(footnote->box.bottom, kArea.bottom);
}

TEST(BarChartLayout, AnAreaTooSmallGivesNoInvertedBoxes) {
  // Thirteen bars cannot each have a pixel in a width of 12, and text of size 13 does not fit a
  // height of 9. A bar may shrink to nothing here but not to a negative size, while the plot keeps
  // at least one pixel each way.
  BarChart chart = OneSeries(std::vector<double>(13, 7.5));
  chart.footnote = "note";
  for (const Box& area : {Box{0, 0, 0, 0}, Box{0, 0, 12, 9}, Box{5, 5, 40, 30}}) {
    const ChartGeometry geometry = LayOutChart(chart, area, kText);
    EXPECT_GT(geometry.plot.Width(), 0);
    EXPECT_GT(geometry.plot.Height(), 0);
    for (const PlacedBar& bar : geometry.bars) {
      EXPECT_GE(bar.box.Width(), 0);
      EXPECT_GE(bar.box.Height(), 0);
    }
  }
}

}  // namespace
}  // namespace vantrel::results_app
