#pragma once
// A bar chart of percentages and where its parts go in a given area, computed without the system
// so that the places can be checked directly: bars in groups (one group per frame-rate range, one
// bar per run), the range's label under each group, a note under the label, titles above and a
// legend when there is more than one run.
#include <cstddef>
#include <string>
#include <vector>

namespace vantrel::results_app {

struct BarGroup {
  std::string label;           // "10 - 15"
  std::vector<double> values;  // one per series, percent from 0 to 100
  std::string note;            // shown under the label; may be empty
};

struct BarChart {
  std::vector<std::string> title_lines;
  std::vector<std::string> series;  // the legend's names; a single series has no legend
  std::vector<BarGroup> groups;
  std::string footnote;  // a line under everything; may be empty
};

struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const Box&, const Box&) = default;
};

struct PlacedBar {
  Box box;
  std::size_t group = 0;
  std::size_t series = 0;
};

enum class TextAlign { kLeft, kCenter, kRight };

struct PlacedText {
  Box box;
  std::string text;
  TextAlign align = TextAlign::kLeft;
  bool wraps = false;  // breaks into lines at its box's width; one line otherwise
};

struct GridLine {
  int y = 0;
  int percent = 0;
};

struct ChartGeometry {
  Box plot;                       // the area the bars stand in; its bottom is 0 %
  int axis_max = 10;              // the percentage at the plot's top
  std::vector<GridLine> grid;     // from 0 % up to axis_max
  std::vector<PlacedBar> bars;    // group by group, series by series
  std::vector<PlacedText> texts;  // titles, legend names, axis numbers, labels, values, notes
  std::vector<Box> swatches;      // the legend's colour squares, one per series
};

// What every chart of the results window starts from: its margins in `area` for text
// `text_height` pixels high, its title lines placed from the top, and what room is left.
struct ChartFrame {
  int line = 1;  // a line of text's height
  int margin = 2;
  int left = 0, right = 1;  // inside the margins
  int top = 0;              // under the titles
  int bottom = 0;           // above the bottom margin
  // The plot between `plot_top` and `plot_bottom`, right of a column of axis numbers; never
  // inverted, however small the area.
  Box Plot(int plot_top, int plot_bottom) const;
};
ChartFrame PlaceTitles(const std::vector<std::string>& title_lines, const Box& area, int text_height,
                       std::vector<PlacedText>& texts);

// Places `chart` in `area` for text `text_height` pixels high. Bar heights are proportional to the
// values, all from the same base line; a single series shows each value above its bar.
ChartGeometry LayOutChart(const BarChart& chart, const Box& area, int text_height);

}  // namespace vantrel::results_app
