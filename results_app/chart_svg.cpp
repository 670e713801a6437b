#include "results_app/chart_svg.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "results_app/chart_colors.h"
#include "text/html.h"

namespace vantrel::results_app {
namespace {

constexpr std::string_view kTextColor = "#000000";

// A little under the line's height, as a window's font is.
int FontSize(int text_height) { return text_height * 3 / 4; }

std::string Hex(Rgb rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
  return text;
}

// Letters (UTF-8 sequences) at 0.6 of the font's size each: wider than most sans-serif text.
bool LooksWiderThan(const std::string& text, int width, int text_height) {
  std::size_t letters = 0;
  for (const char c : text) letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return static_cast<double>(letters) * 0.6 * FontSize(text_height) > width;
}

std::vector<std::string> Wrapped(const std::string& text, std::size_t letters) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    if (!line.empty() && line.size() + 1 + word.size() > letters) {
      lines.push_back(line);
      line.clear();
    }
    line += line.empty() ? word : " " + word;
    at = end + 1;
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

class Svg {
 public:
  Svg(const Box& area, int text_height) : text_height_(text_height) {
    const std::string width = std::to_string(area.Width()), height = std::to_string(area.Height());
    // Inline in an HTML page, which needs no namespace (nor any address).
    out_ = "<svg width=\"" + width + "\" height=\"" + height + "\" viewBox=\"" + std::to_string(area.left) + " " +
           std::to_string(area.top) + " " + width + " " + height + "\" font-family=\"sans-serif\" font-size=\"" +
           std::to_string(FontSize(text_height)) + "\" role=\"img\">\r\n<rect x=\"" + std::to_string(area.left) +
           "\" y=\"" + std::to_string(area.top) + "\" width=\"" + width + "\" height=\"" + height +
           "\" fill=\"#ffffff\"/>\r\n";
  }

  void Fill(const Box& box, Rgb color) { Fill(box, Hex(color)); }
  void Fill(const Box& box, std::string_view color) {
    if (box.Width() <= 0 || box.Height() <= 0) return;
    out_ += "<rect x=\"" + std::to_string(box.left) + "\" y=\"" + std::to_string(box.top) + "\" width=\"" +
            std::to_string(box.Width()) + "\" height=\"" + std::to_string(box.Height()) + "\" fill=\"" +
            std::string(color) + "\"/>\r\n";
  }
  void Dot(int x, int y, int radius, Rgb color) {
    out_ += "<circle cx=\"" + std::to_string(x) + "\" cy=\"" + std::to_string(y) + "\" r=\"" + std::to_string(radius) +
            "\" fill=\"" + Hex(color) + "\"/>\r\n";
  }
  void Line(const PlacedSegment& segment) {
    out_ += "<line x1=\"" + std::to_string(segment.x1) + "\" y1=\"" + std::to_string(segment.y1) + "\" x2=\"" +
            std::to_string(segment.x2) + "\" y2=\"" + std::to_string(segment.y2) + "\" stroke=\"" + Hex(segment.color) +
            "\" stroke-width=\"2\"/>\r\n";
  }
  void Text(const PlacedText& text) { out_ += TextSvg(text, text_height_); }
  std::string Finish() { return std::move(out_) + "</svg>"; }

 private:
  int text_height_;
  std::string out_;
};

}  // namespace

// At its box's edge or middle as the window aligns it, centred on its line; a text that wraps is
// broken at the blanks into lines of the box's width, at the layout's guess of half a line's
// height a letter. Where the window cuts a line too long for its box short, the page squeezes it
// into the box, less a gap to its neighbour: the browser's font is not known here, so a line is taken to be too long by
// a wide guess.
std::string TextSvg(const PlacedText& text, int text_height) {
  const char* anchor = text.align == TextAlign::kCenter ? "middle" : text.align == TextAlign::kRight ? "end" : "start";
  const int x = text.align == TextAlign::kCenter  ? (text.box.left + text.box.right) / 2
                : text.align == TextAlign::kRight ? text.box.right
                                                  : text.box.left;
  const int line = std::max(text_height, 1);
  std::vector<std::string> lines{text.text};
  if (text.wraps) lines = Wrapped(text.text, std::max<std::size_t>(2 * text.box.Width() / line, 1));
  const int top = text.wraps ? text.box.top : (text.box.top + text.box.bottom - line) / 2;
  // Half a line short of the box: two squeezed neighbours keep a gap between them.
  const int room = std::max(text.box.Width() - line / 2, 1);
  std::string squeeze;
  if (!text.wraps && LooksWiderThan(text.text, room, text_height)) {
    squeeze = " textLength=\"" + std::to_string(room) + "\" lengthAdjust=\"spacingAndGlyphs\"";
  }
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int y = top + line * static_cast<int>(i) + line / 2;
    out += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" text-anchor=\"" + anchor +
           "\" dominant-baseline=\"central\" fill=\"" + std::string(kTextColor) + "\"" + squeeze + ">" +
           text::HtmlText(lines[i]) + "</text>\r\n";
  }
  return out;
}

