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
#include "results_app/report_words.h"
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
    // The headline first, the short title only in the window's title; the title is not said again
    // as the first words (a run's words begin with its title).
    EXPECT_NE(html.find("<body>\r\n<h1>" + text::HtmlText(selection.report.headline) + "</h1>\r\n<svg "),
              std::string::npos);
    EXPECT_NE(html.find("<title>" + text::HtmlText(selection.report.title) + " - Vantrel report</title>"),
              std::string::npos);
    EXPECT_EQ(html.find("<p>" + text::HtmlText(selection.report.title) + "</p>"), std::string::npos);
    // Nor is what the chart says in its own lines said again under it.
    const std::vector<std::string>& chart_lines =
        selection.report.bars ? selection.report.bars->title_lines : selection.report.spread->words;
    for (const std::string& line : chart_lines) {
      EXPECT_EQ(html.find("<p>" + text::HtmlText(line) + "</p>"), std::string::npos) << line;
    }
    // Every setting in a section the reader opens; the table's caption is its title.
    EXPECT_NE(html.find("<details><summary>Every setting and what it ran on"), std::string::npos);
    // A comparison's sides under the chart, each by its colour's key.
    EXPECT_EQ(Count(html, "<span class=\"key\"></span>"), selection.report.sides.size());
    // Every line ends in CRLF.
    EXPECT_EQ(Count(html, "\n"), Count(html, "\r\n"));
  }
}

TEST(ReportContents, WhatEachKindSays) {
  const results::ListedRuns listed = Listed("DM-Deck");
  const results::Series a = SeriesOf(listed, {0, 1}), b = SeriesOf(listed, {2, 3});
  const std::vector<Selection> selections = Selections(listed, a, b);
  struct Expected {
    std::string title, headline, copied_first, stem;
    std::size_t figure_rows, settings_columns;
  };
  const Expected expected[] = {
      {"DM-Deck, bot match, 2008-01-15 20:20:07: 42.00 FPS average",
       "DM-Deck, bot match, 1024x768, texture 5, level detail 5, 6 bots, 60 s: 42.00 FPS average, 2008-01-15 20:20:07.",
       "DM-Deck, bot match, 2008-01-15 20:20:07: 42.00 FPS average", "DM-Deck bot match 2008-01-15 202007", 1, 2},
      // The older run is A, whatever the order of the selection.
      {"Two runs compared: DM-Deck",
       "DM-Deck, bot match, graphics driver 31.0.2 against 31.0.1: B ran 2.5 % faster than A (41.00 against 40.00 FPS "
       "average); one run each: no interval or verdict can be given.",
       "A: DM-Deck, bot match, 2008-01-15 20:10:07: 40.00 FPS average", "DM-Deck bot match 2008-01-15 204007 compared",
       2, 3},
      {"Series: " + results::SeriesTitle(a),
       "DM-Deck, bot match, 1024x768, texture 5, level detail 5, 6 bots, 60 s: 2 runs, mean 41.00 FPS, SD 1.41 FPS "
       "(3.45 % of the mean); run it again: 2 runs so far, 3 are needed to judge the spread.",
       results::SeriesTitle(a), "DM-Deck bot match 2008-01-15 202007 series", 1, 2},
      {"Two series compared: DM-Deck",
       "DM-Deck, bot match, graphics driver 31.0.2 against 31.0.1: B ran 3.6 % faster than A (95 % interval: 15.9 % "
       "slower to 27.7 % faster); verdict: can't tell yet at a margin of 2 %: about 30 more runs of each would most "
       "likely decide it.",
       "A: DM-Deck, bot match, 2 runs, mean 41.00 FPS", "DM-Deck bot match 2008-01-15 204007 series compared", 2, 3},
  };
  for (std::size_t i = 0; i < selections.size(); ++i) {
    const Report& report = selections[i].report;
    SCOPED_TRACE(selections[i].name);
    EXPECT_EQ(report.title, expected[i].title);
    EXPECT_EQ(report.headline, expected[i].headline);
    // The copy begins as it always did: the sides in full, then the words.
    EXPECT_EQ(ReportTsv(report).substr(0, expected[i].copied_first.size() + 2), expected[i].copied_first + "\r\n");
    EXPECT_EQ(report.sides.size(), report.sides_in_full.size());
    EXPECT_EQ(report.file_stem, expected[i].stem);
    EXPECT_EQ(report.figures.rows.size(), expected[i].figure_rows);
    ASSERT_FALSE(report.details.empty());
    EXPECT_EQ(report.details[0].header.size(), expected[i].settings_columns);
    EXPECT_EQ(report.bars.has_value(), i < 2);
    EXPECT_EQ(report.spread.has_value(), i >= 2);
    // Every field the journal holds, the series' first run's launch time too.
    const std::vector<std::string>& launched = report.details[0].rows.front();
    ASSERT_EQ(launched.front(), "launch time");
    for (std::size_t column = 1; column < launched.size(); ++column) EXPECT_NE(launched[column], "") << column;
  }
  // Two runs that differ say so on the saved page too, in their chart's lines.
  EXPECT_NE(ReportHtml(selections[1].report, {"0.2.0.45", "2026-12-14 20:15"})
                .find("These runs differ in the driver (B: 31.0.2, A: 31.0.1)."),
            std::string::npos);
  EXPECT_EQ(selections[3].report.details[0].rows.front(),
            (std::vector<std::string>{"launch time", "2008-01-15T20:10:00+01:00", "2008-01-15T20:30:00+01:00"}));
  // Two series: every run of each, in its series' order.
  const ReportTable& each_run = selections[3].report.details.back();
  ASSERT_EQ(each_run.rows.size(), 4u);
  EXPECT_EQ(each_run.rows[2], (std::vector<std::string>{"B", "1", "2008-01-15 20:30:07", "44.00", "2400", "80.00"}));
}

