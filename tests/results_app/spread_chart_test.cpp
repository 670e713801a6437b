// Where a series' chart puts its points, mean and band, and what the charts of one series and of two
// compared series hold, without a window.
#include "results_app/spread_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "results_app/series_charts.h"
#include "tests/results_app/placed_text.h"
#include "text/decimal.h"

namespace vantrel::results_app {
namespace {

constexpr int kText = 13;
// The area starts at 0, 0 and y grows downwards, so a higher frame rate has a smaller y throughout
// these tests.
const Box kArea{0, 0, 700, 300};

// The mean and deviation are passed in rather than worked out from the averages, so a case can
// pair points with a band they would not produce, such as 50 and 52 with a deviation of 9. An
// empty optional stands for a series without a deviation.
SpreadSeries Spread(std::vector<double> averages, double mean, std::optional<double> sd) {
  return {"", std::move(averages), mean, sd, "label"};
}

SpreadChart OneSeries(SpreadSeries series) {
  SpreadChart chart;
  chart.title_lines = {"title"};
  chart.series = {std::move(series)};
  chart.words = {"Run it again."};
  return chart;
}

// The edges count as inside: a point at the lowest or highest value of the axis lies exactly on
// the plot's border.
bool Inside(int x, int y, const Box& box) { return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom; }

// The frame rate at a height of the plot, as its axis reads.
double FpsAt(const SpreadGeometry& geometry, int y) {
  // The inverse of the placing, linear from axis_low at the plot's bottom to axis_high at its top.
  // On a plot 200 pixels high with an axis from 30 to 50, a point 50 pixels above the bottom reads
  // 30 + 50 * 20 / 200 = 35.
  return geometry.axis_low +
         (geometry.plot.bottom - y) * (geometry.axis_high - geometry.axis_low) / geometry.plot.Height();
}

TEST(SpreadChartLayout, OnePointPerRunInRunOrderAtItsFrameRate) {
  // 41.1, 35.6 and 38.4: mean 38.37, sample SD 2.75.
  const SpreadGeometry geometry = LayOutSpreadChart(OneSeries(Spread({41.1, 35.6, 38.4}, 38.37, 2.75)), kArea, kText);
  ASSERT_EQ(geometry.points.size(), 3u);
  // One frame rate in the plot's height is worth this many pixels; a point is placed within one.
  const double fps_per_pixel = (geometry.axis_high - geometry.axis_low) / geometry.plot.Height();
  const std::vector<double> averages = {41.1, 35.6, 38.4};
  // Run order has to show from left to right even though the frame rates go down and up again, so
  // x must rise strictly from one point to the next.
  for (std::size_t r = 0; r < 3; ++r) {
    const PlacedPoint& point = geometry.points[r];
    EXPECT_EQ(point.run, r);
    EXPECT_EQ(point.series, 0u);
    EXPECT_TRUE(Inside(point.x, point.y, geometry.plot)) << r;
    EXPECT_NEAR(FpsAt(geometry, point.y), averages[r], fps_per_pixel) << r;
    if (r > 0) {
      EXPECT_GT(point.x, geometry.points[r - 1].x) << r;
    }
  }
  ASSERT_EQ(geometry.spreads.size(), 1u);
  const PlacedSpread& spread = geometry.spreads[0];
  // The band reaches from 35.62 to 41.12, so the run at 35.6 lies just below it. Heights are whole
  // pixels, which is why the readings are compared within one pixel's worth of FPS.
  EXPECT_NEAR(FpsAt(geometry, spread.mean_y), 38.37, fps_per_pixel);
  EXPECT_NEAR(FpsAt(geometry, spread.band_top), 38.37 + 2.75, fps_per_pixel);
  EXPECT_NEAR(FpsAt(geometry, spread.band_bottom), 38.37 - 2.75, fps_per_pixel);
  // The band and the mean line run under every point, inside the plot.
  EXPECT_LT(spread.band_top, spread.mean_y);
  EXPECT_GT(spread.band_bottom, spread.mean_y);
  EXPECT_GE(spread.band_top, geometry.plot.top);
  EXPECT_LE(spread.band_bottom, geometry.plot.bottom);
  // Strictly wider than the points, so that the first and last dots do not sit on the ends of the
  // band.
  EXPECT_LT(spread.left, geometry.points.front().x);
  EXPECT_GT(spread.right, geometry.points.back().x);
  EXPECT_GE(spread.left, geometry.plot.left);
  EXPECT_LE(spread.right, geometry.plot.right);
}

TEST(SpreadChartLayout, TheAxisSpansEveryPointAndBandInRoundSteps) {
  struct Case {
    const char* name;
    SpreadSeries series;
  };
  const Case cases[] = {
      {"a spread of 2.75 FPS", Spread({41.1, 35.6, 38.4}, 38.37, 2.75)},
      {"a band wider than the points", Spread({50, 52}, 51, 9)},
      {"frame rates in the hundreds", Spread({240.5, 251.25, 262}, 251.25, 10.75)},
      {"a band that would reach below 0 FPS", Spread({0.5, 3, 9}, 4.17, 4.4)},
  };
  for (const Case& c : cases) {
    const SpreadGeometry geometry = LayOutSpreadChart(OneSeries(c.series), kArea, kText);
    const double band_low = c.series.mean - *c.series.band, band_high = c.series.mean + *c.series.band;
    EXPECT_LE(geometry.axis_low, std::max(band_low, 0.0)) << c.name;
    EXPECT_GE(geometry.axis_high, band_high) << c.name;
    EXPECT_GE(geometry.axis_low, 0) << c.name;
    ASSERT_GE(geometry.grid.size(), 3u) << c.name;
    EXPECT_LE(geometry.grid.size(), 13u) << c.name;
    EXPECT_EQ(geometry.grid.front().y, geometry.plot.bottom) << c.name;
    EXPECT_EQ(geometry.grid.back().y, geometry.plot.top) << c.name;
    const double step = geometry.grid[1].fps - geometry.grid[0].fps;
    for (std::size_t i = 1; i < geometry.grid.size(); ++i) {
      EXPECT_NEAR(geometry.grid[i].fps - geometry.grid[i - 1].fps, step, 1e-9) << c.name;
      EXPECT_LT(geometry.grid[i].y, geometry.grid[i - 1].y) << c.name;
    }
    // A round step: 1, 2 or 5 times a power of ten.
    const double fraction = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    EXPECT_TRUE(std::fabs(fraction - 1) < 1e-6 || std::fabs(fraction - 2) < 1e-6 || std::fabs(fraction - 5) < 1e-6)
        << c.name << ": " << step;
    for (const PlacedPoint& point : geometry.points) EXPECT_TRUE(Inside(point.x, point.y, geometry.plot)) << c.name;
  }
}

// A series of one run has no standard deviation, one of equal runs a deviation of 0: both still get
// an axis of some span, with the points on the mean line in the plot's middle.
TEST(SpreadChartLayout, SeriesWithoutSpreadOrBeyondReasonDrawSensibly) {
  constexpr double kHuge = 1e300;
  // From -kLargest to kLargest the difference overflows to infinity, while the 2e300 between
  // -kHuge and kHuge is still finite. The two cases therefore test different limits.
  constexpr double kLargest = std::numeric_limits<double>::max();
  const double kInfinite = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    SpreadSeries series;
    bool on_the_mean;    // the points stand on the mean line
    bool in_the_middle;  // and that line on neither edge of the plot
  };
  // Near 1e17 neighbouring doubles are 16 apart, so adding 1 FPS changes nothing and an axis
  // widened that way would have no span. At the largest double there is no room above the runs at
  // all, so those cases do not ask for the middle of the plot.
  const Case cases[] = {
      {"one run", Spread({28.75}, 28.75, std::nullopt), true, true},
      {"three equal runs", Spread({40, 40, 40}, 40, 0.0), true, true},
      // The axis starts at 0 FPS: a run that measured nothing lies on it.
      {"one run at 0 FPS", Spread({0}, 0, std::nullopt), true, false},
      {"runs at 0 FPS", Spread({0, 0}, 0, 0.0), true, false},
      {"frame rates beyond any game's", Spread({kHuge, -kHuge}, 0, kHuge), false, false},
      {"a span beyond the arithmetic", Spread({kLargest, -kLargest}, 0, kLargest), false, false},
      {"equal runs too large for a span of 1 FPS", Spread({1e17, 1e17}, 1e17, 0.0), true, false},
      {"a spread beyond the arithmetic", Spread({10, 20}, 15, kInfinite), false, false},
      {"10,000 FPS, the most a chart is read with", Spread({10000, 9999.5}, 9999.75, 0.35), false, false},
      {"runs of 1e308 FPS", Spread({1e308, 1e308}, 1e308, 0.0), true, false},
      {"the largest doubles", Spread({kLargest, kLargest}, kLargest, 0.0), true, false},
      {"0 and 1e308 FPS", Spread({0, 1e308}, 5e307, 7e307), false, false},
      {"no runs at all", Spread({}, 0, std::nullopt), false, false},
  };
  for (const Case& c : cases) {
    const SpreadGeometry geometry = LayOutSpreadChart(OneSeries(c.series), kArea, kText);
    EXPECT_GT(geometry.axis_high, geometry.axis_low) << c.name;
    // With runs at both kLargest and -kLargest, an axis that holds them and stays finite must end
    // exactly on those two values.
    EXPECT_TRUE(std::isfinite(geometry.axis_low) && std::isfinite(geometry.axis_high)) << c.name;
    EXPECT_GE(geometry.grid.size(), 2u) << c.name;
    ASSERT_EQ(geometry.points.size(), c.series.averages.size()) << c.name;
    // The axis holds its dots: each stands within a pixel of where the axis reads its frame rate,
    // and no axis number is written out to hundreds of digits.
    for (std::size_t r = 0; r < c.series.averages.size(); ++r) {
      const double fps = c.series.averages[r];
      EXPECT_LE(geometry.axis_low, fps) << c.name;
      EXPECT_GE(geometry.axis_high, fps) << c.name;
      // Both differences are taken between halves, because high - low overflows for the widest
      // axis. Halving top and bottom leaves the ratio as it is: at kLargest on an axis from
      // -kLargest to kLargest it is 1.
      const double share = (fps / 2 - geometry.axis_low / 2) / (geometry.axis_high / 2 - geometry.axis_low / 2);
      EXPECT_NEAR(geometry.plot.bottom - geometry.points[r].y, share * geometry.plot.Height(), 1.0) << c.name;
    }
    for (const FpsGridLine& grid_line : geometry.grid) {
      // The number belonging to a grid line is found by its place, as the text left of the plot
      // whose middle is within a pixel of the line. Written out in full, 1e308 would take over 300
      // characters.
      const auto text = std::find_if(geometry.texts.begin(), geometry.texts.end(), [&](const PlacedText& t) {
        return std::abs((t.box.top + t.box.bottom) / 2 - grid_line.y) <= 1 && t.box.right <= geometry.plot.left;
      });
      ASSERT_NE(text, geometry.texts.end()) << c.name;
      EXPECT_LE(text->text.size(), 24u) << c.name << ": " << text->text;
    }
    for (const PlacedPoint& point : geometry.points) EXPECT_TRUE(Inside(point.x, point.y, geometry.plot)) << c.name;
    // These hold for an infinite deviation too: the band has to be cut at the plot's edges rather
    // than turned into a pixel position beyond them.
    for (const PlacedSpread& spread : geometry.spreads) {
      EXPECT_LE(spread.band_top, spread.mean_y) << c.name;
      EXPECT_GE(spread.band_bottom, spread.mean_y) << c.name;
      EXPECT_TRUE(Inside(spread.left, spread.band_top, geometry.plot)) << c.name;
      EXPECT_TRUE(Inside(spread.right, spread.band_bottom, geometry.plot)) << c.name;
    }
    if (!c.on_the_mean) continue;
    ASSERT_EQ(geometry.spreads.size(), 1u) << c.name;
    const PlacedSpread& spread = geometry.spreads[0];
    // No deviation and a deviation of 0 must look the same: the band shrinks to the height of the
    // mean line.
    EXPECT_EQ(spread.band_top, spread.mean_y) << c.name;
    EXPECT_EQ(spread.band_bottom, spread.mean_y) << c.name;
    for (const PlacedPoint& point : geometry.points) EXPECT_EQ(point.y, spread.mean_y) << c.name;
    // Zero FPS stands on the bottom edge, and the enormous equal runs may land on an edge as well,
    // so the check for the middle is left to ordinary frame rates.
    if (!c.in_the_middle) continue;
    EXPECT_GT(spread.mean_y, geometry.plot.top) << c.name;
    EXPECT_LT(spread.mean_y, geometry.plot.bottom) << c.name;
  }
}

TEST(SpreadChartLayout, TwoSeriesStandSideBySideEachInItsPart) {
  SpreadChart chart;
  // The values are the legend, the averages, the mean, the deviation and the label. The series
  // differ in length so that a mix-up of their runs shows in the point list.
  chart.series = {{"A: DM-Deck, 1024x768", {41.1, 35.6, 38.4}, 38.37, 2.75, "A: 3 runs"},
                  {"B: DM-Deck, 800x600", {48, 47.5}, 47.75, 0.35, "B: 2 runs"}};
  chart.words = {"B - A: +9.38 FPS (+24.45 %)", "B ran faster than A."};
  const SpreadGeometry geometry = LayOutSpreadChart(chart, kArea, kText);
  ASSERT_EQ(geometry.points.size(), 5u);
  ASSERT_EQ(geometry.spreads.size(), 2u);
  const PlacedSpread& a = geometry.spreads[0];
  const PlacedSpread& b = geometry.spreads[1];
  EXPECT_LT(a.right, b.left);
  for (const PlacedPoint& point : geometry.points) {
    const PlacedSpread& own = point.series == 0 ? a : b;
    EXPECT_GT(point.x, own.left);
    EXPECT_LT(point.x, own.right);
  }
  // Points form one flat list, A's three and then B's two. Index 3 is therefore B's first run, and
  // its run number starts again from 0.
  EXPECT_EQ(geometry.points[3].series, 1u);
  EXPECT_EQ(geometry.points[3].run, 0u);
  EXPECT_LT(b.mean_y, a.mean_y);  // B's higher frame rate stands higher

  // A legend line each above the plot, with its colour; each label under its own part.
  ASSERT_EQ(geometry.swatches.size(), 2u);
  EXPECT_LE(geometry.swatches[0].bottom, geometry.swatches[1].top);
  EXPECT_LE(geometry.swatches[1].bottom, geometry.plot.top);
  for (std::size_t s = 0; s < 2; ++s) {
    const PlacedText* legend = FindText(geometry, chart.series[s].legend);
    const PlacedText* label = FindText(geometry, chart.series[s].label);
    ASSERT_TRUE(legend && label) << s;
    // The text box starts two pixels above its swatch, which ties each legend line to its own
    // colour.
    EXPECT_EQ(legend->box.top, geometry.swatches[s].top - 2) << s;
    EXPECT_GE(label->box.top, geometry.plot.bottom) << s;
    EXPECT_LE(label->box.left, geometry.spreads[s].left) << s;
    EXPECT_GE(label->box.right, geometry.spreads[s].right) << s;
  }
  const PlacedText* difference = FindText(geometry, chart.words[0]);
  const PlacedText* verdict = FindText(geometry, chart.words[1]);
  ASSERT_TRUE(difference && verdict);
  // From top to bottom come the labels, the difference and the verdict, none overlapping the next,
  // with the last ending inside the area. The loop has already shown that A's label exists, so its
  // box can be read directly.
  EXPECT_GE(difference->box.top, FindText(geometry, "A: 3 runs")->box.bottom);
  EXPECT_LE(difference->box.bottom, verdict->box.top);
  EXPECT_LE(verdict->box.bottom, kArea.bottom);
}

TEST(SpreadChartLayout, ALongLineOfWordsWrapsAndPointsShowTheirValuesWhereThereIsRoom) {
  SpreadChart chart = OneSeries(Spread({41.1, 35.6, 38.4}, 38.37, 2.75));
  chart.words = {std::string(150, 'x'), "short"};
  const SpreadGeometry geometry = LayOutSpreadChart(chart, kArea, kText);
  const PlacedText* long_line = FindText(geometry, chart.words[0]);
  const PlacedText* short_line = FindText(geometry, "short");
  ASSERT_TRUE(long_line && short_line);
  EXPECT_TRUE(long_line->wraps);
  EXPECT_EQ(long_line->box.Height(), 2 * kText);
  EXPECT_FALSE(short_line->wraps);
  EXPECT_EQ(short_line->box.Height(), kText);
  EXPECT_LE(long_line->box.bottom, short_line->box.top);

  // Three points have room for their values beside them, inside the view.
  for (const std::string value : {"41.10", "35.60", "38.40"}) {
    const PlacedText* text = FindText(geometry, value);
    ASSERT_TRUE(text) << value;
    EXPECT_GE(text->box.top, kArea.top) << value;
  }
}

// The value texts a layout placed: those that read as a frame rate, in the plot.
std::vector<const PlacedText*> Values(const SpreadGeometry& geometry) {
  std::vector<const PlacedText*> values;
  for (const PlacedText& text : geometry.texts) {
    if (text.text.find('.') != std::string::npos && text.box.top >= geometry.plot.top &&
        text.box.bottom <= geometry.plot.bottom && text.box.left >= geometry.plot.left)
      values.push_back(&text);
  }
  return values;
}

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Where points crowd, each value that is shown is clear of every other value and of every point but
// its own; on both sides of a comparison alike.
TEST(SpreadChartLayout, ValuesStandWhereTheyFitClearOfOneAnotherOnBothSides) {
  const struct {
    const char* name;
    std::vector<SpreadSeries> series;
    std::size_t shown_least, shown_most;  // values per series
  } cases[] = {
      {"forty equal runs", {Spread(std::vector<double>(40, 41.1), 41.1, 0.0)}, 8, 30},
      {"two series, B with many more runs",
       {Spread({41.1, 35.6, 38.4}, 38.37, 2.75),
        Spread({30.5, 31.5, 30.75, 31.25, 30.5, 31, 30.25, 31.5, 30.75, 31, 31.25, 30.5}, 30.9, 0.4)},
       3,
       12},
  };
  for (const auto& c : cases) {
    SpreadChart chart;
    chart.series = c.series;
    const SpreadGeometry geometry = LayOutSpreadChart(chart, kArea, kText);
    const std::vector<const PlacedText*> values = Values(geometry);
    std::vector<std::size_t> shown(c.series.size());
    for (std::size_t v = 0; v < values.size(); ++v) {
      for (std::size_t w = v + 1; w < values.size(); ++w)
        EXPECT_FALSE(Overlap(values[v]->box, values[w]->box)) << c.name << ": " << v << ", " << w;
      std::size_t clear_of = 0;
      const PlacedPoint* own = nullptr;
      for (const PlacedPoint& point : geometry.points) {
        const int r = geometry.point_radius;
        if (!Overlap(values[v]->box, {point.x - r, point.y - r, point.x + r + 1, point.y + r + 1})) {
          ++clear_of;
        }
        const bool just_above_or_under =
            values[v]->box.bottom == point.y - r - 1 || values[v]->box.top == point.y + r + 1;
        if ((values[v]->box.left + values[v]->box.right) / 2 == point.x && just_above_or_under) own = &point;
      }
      EXPECT_EQ(clear_of, geometry.points.size()) << c.name << ": " << values[v]->text;
      ASSERT_TRUE(own) << c.name << ": " << values[v]->text;
      EXPECT_EQ(values[v]->text, text::DecimalText(c.series[own->series].averages[own->run])) << c.name;
      ++shown[own->series];
    }
    for (std::size_t s = 0; s < c.series.size(); ++s) {
      EXPECT_GE(shown[s], std::min(c.shown_least, c.series[s].averages.size())) << c.name << ", series " << s;
      EXPECT_LE(shown[s], c.shown_most) << c.name << ", series " << s;
    }
  }
}

// A series' runs carry their numbers under the plot, over their ticks, and their days under the
// numbers when they span days; the figures' label stays under all of it.
TEST(SpreadChartLayout, RunsAreNumberedAlongTheAxisWithTheirDays) {
  const struct {
    const char* name;
    std::size_t runs;
    int days;  // the runs spread over
    std::vector<std::string> numbers, dates;
  } cases[] = {
      {"three runs in a day", 3, 1, {"1", "2", "3"}, {}},
      {"nineteen runs over three days", 19, 3, {"1", "2", "3", "19"}, {"14 Dec", "15 Dec", "16 Dec"}},
      {"two hundred runs in a day", 200, 1, {"1", "200"}, {}},
  };
  for (const auto& c : cases) {
    SpreadSeries series = Spread(std::vector<double>(c.runs, 40), 40, 0.0);
    for (std::size_t r = 0; r < c.runs; ++r) {
      series.times.push_back({2026, 12, 14 + static_cast<int>(r * c.days / c.runs), 20, static_cast<int>(r % 60), 0});
    }
    const SpreadGeometry geometry = LayOutSpreadChart(OneSeries(series), kArea, kText);
    ASSERT_FALSE(geometry.ticks.empty()) << c.name;
    EXPECT_LE(geometry.ticks.size(), c.runs) << c.name;
    for (const Box& tick : geometry.ticks) EXPECT_EQ(tick.top, geometry.plot.bottom) << c.name;
    const PlacedText* label = FindText(geometry, "label");
    ASSERT_TRUE(label) << c.name;
    int numbers_bottom = 0;
    for (const std::string& number : c.numbers) {
      const PlacedText* text = FindText(geometry, number);
      ASSERT_TRUE(text) << c.name << ": " << number;
      EXPECT_GE(text->box.top, geometry.plot.bottom) << c.name;
      numbers_bottom = text->box.bottom;
      // Over its run's point and tick.
      const PlacedPoint& point = geometry.points[std::stoul(number) - 1];
      EXPECT_EQ((text->box.left + text->box.right) / 2, point.x) << c.name << ": " << number;
      EXPECT_TRUE(
          std::any_of(geometry.ticks.begin(), geometry.ticks.end(), [&](const Box& t) { return t.left == point.x; }))
          << c.name << ": " << number;
    }
    for (const std::string& date : c.dates) {
      const PlacedText* text = FindText(geometry, date);
      ASSERT_TRUE(text) << c.name << ": " << date;
      EXPECT_GE(text->box.top, numbers_bottom) << c.name;
      EXPECT_LE(text->box.bottom, label->box.top) << c.name;
    }
    EXPECT_LE(numbers_bottom, label->box.top) << c.name;
  }
}

TEST(SpreadChartLayout, AnAreaTooSmallGivesNoInvertedPlot) {
  const SpreadChart chart = OneSeries(Spread({41.1, 35.6, 38.4}, 38.37, 2.75));
  // An empty area, one lower than a single line of text, and a small one that does not start at 0,
  // 0. The plot must keep a positive size even where it cannot fit the area, since heights are
  // turned into frame rates by dividing by it.
  for (const Box& area : {Box{0, 0, 0, 0}, Box{0, 0, 12, 9}, Box{5, 5, 40, 30}}) {
    const SpreadGeometry geometry = LayOutSpreadChart(chart, area, kText);
    EXPECT_GT(geometry.plot.Width(), 0);
    EXPECT_GT(geometry.plot.Height(), 0);
    for (const PlacedPoint& point : geometry.points) EXPECT_TRUE(Inside(point.x, point.y, geometry.plot));
  }
}

// --- what the series list's charts hold ---------------------------------------------------------

results::BenchmarkRun Run(double average) {
  // The average is enough here: the points, means and deviations expected below are all worked out
  // from it.
  results::BenchmarkRun run;
  run.average_fps = average;
  return run;
}

// Builds a series from places in the list of runs. The places are kept in the series, so a chart
// made from it must be given that same list. Texture detail is the one setting a caller can vary.
results::Series SeriesOf(const std::vector<results::BenchmarkRun>& runs, std::vector<std::size_t> places,
                         const char* texture) {
  results::Series series;
  series.settings.map = "DM-Deck";
  series.settings.mode = "bot match";
  series.settings.resolution = "1024x768";
  series.settings.texture_detail = texture;
  series.settings.level_detail = "3";
  series.settings.bots = "6";
  series.settings.seconds = "60";
  std::vector<const results::BenchmarkRun*> members;
  for (std::size_t at : places) members.push_back(&runs[at]);
  // Moved only after the loop above has read the places; before it, the statistics would be taken
  // over no runs.
  series.runs = std::move(places);
  series.stats = results::SeriesStatsOf(members);
  return series;
}

// The even places hold 40, 41 and 42, the odd ones 46, 44 and 45: means of 41 and 45, each with a
// deviation of 1. Interleaving them makes a chart that ignores the places and takes neighbouring
// runs fail.
const std::vector<results::BenchmarkRun> kRuns = {Run(40), Run(46), Run(41), Run(44), Run(42), Run(45)};

TEST(SeriesCharts, OneSeriesShowsEveryRunsAverageItsFiguresAndTheAdvice) {
  const SpreadChart chart = SeriesChart(SeriesOf(kRuns, {0, 2, 4}, "5"), kRuns);
  ASSERT_EQ(chart.series.size(), 1u);
  EXPECT_EQ(chart.series[0].averages, (std::vector<double>{40, 41, 42}));
  EXPECT_EQ(chart.series[0].mean, 41);
  EXPECT_EQ(chart.series[0].band, 1.0);
  EXPECT_EQ(chart.series[0].label, "3 runs, mean 41.00 FPS, SD 1.00 FPS (2.44 % of the mean)");
  EXPECT_TRUE(chart.series[0].legend.empty());
  EXPECT_EQ(chart.title_lines.front(), "DM-Deck, bot match, 1024x768, texture 5, level detail 3, 6 bots, 60 s");
  EXPECT_EQ(chart.words, std::vector<std::string>{"Settled: the spread is 2.44 % of the mean."});

  const SpreadChart one = SeriesChart(SeriesOf(kRuns, {5}, "5"), kRuns);
  EXPECT_EQ(one.series[0].label, "1 run, mean 45.00 FPS");
  EXPECT_EQ(one.words, std::vector<std::string>{"Run it again: 1 run so far, 3 are needed to judge the spread."});
}

TEST(SeriesCharts, TwoSeriesComparedSayTheDifferenceItsIntervalAndTheVerdict) {
  const results::Series a = SeriesOf(kRuns, {0, 2, 4}, "5");
  const results::Series b = SeriesOf(kRuns, {1, 3, 5}, "3");
  const SpreadChart chart = SeriesComparisonChart(a, b, kRuns);
  ASSERT_EQ(chart.series.size(), 2u);
  EXPECT_EQ(chart.series[1].averages, (std::vector<double>{46, 44, 45}));
  EXPECT_EQ(chart.series[0].legend, "A: DM-Deck, bot match, texture 5");
  EXPECT_EQ(chart.series[1].legend, "B: DM-Deck, bot match, texture 3");
  EXPECT_EQ(chart.series[1].label, "B: 3 runs, mean 45.00 FPS, SD 1.00 FPS (2.22 % of the mean)");
  ASSERT_EQ(chart.words.size(), 3u);
  // The two series differ in the texture detail alone: the chart names it as the report does.
  EXPECT_EQ(chart.words[0], "B - A, texture detail 3 against 5: +4.00 FPS");
  EXPECT_EQ(chart.words[1], "B ran 9.8 % faster than A (95 % interval: 4.1 % to 15.7 % faster).");
  EXPECT_EQ(chart.words[2], "Verdict: faster, by more than the 2 % margin.");
  // The margin chosen is the one the chart's verdict names.
  EXPECT_EQ(SeriesComparisonChart(a, b, kRuns, 6).words[2], "Verdict: faster, perhaps by less than the 6 % margin.");

  // Each mean with its 95 % interval: t(0.975, 2) * SD 1 / sqrt(3); the difference's interval, in %.
  EXPECT_NEAR(*chart.series[0].band, 4.302653 / std::sqrt(3.0), 1e-5);
  ASSERT_TRUE(chart.difference);
  EXPECT_NEAR(chart.difference->low, 4.1, 0.05);
  EXPECT_NEAR(chart.difference->high, 15.7, 0.05);
  EXPECT_EQ(chart.difference->margin, 2);

  const SpreadChart too_few = SeriesComparisonChart(a, SeriesOf(kRuns, {5}, "3"), kRuns);
  EXPECT_EQ(too_few.words[2], "Verdict: can't tell yet: each series needs at least 2 runs.");
  EXPECT_FALSE(too_few.difference);
}

// The difference's strip under the plot's labels: the margin's band about 0, the interval's ends
// and its estimate in their order, on the scale; the margin's numbers only where they stand clear.
TEST(SpreadChartLayout, TheDifferenceAgainstTheMargin) {
  const struct {
    const char* name;
    DifferenceStrip strip;
    bool margin_numbers;
  } cases[] = {
      {"an interval across 0", {1.5, -1.2, 4.3, 2, "caption"}, true},
      {"wholly below", {-6, -9, -3, 2, "caption"}, true},
      {"a margin lost on a wide scale", {10, -30, 50, 0.5, "caption"}, false},
      {"an interval inside the margin", {0.1, -0.4, 0.6, 10, "caption"}, true},
  };
  for (const auto& c : cases) {
    SpreadChart chart = OneSeries(Spread({40, 41}, 40.5, 0.7));
    chart.difference = c.strip;
    const SpreadGeometry geometry = LayOutSpreadChart(chart, kArea, kText);
    ASSERT_TRUE(geometry.difference) << c.name;
    const PlacedDifference& d = *geometry.difference;
    EXPECT_EQ(d.scale.left, geometry.plot.left) << c.name;
    EXPECT_EQ(d.scale.right, geometry.plot.right) << c.name;
    EXPECT_GT(d.scale.top, geometry.plot.bottom) << c.name;
    EXPECT_LE(d.band.left, d.zero_x) << c.name;
    EXPECT_GE(d.band.right, d.zero_x) << c.name;
    EXPECT_NEAR(d.zero_x - d.band.left, d.band.right - d.zero_x, 1) << c.name;
    EXPECT_LE(d.low_x, d.estimate_x) << c.name;
    EXPECT_LE(d.estimate_x, d.high_x) << c.name;
    EXPECT_GE(d.low_x, d.scale.left) << c.name;
    EXPECT_LE(d.high_x, d.scale.right) << c.name;
    // Where 0 and the margin's edges stand tells which side the interval is on.
    EXPECT_EQ(d.low_x < d.zero_x, c.strip.low < 0) << c.name;
    EXPECT_EQ(d.high_x > d.band.right, c.strip.high > c.strip.margin) << c.name;
    const auto caption = std::find_if(geometry.texts.begin(), geometry.texts.end(),
                                      [](const PlacedText& t) { return t.text == "caption"; });
    ASSERT_NE(caption, geometry.texts.end()) << c.name;
    EXPECT_LT(caption->box.bottom, d.scale.bottom) << c.name;
    const bool numbered = std::any_of(geometry.texts.begin(), geometry.texts.end(),
                                      [](const PlacedText& t) { return t.text.find(" %") != std::string::npos; });
    EXPECT_EQ(numbered, c.margin_numbers) << c.name;
    // The words stay below the strip.
    EXPECT_GE(geometry.texts.back().box.top, d.scale.bottom) << c.name;
  }
}

// The same settings on two drivers: each legend says its driver, or they would read the same.
TEST(SeriesCharts, TwoMachinesAreToldApartInTheLegends) {
  results::Series a = SeriesOf(kRuns, {0, 2, 4}, "5");
  results::Series b = SeriesOf(kRuns, {1, 3, 5}, "5");
  a.settings.graphics_driver = "31.0.15.2698";
  b.settings.graphics_driver = "31.0.15.3623";
  const SpreadChart chart = SeriesComparisonChart(a, b, kRuns);
  ASSERT_EQ(chart.series.size(), 2u);
  EXPECT_EQ(chart.series[0].legend, "A: DM-Deck, bot match; driver 31.0.15.2698");
  EXPECT_EQ(chart.series[1].legend, "B: DM-Deck, bot match; driver 31.0.15.3623");
  EXPECT_EQ(chart.words[0].rfind("B - A, driver 31.0.15.3623 against 31.0.15.2698: ", 0), 0u) << chart.words[0];
}

}  // namespace
}  // namespace vantrel::results_app
