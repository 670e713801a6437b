#pragma once
// A chart of repeated runs and where its parts go in a given area, computed without the system so
// that the places can be checked directly: every run's average FPS as a point, oldest first along
// an axis of run numbers (and days, when the runs span days), each with its value where it fits, the
// mean as a line across the points and a band about it (one standard deviation either side for one
// series, the mean's 95 % interval for two compared). Two series stand side by side, each in its
// own part of the plot and its own colour. A label under each part gives its figures; a strip may
// show the difference's interval against the margin; lines of words under everything say what
// they mean.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "results_app/bar_chart.h"
#include "results_app/chart_colors.h"
#include "text/timestamp.h"

namespace vantrel::results_app {

struct SpreadSeries {
  std::string legend;            // "A: DM-Deck, bot match, ..."; a single series has no legend
  std::vector<double> averages;  // every run's average FPS, oldest first
  double mean = 0;
  std::optional<double> band;          // how far the band reaches either side of the mean; none below two runs
  std::string label;                   // under its part of the plot: "3 runs, mean 41.00 FPS, SD 1.00 FPS"
  std::vector<text::Timestamp> times;  // when each run ran, as `averages`: the run axis's days
};

// B against A in percent: the interval as a line across a scale, the margin as a band about 0.
struct DifferenceStrip {
  double estimate = 0, low = 0, high = 0;  // percent
  double margin = 2;                       // percent, either side of 0
  std::string caption;                     // above the strip, in words
};

struct SpreadChart {
  std::vector<std::string> title_lines;
  std::vector<SpreadSeries> series;
  std::optional<DifferenceStrip> difference;  // between the labels and the words
  std::vector<std::string> words;             // under everything, each line on its own; a long one wraps once
};

struct PlacedPoint {
  int x = 0, y = 0;  // the centre
  std::size_t series = 0;
  std::size_t run = 0;
};

struct PlacedSpread {
  std::size_t series = 0;
  int left = 0, right = 0;  // across the series' points
  int mean_y = 0;
  // One standard deviation above and below the mean, kept inside the plot; both mean_y for a
  // series without spread (one run, or runs all alike).
  int band_top = 0, band_bottom = 0;
};

// The difference's strip, placed: the scale's box, the margin's band, 0, and the interval's line.
struct PlacedDifference {
  Box scale;  // the strip's whole width, the line's height
  Box band;   // from -margin to +margin, the scale's height
  int zero_x = 0;
  int low_x = 0, high_x = 0, estimate_x = 0;
  int y = 0;  // of the interval's line, the scale's middle
};

struct FpsGridLine {
  int y = 0;
  double fps = 0;
};

struct SpreadGeometry {
  Box plot;
  double axis_low = 0, axis_high = 1;  // the frame rates at the plot's bottom and top
  std::vector<FpsGridLine> grid;       // from axis_low up to axis_high
  std::vector<PlacedSpread> spreads;   // one per series
  std::vector<PlacedPoint> points;     // series by series, run by run
  int point_radius = 3;
  std::vector<Box> ticks;         // the marks under the plot of the runs whose numbers are shown
  std::vector<PlacedText> texts;  // titles, legend, axis numbers, run numbers and days, point values, labels, words
  std::vector<Box> swatches;      // the legend's colour squares, one per series
  std::optional<PlacedDifference> difference;
};

// The difference's strip as boxes to fill, back to front: the margin's band, 0, the interval's line
// with its ends, and the estimate; the window and a saved report draw the same.
struct FilledBox {
  Box box;
  Rgb color;
};
std::vector<FilledBox> DifferenceBoxes(const PlacedDifference& difference);

// Places `chart` in `area` for text `text_height` pixels high. The frame-rate axis spans every
// point and band with some room, in round steps; a series without any spread still gets a range.
SpreadGeometry LayOutSpreadChart(const SpreadChart& chart, const Box& area, int text_height);

}  // namespace vantrel::results_app