// The picture's caption: the headline, what sets the sides apart (each custom value on its own) or
// the settings, and the machine, once when both ran on it and for each side when they did not.
TEST(ReportContents, ThePicturesCaptionNamesWhatDiffersAndTheMachine) {
  const results::ListedRuns listed = Listed("DM-Deck");
  const results::Series a = SeriesOf(listed, {0, 1}), b = SeriesOf(listed, {2, 3});
  const results::ListedRuns custom = report_fixture::CustomListed();
  const results::Series custom_a = SeriesOf(custom, {0, 1}), custom_b = SeriesOf(custom, {2, 3});
  const std::string machine =
      "AMD Radeon RX 6700 XT, driver 31.0.15.3623 (Vulkan: radv Mesa 22.3.6), AMD Ryzen 7 5800X3D 8-Core Processor, "
      "32768 MiB, wine-8.0 (Debian 8.0~repack-4), Windows 10.0.19045, Linux 6.1.0-28-amd64, game 1.5.0.0";
  const std::vector<Selection> selections = Selections(listed, a, b);
  const std::vector<Selection> customs = report_fixture::CustomSelections(custom, custom_a, custom_b);
  struct Case {
    const Selection& selection;
    std::vector<std::string> after_headline;
  };
  const Case cases[] = {
      {selections[0],
       {"Settings: 1024x768, texture 5, level detail 5, 6 bots, 60 s",
        "Ran on Radeon \"Fast\" & <Co>, driver 31.0.1, Ryzen\t7"}},
      {selections[3],
       {"What differs, B against A: graphics driver 31.0.2 against 31.0.1",
        "A ran on Radeon \"Fast\" & <Co>, driver 31.0.1, Ryzen\t7",
        "B ran on Radeon \"Fast\" & <Co>, driver 31.0.2, Ryzen\t7"}},
      {customs[1],
       {"What differs, B against A: resolution 1920x1080 against 1280x1024, MotionBlur off against on",
        "Ran on " + machine}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selection.name);
    const Report& report = c.selection.report;
    ASSERT_FALSE(report.caption.empty());
    EXPECT_EQ(report.caption.front(), report.headline);
    EXPECT_EQ(std::vector<std::string>(report.caption.begin() + 1, report.caption.end()), c.after_headline);
  }
  // A run the journal does not hold: named by its chart, and the caption says what is not known.
  results::ListedRuns unjournaled = Listed("DM-Deck");
  unjournaled.entry_of_run[1].reset();
  const std::size_t one[] = {1};
  const Report report = RunsReport(unjournaled, one);
  EXPECT_EQ(report.caption, (std::vector<std::string>{"DM-Deck, bot match: 42.00 FPS average, 2008-01-15 20:20:07.",
                                                      "Settings and machine: not in the run journal"}));
}

