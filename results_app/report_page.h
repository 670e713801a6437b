#pragma once
// A report of what is selected, to show to others: as one HTML page that needs nothing beside it
// (the chart inline as SVG, no script, no address), and as tab-separated text for the clipboard,
// which a spreadsheet pastes into cells and a forum shows as lines.
#include <optional>
#include <string>
#include <vector>

#include "results_app/bar_chart.h"
#include "results_app/spread_chart.h"

namespace vantrel::results_app {

struct ReportTable {
  std::string caption;
  std::vector<std::string> header;
  std::vector<bool> numeric;  // by column; a missing one is text
  std::vector<std::vector<std::string>> rows;
};

struct Report {
  std::string title;     // what is reported, in short: "Two series compared: DM-Deck"
  std::string headline;  // what was compared and what came out, in one sentence
  // A comparison's two sides, A first: in short as the page lists them under the chart, in the
  // series' colours, and with every setting as the copy begins.
  std::vector<std::string> sides, sides_in_full;
  std::vector<std::string> sentences;  // the report's words, a line each
  // Under the picture: the headline, what differs (or the settings), what it ran on.
  std::vector<std::string> caption;
  std::optional<BarChart> bars;  // one of the two charts
  std::optional<SpreadChart> spread;
  std::string chart_svg;             // or a chart of another kind, drawn as SVG already
  ReportTable figures;               // the selected runs or series as their list shows them (turned on the page)
  std::vector<ReportTable> details;  // every setting and machine field, a series' runs
  std::string file_stem;             // the suggested file name without its extension
};

// Who made the page and when.
struct ReportStamp {
  std::string version;  // "0.2.0.45"
  std::string date;     // "2026-12-14 20:15"
};

// UTF-8, CRLF line ends. Every text from the charts and the journal is escaped.
std::string ReportHtml(const Report& report, const ReportStamp& stamp);
// The sides in full and the sentences, a line each, an empty line, then the figures' header and rows, their cells
// separated by tabs (a tab or line break inside a cell becomes a blank; a text cell a spreadsheet
// would take for a formula gets a leading "'"). UTF-8, CRLF line ends.
std::string ReportTsv(const Report& report);

// `stem` as a Windows file name: the characters that none may hold become '_', trailing dots and
// blanks go; never empty.
std::string FileNameOf(const std::string& stem);

}  // namespace vantrel::results_app