std::string BarChartSvg(const BarChart& chart, const Box& area, int text_height) {
  const ChartGeometry geometry = LayOutChart(chart, area, text_height);
  Svg svg(area, text_height);
  // Grid lines in a light grey behind the bars, the base line in the text's colour, as drawn.
  for (const GridLine& line : geometry.grid) {
    const Box box{geometry.plot.left, line.y, geometry.plot.right, line.y + 1};
    if (line.percent == 0) {
      svg.Fill(box, kTextColor);
    } else {
      svg.Fill(box, kGridRgb);
    }
  }
  for (const PlacedBar& bar : geometry.bars) svg.Fill(bar.box, SeriesRgb(bar.series));
  for (std::size_t i = 0; i < geometry.swatches.size(); ++i) svg.Fill(geometry.swatches[i], SeriesRgb(i));
  for (const PlacedText& text : geometry.texts) svg.Text(text);
  return svg.Finish();
}

std::string SpreadChartSvg(const SpreadChart& chart, const Box& area, int text_height) {
  const SpreadGeometry geometry = LayOutSpreadChart(chart, area, text_height);
  Svg svg(area, text_height);
  const Box& plot = geometry.plot;
  for (const FpsGridLine& line : geometry.grid) svg.Fill(Box{plot.left, line.y, plot.right, line.y + 1}, kGridRgb);
  svg.Fill(Box{plot.left, plot.top, plot.left + 1, plot.bottom + 1}, kTextColor);
  for (const PlacedSpread& spread : geometry.spreads) {
    const Rgb color = SeriesRgb(spread.series);
    if (spread.band_bottom > spread.band_top) {
      svg.Fill(Box{spread.left, spread.band_top, spread.right, spread.band_bottom + 1}, BandRgb(spread.series));
      svg.Fill(Box{spread.left, spread.band_top, spread.right, spread.band_top + 1}, color);
      svg.Fill(Box{spread.left, spread.band_bottom, spread.right, spread.band_bottom + 1}, color);
    }
    svg.Fill(Box{spread.left, spread.mean_y - 1, spread.right, spread.mean_y + 1}, color);
  }
  for (const PlacedPoint& point : geometry.points) {
    svg.Dot(point.x, point.y, geometry.point_radius, SeriesRgb(point.series));
  }
  for (const Box& tick : geometry.ticks) svg.Fill(tick, kTextColor);
  if (geometry.difference) {
    for (const FilledBox& filled : DifferenceBoxes(*geometry.difference)) svg.Fill(filled.box, filled.color);
  }
  for (std::size_t i = 0; i < geometry.swatches.size(); ++i) svg.Fill(geometry.swatches[i], SeriesRgb(i));
  for (const PlacedText& text : geometry.texts) svg.Text(text);
  return svg.Finish();
}

std::string PlanChartSvg(const PlanChart& chart, const Box& area, int text_height) {
  const PlanGeometry geometry = LayOutPlanChart(chart, area, text_height);
  Svg svg(area, text_height);
  for (const FilledBox& filled : geometry.boxes) svg.Fill(filled.box, filled.color);
  for (const PlacedSegment& segment : geometry.segments) svg.Line(segment);
  for (const PlacedDot& dot : geometry.dots) svg.Dot(dot.x, dot.y, dot.radius, dot.color);
  for (const PlacedText& text : geometry.texts) svg.Text(text);
  return svg.Finish();
}

}  // namespace vantrel::results_app