// What sets two records apart, by the journal's names: custom values each on their own where both
// sides are custom, the level detail alone where only one is.
TEST(ReportWords, WhatSetsTwoSidesApart) {
  const run::JournalRecord base = report_fixture::CustomRecord("1280x1024", "True");
  struct Case {
    const char* name;
    void (*change)(run::JournalRecord&);
    std::string apart, side_a, headline_start;
  };
  const Case cases[] = {
      {"nothing", [](run::JournalRecord&) {}, "", "", "DM-Deck, bot match, the same settings and machine: "},
      {"a custom value and the resolution",
       [](run::JournalRecord& r) {
         r.resolution = "1920x1080";
         r.custom_detail = report_fixture::CustomDetail({{"Bloom", "False"}, {"MaxAnisotropy", "8"}});
       },
       "resolution 1920x1080 against 1280x1024, Bloom off against on", "resolution 1280x1024, Bloom on", ""},
      {"one side custom",
       [](run::JournalRecord& r) {
         r.level_detail = "5";
         r.custom_detail.clear();
       },
       "level detail 5 against custom", "level detail custom", "DM-Deck, bot match, level detail 5 against custom: "},
      {"the level and the machine",
       [](run::JournalRecord& r) {
         r.map = "CTF-Coret";
         r.processor = "Intel Core i7";
       },
       "level CTF-Coret against DM-Deck, processor Intel Core i7 against AMD Ryzen 7 5800X3D 8-Core Processor",
       "level DM-Deck, processor AMD Ryzen 7 5800X3D 8-Core Processor",
       "Bot match, level CTF-Coret against DM-Deck, processor Intel Core i7 against "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run::JournalRecord other = base;
    c.change(other);
    const std::vector<Apart> apart = ApartOf(base, other);
    EXPECT_EQ(ApartText(apart, apart.size()), c.apart);
    EXPECT_EQ(SideValues(apart, false, apart.size()), c.side_a);
    results::BenchmarkRun run_a = report_fixture::Run(base.map, 0, 50), run_b = report_fixture::Run(other.map, 1, 50);
    EXPECT_EQ(RunsHeadline(run_a, run_b, &base, &other).rfind(c.headline_start, 0), 0u)
        << RunsHeadline(run_a, run_b, &base, &other);
  }
  // A headline names three differences, then how many more.
  run::JournalRecord far = base;
  far.resolution = "640x480";
  far.sound = "on";
  far.window = "windowed";
  far.dx10 = "on";
  EXPECT_EQ(
      ApartText(ApartOf(base, far), 3),
      "resolution 640x480 against 1280x1024, sound on against off, window windowed against full screen and 1 more");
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

// A line too wide for its box, by the widest likely font's widths, is squeezed into the box on the
// page, never let run into its neighbour; a line that fits is drawn as it is, never stretched; a
// text that wraps is squeezed only where its box has no room for its lines.
TEST(ChartSvg, ALineTooWideForItsBoxIsSqueezedIntoItAndNoOtherIs) {
  const std::string figures = "A: 2 runs, mean 41.00 FPS, SD 1.41 FPS (3.45 % of the mean)";
  struct Case {
    const char* name;
    std::string text;
    int box_height;
    bool wraps;
    std::size_t squeezed_lines;
  };
  const Case cases[] = {
      {"short", "40.00", 16, false, 0},
      {"too wide", figures, 16, false, 1},
      // 15 digits are 9.5 wide letters at 12 pixels: 115 pixels, more than 92.
      {"digits are wide", "123456789012345", 16, false, 1},
      // Narrow letters: 30 i's at 0.28 of the font's size, 100 pixels.
      {"narrow letters", std::string(27, 'i'), 16, false, 0},
      // Counted in letters, not bytes: eight two-byte letters fit.
      {"letters, not bytes", "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4", 16, false, 0},
      {"wraps into room for its lines", figures, 16 * 8, true, 0},
      {"wraps into too little room", figures, 16 * 2, true, 1},
  };
  for (const Case& c : cases) {
    // In a box 100 pixels wide, the line 16 high: squeezed into 92, half a line short of the box.
    const std::string svg =
        TextSvg(PlacedText{{10, 10, 110, 10 + c.box_height}, c.text, TextAlign::kLeft, c.wraps}, 16);
    EXPECT_EQ(Count(svg, " textLength=\"92\" lengthAdjust=\"spacingAndGlyphs\">"), c.squeezed_lines) << c.name << "\n"
                                                                                                     << svg;
    EXPECT_EQ(Count(svg, "textLength"), c.squeezed_lines) << c.name;
    EXPECT_LE(Count(svg, "<text "), static_cast<std::size_t>(std::max(c.box_height / 16, 1))) << c.name;
  }
}

// A long word in a cell may break after its '?' and '=', a short one only at its blanks; letters
// outside ASCII and markup stay as they were.
TEST(ReportHtml, ALongWordInACellBreaksAfterItsQuestionMarksAndEqualsSigns) {
  Report report;
  report.details.push_back({"Every setting", {"Setting", "A"}, {}, {}});
  report.details[0].rows = {
      {"command line", "DM-Deck?numplay=6?timelimit=5 -seconds=60"},
      {"custom detail", "Bloom=True; FoliageDrawRadiusMultiplier=1.000000"},
      {"map", "M\xC3\xA4p<b>=FoliageDrawRadiusMultiplier"},
  };
  const std::string html = ReportHtml(report, {"0.2.0.45", "2026-12-14 20:15"});
  EXPECT_NE(html.find("<td>DM-Deck?<wbr>numplay=<wbr>6?<wbr>timelimit=<wbr>5 -seconds=60</td>"), std::string::npos)
      << html;
  EXPECT_NE(html.find("<td>Bloom=True; FoliageDrawRadiusMultiplier=<wbr>1.000000</td>"), std::string::npos);
  EXPECT_NE(html.find("<td>M\xC3\xA4p&lt;b&gt;=<wbr>FoliageDrawRadiusMultiplier</td>"), std::string::npos);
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
