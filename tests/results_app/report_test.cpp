// The report a player shares, without a window: its page for each kind of selection, the chart in
// it as SVG at the layout's places, what is escaped and what is never in it, the copied table.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "results/series_columns.h"
#include "results_app/chart_colors.h"
#include "results_app/chart_svg.h"
#include "results_app/report_contents.h"
#include "results_app/report_page.h"
#include "text/html.h"
#include "tests/results_app/report_fixture.h"
#include "text/decimal.h"

namespace vantrel::results_app {
namespace {

using report_fixture::kGamePath;
using report_fixture::kHostileMap;
using report_fixture::Listed;
using report_fixture::Selection;
using report_fixture::Selections;
using report_fixture::SeriesOf;

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

std::string Hex(Rgb rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
  return text;
}

std::string RectOf(const Box& box, Rgb color) {
  return "<rect x=\"" + std::to_string(box.left) + "\" y=\"" + std::to_string(box.top) + "\" width=\"" +
         std::to_string(box.Width()) + "\" height=\"" + std::to_string(box.Height()) + "\" fill=\"" + Hex(color) +
         "\"/>";
}

TEST(ReportHtml, EveryKindIsOnePageOfItsOwnThatShowsHostileTextAsText) {
  const results::ListedRuns listed = Listed(kHostileMap);
  const results::Series a = SeriesOf(listed, {0, 1}), b = SeriesOf(listed, {2, 3});
  for (const Selection& selection : Selections(listed, a, b)) {
    const std::string html = ReportHtml(selection.report, {"0.2.0.45", "2026-12-14 20:15"});
    SCOPED_TRACE(selection.name);
    EXPECT_EQ(html.rfind("<!DOCTYPE html>\r\n<html lang=\"en\"><head><meta charset=\"utf-8\">", 0), 0u);
    EXPECT_TRUE(html.ends_with("</body></html>\r\n"));
    EXPECT_EQ(Count(html, "<svg "), 1u);
    EXPECT_EQ(Count(html, "</svg>"), 1u);
    // Nothing runs, nothing is fetched: no script, no address, no file or font beside it.
    for (const char* never : {"<script", "http", "src=", "url(", "href", "@import", "<img", "<link", "<iframe"}) {
      EXPECT_EQ(html.find(never), std::string::npos) << never;
    }
    // The player's folders stay private.
    EXPECT_EQ(html.find("Player"), std::string::npos);
    EXPECT_EQ(html.find("game path"), std::string::npos);
    // The map's name as letters: escaped, its control character replaced, its umlaut kept.
    EXPECT_NE(html.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;&amp;&quot;M\xC3\xA4p\xEF\xBF\xBD"),
              std::string::npos);
    EXPECT_NE(html.find("Radeon &quot;Fast&quot; &amp; &lt;Co&gt;"), std::string::npos);
    EXPECT_NE(html.find("<td>later field</td><td>its value</td>"), std::string::npos);
    EXPECT_NE(html.find("Made by Vantrel 0.2.0.45 on 2026-12-14 20:15.</p>"), std::string::npos);
    // The heading is not said again as the first words (a run's words begin with its title).
    EXPECT_EQ(html.find("<p>" + text::HtmlText(selection.report.title) + "</p>"), std::string::npos);
    // Every line ends in CRLF.
    EXPECT_EQ(Count(html, "\n"), Count(html, "\r\n"));
  }
}

TEST(ReportContents, WhatEachKindSays) {
  const results::ListedRuns listed = Listed("DM-Deck");
  const results::Series a = SeriesOf(listed, {0, 1}), b = SeriesOf(listed, {2, 3});
  const std::vector<Selection> selections = Selections(listed, a, b);
  struct Expected {
    std::string title, first_sentence, stem;
    std::size_t figure_rows, settings_columns;
  };
  const Expected expected[] = {
      {"DM-Deck, bot match, 2008-01-15 20:20:07: 42.00 FPS average",
       "DM-Deck, bot match, 2008-01-15 20:20:07: 42.00 FPS average", "DM-Deck bot match 2008-01-15 202007", 1, 2},
      // The older run is A, whatever the order of the selection.
      {"Two runs compared: DM-Deck", "A: DM-Deck, bot match, 2008-01-15 20:10:07: 40.00 FPS average",
       "DM-Deck bot match 2008-01-15 204007 compared", 2, 3},
      {"Series: " + results::SeriesTitle(a), results::SeriesTitle(a), "DM-Deck bot match 2008-01-15 202007 series", 1,
       2},
      {"Two series compared: DM-Deck", "A: DM-Deck, bot match, 2 runs, mean 41.00 FPS",
       "DM-Deck bot match 2008-01-15 204007 series compared", 2, 3},
  };
  for (std::size_t i = 0; i < selections.size(); ++i) {
    const Report& report = selections[i].report;
    SCOPED_TRACE(selections[i].name);
    EXPECT_EQ(report.title, expected[i].title);
    ASSERT_FALSE(report.sentences.empty());
    EXPECT_EQ(report.sentences.front(), expected[i].first_sentence);
    EXPECT_EQ(report.file_stem, expected[i].stem);
    EXPECT_EQ(report.figures.rows.size(), expected[i].figure_rows);
    ASSERT_FALSE(report.details.empty());
    EXPECT_EQ(report.details[0].header.size(), expected[i].settings_columns);
    EXPECT_EQ(report.bars.has_value(), i < 2);
    EXPECT_EQ(report.spread.has_value(), i >= 2);
  }
  // Two series: every run of each, in its series' order.
  const ReportTable& each_run = selections[3].report.details.back();
  ASSERT_EQ(each_run.rows.size(), 4u);
  EXPECT_EQ(each_run.rows[2], (std::vector<std::string>{"B", "1", "2008-01-15 20:30:07", "44.00", "2400", "80.00"}));
}

TEST(ReportContents, AModeNobodyKnowsIsLeftOutOfTheFileName) {
  results::ListedRuns listed = Listed("WAR-Torlan");
  listed.runs[0].mode = results::Mode::kUnknown;
  const std::size_t one[] = {0};
  EXPECT_EQ(RunsReport(listed, one).file_stem, "WAR-Torlan 2008-01-15 201007");
}

TEST(ChartSvg, DrawsEveryPartWhereTheWindowsLayoutPutsIt) {
  const results::ListedRuns listed = Listed("DM-Deck");
  const results::Series a = SeriesOf(listed, {0, 1}), b = SeriesOf(listed, {2, 3});
  for (const Selection& selection : Selections(listed, a, b)) {
    SCOPED_TRACE(selection.name);
    const Report& report = selection.report;
    if (report.bars) {
      const std::string svg = BarChartSvg(*report.bars, kReportChartArea, kReportTextHeight);
      const ChartGeometry geometry = LayOutChart(*report.bars, kReportChartArea, kReportTextHeight);
      ASSERT_FALSE(geometry.bars.empty());
      for (const PlacedBar& bar : geometry.bars) {
        EXPECT_NE(svg.find(RectOf(bar.box, SeriesRgb(bar.series))), std::string::npos)
            << bar.group << "/" << bar.series;
      }
      for (std::size_t s = 0; s < geometry.swatches.size(); ++s) {
        EXPECT_NE(svg.find(RectOf(geometry.swatches[s], SeriesRgb(s))), std::string::npos);
      }
      EXPECT_EQ(geometry.swatches.size(), report.bars->series.size() > 1 ? 2u : 0u);
      EXPECT_EQ(Count(svg, "<text "), geometry.texts.size());
    } else {
      const std::string svg = SpreadChartSvg(*report.spread, kReportChartArea, kReportTextHeight);
      const SpreadGeometry geometry = LayOutSpreadChart(*report.spread, kReportChartArea, kReportTextHeight);
      EXPECT_EQ(Count(svg, "<circle "), geometry.points.size());
      for (const PlacedPoint& point : geometry.points) {
        const std::string circle = "<circle cx=\"" + std::to_string(point.x) + "\" cy=\"" + std::to_string(point.y) +
                                   "\" r=\"" + std::to_string(geometry.point_radius) + "\" fill=\"" +
                                   Hex(SeriesRgb(point.series)) + "\"/>";
        EXPECT_NE(svg.find(circle), std::string::npos) << point.series << "/" << point.run;
      }
      ASSERT_EQ(geometry.spreads.size(), report.spread->series.size());
      for (const PlacedSpread& spread : geometry.spreads) {
        const Rgb color = SeriesRgb(spread.series);
        EXPECT_NE(svg.find(RectOf({spread.left, spread.mean_y - 1, spread.right, spread.mean_y + 1}, color)),
                  std::string::npos);
        ASSERT_GT(spread.band_bottom, spread.band_top);
        EXPECT_NE(svg.find(RectOf({spread.left, spread.band_top, spread.right, spread.band_bottom + 1},
                                  BandRgb(spread.series))),
                  std::string::npos);
      }
      EXPECT_EQ(geometry.swatches.size(), report.spread->series.size() > 1 ? 2u : 0u);
      // Two series compared: the difference's strip as the window draws it.
      EXPECT_EQ(geometry.difference.has_value(), report.spread->series.size() == 2);
      if (geometry.difference) {
        for (const FilledBox& filled : DifferenceBoxes(*geometry.difference)) {
          EXPECT_NE(svg.find(RectOf(filled.box, filled.color)), std::string::npos);
        }
      }
      // The words wrap into lines of their own: at least a text per placed text.
      EXPECT_GE(Count(svg, "<text "), geometry.texts.size());
    }
  }
}

TEST(ChartSvg, AWrappingTextBreaksAtBlanksIntoLinesOfItsBox) {
  SpreadChart chart;
  chart.series = {{"", {40, 42}, 41, 1.4, "2 runs"}};
  chart.words = {std::string(30, 'a') + " " + std::string(30, 'b') + " " + std::string(30, 'c')};
  const Box area{0, 0, 600, 300};
  const SpreadGeometry geometry = LayOutSpreadChart(chart, area, 16);
  ASSERT_TRUE(geometry.texts.back().wraps);
  const std::string svg = SpreadChartSvg(chart, area, 16);
  const std::size_t a = svg.find(">" + std::string(30, 'a') + " " + std::string(30, 'b') + "</text>");
  const std::size_t c = svg.find(">" + std::string(30, 'c') + "</text>");
  ASSERT_NE(a, std::string::npos) << svg;
  ASSERT_NE(c, std::string::npos) << svg;
  EXPECT_LT(a, c);
}

// A line the window would cut short at its box is squeezed into the box on the page, never let
// run into its neighbour; a line that fits, or one that wraps, is drawn as it is.
TEST(ChartSvg, ALineTooLongForItsBoxIsSqueezedIntoIt) {
  struct Case {
    const char* name;
    std::string text;
    bool wraps;
    bool squeezed;
  };
  const Case cases[] = {
      {"short", "40.00", false, false},
      {"too long", "A: 2 runs, mean 41.00 FPS, SD 1.41 FPS (3.45 % of the mean)", false, true},
      // Counted in letters: twelve two-byte letters fit where twelve bytes' worth of ASCII do.
      {"letters, not bytes", "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4", false, false},
      {"wraps instead", "A: 2 runs, mean 41.00 FPS, SD 1.41 FPS (3.45 % of the mean)", true, false},
  };
  for (const Case& c : cases) {
    // In a box 100 pixels wide, the line 16 high: squeezed into 92, half a line short of the box.
    const std::string svg = TextSvg(PlacedText{{10, 10, 110, 26}, c.text, TextAlign::kLeft, c.wraps}, 16);
    EXPECT_EQ(svg.find(" textLength=\"92\" lengthAdjust=\"spacingAndGlyphs\">") != std::string::npos, c.squeezed)
        << c.name << "\n"
        << svg;
  }
}

TEST(ReportTsv, TheSentencesThenTheTableInCells) {
  Report report;
  report.sentences = {"DM-Deck, bot match: 40.00 FPS", "B - A: +2.00 FPS"};
  report.figures.header = {"Run", "Level", "Average FPS"};
  report.figures.numeric = {false, false, true};
  report.figures.rows = {{"A", "=HYPERLINK(\"x\")", "40.00"}, {"B", "two\twords\r\nand a line", "-2.00"}};
  EXPECT_EQ(ReportTsv(report),
            "DM-Deck, bot match: 40.00 FPS\r\n"
            "B - A: +2.00 FPS\r\n"
            "\r\n"
            "Run\tLevel\tAverage FPS\r\n"
            "A\t'=HYPERLINK(\"x\")\t40.00\r\n"
            "B\ttwo words  and a line\t-2.00\r\n");
}

TEST(ReportTsv, ARunsCellsAreTheListsOwn) {
  const results::ListedRuns listed = Listed("DM-Deck");
  const std::size_t one[] = {0};
  const std::string tsv = ReportTsv(RunsReport(listed, one));
  EXPECT_NE(tsv.find("\r\nDate and time\tLevel\tMode\tSeconds\tFrames\tAverage FPS\tTime above 30 FPS (%)\tResolution"),
            std::string::npos)
      << tsv;
  EXPECT_NE(tsv.find("\r\n2008-01-15 20:10:07\tDM-Deck\tbot match\t60.00\t2400\t40.00\t80.00\t1024x768\t"),
            std::string::npos)
      << tsv;
  EXPECT_EQ(tsv.find(kGamePath), std::string::npos);
}

TEST(FileNameOf, KeepsWhatWindowsTakes) {
  struct Case {
    std::string stem, name;
  };
  const Case cases[] = {
      {"DM-Deck bot match 2008-01-15 203107", "DM-Deck bot match 2008-01-15 203107"},
      {"a<b>c:d\"e/f\\g|h?i*j", "a_b_c_d_e_f_g_h_i_j"},
      {"tab\there", "tab_here"},
      {"Gef\xC3\xA4hrlich", "Gef\xC3\xA4hrlich"},
      {"ends in dots. . ", "ends in dots"},
      {"", "Report"},
      {"...", "Report"},
  };
  for (const Case& c : cases) EXPECT_EQ(FileNameOf(c.stem), c.name) << c.stem;
}

}  // namespace
}  // namespace vantrel::results_app
