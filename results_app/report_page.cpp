#include "results_app/report_page.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "resources/program_name.h"
#include "results/csv_export.h"
#include "results_app/chart_colors.h"
#include "results_app/chart_svg.h"
#include "text/html.h"

namespace vantrel::results_app {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Small enough that a comparison, its chart and its two tables print on one A4 or Letter page;
// the page reads the same without it. A table's first column names its rows and never breaks a
// word; the chart takes the page's width up to the size it is laid out at.
constexpr std::string_view kStyle =
    "body{font-family:sans-serif;font-size:10pt;color:#000;background:#fff;margin:1em}"
    "h1{font-size:13pt;margin:0 0 .4em}p{margin:.15em 0}"
    "table{border-collapse:collapse;margin:.6em 0}"
    "caption,summary{text-align:left;font-weight:bold;padding:.2em 0}"
    "th,td{border:1px solid #999;padding:1px 4px;text-align:left;vertical-align:top}"
    "td{overflow-wrap:anywhere}th:first-child,td:first-child{white-space:nowrap}"
    "td.n{text-align:right;white-space:nowrap}"
    "svg{display:block;width:100%;max-width:1040px;height:auto;margin:.5em 0}"
    "ul.sides{list-style:none;padding:0;margin:.3em 0 .6em}"
    "span.key{display:inline-block;border:.4em solid;margin-right:.4em;vertical-align:-.1em}"
    "details{margin:.6em 0}details table{margin-top:.2em}"
    "@media print{body{margin:0;font-size:6.5pt}h1{font-size:10pt}th,td{padding:0 2px}"
    "svg{width:160mm}div.details{columns:2;column-gap:5mm}div.details table{margin-top:0;width:100%}"
    "details::details-content{content-visibility:visible;display:contents}}";

// The sides' colour keys, in the chart's colours; borders, which print.
std::string SideStyle() {
  std::string style;
  for (std::size_t i = 0; i < std::size(kSeriesRgb); ++i) {
    char color[8];
    std::snprintf(color, sizeof color, "#%02x%02x%02x", kSeriesRgb[i].red, kSeriesRgb[i].green, kSeriesRgb[i].blue);
    style += "li.side" + std::to_string(i) + " span.key{border-color:" + color + "}";
  }
  return style;
}

// A cell's text, a long word (a command line's, a custom value's name and value) given places to
// break after its '?' and '=': a column too narrow for it breaks there rather than inside a word.
// A shorter word keeps them out, so that a line breaks at its blanks where it can.
constexpr std::size_t kLongWord = 24;

std::string CellHtml(const std::string& cell) {
  std::string html;
  std::size_t at = 0;
  while (at < cell.size()) {
    const std::size_t end = std::min(cell.find(' ', at), cell.size());
    const std::string word = cell.substr(at, end - at);
    std::size_t from = 0;
    for (std::size_t i = 0; word.size() > kLongWord && i < word.size(); ++i) {
      if (word[i] != '?' && word[i] != '=') continue;
      html += text::HtmlText(word.substr(from, i + 1 - from)) + "<wbr>";
      from = i + 1;
    }
    html += text::HtmlText(word.substr(from));
    if (end < cell.size()) html += ' ';
    at = end + 1;
  }
  return html;
}

void OpenTable(std::string& html, const std::string& caption) {
  html += "<table>";
  if (!caption.empty()) html += "<caption>" + text::HtmlText(caption) + "</caption>";
  html += kLineEnd;
}

// In a section of its own that the reader opens (`in_section`), its caption the section's title.
void AddTable(std::string& html, const ReportTable& table, bool in_section = false) {
  if (table.header.empty() && table.rows.empty()) return;
  if (in_section) {
    html += "<details><summary>" + text::HtmlText(table.caption) + "</summary>";
    html += kLineEnd;
  }
  OpenTable(html, in_section ? std::string() : table.caption);
  if (!table.header.empty()) {
    html += "<thead><tr>";
    for (const std::string& cell : table.header) html += "<th>" + text::HtmlText(cell) + "</th>";
    html += "</tr></thead>";
    html += kLineEnd;
  }
  html += "<tbody>";
  html += kLineEnd;
  for (const auto& row : table.rows) {
    html += "<tr>";
    for (std::size_t i = 0; i < row.size(); ++i) {
      const bool numeric = i < table.numeric.size() && table.numeric[i];
      html += (numeric ? "<td class=\"n\">" : "<td>") + CellHtml(row[i]) + "</td>";
    }
    html += "</tr>";
    html += kLineEnd;
  }
  html += "</tbody></table>";
  if (in_section) html += "</details>";
  html += kLineEnd;
}

// The table turned: a row for each of its columns, headed by the column's title, with the cell of
// each of its rows beside it. The list's figures of one run or two stay readable so on a page.
void AddTurnedTable(std::string& html, const ReportTable& table) {
  if (table.rows.empty()) return;
  OpenTable(html, table.caption);
  html += "<tbody>";
  html += kLineEnd;
  for (std::size_t column = 0; column < table.header.size(); ++column) {
    const bool numeric = column < table.numeric.size() && table.numeric[column];
    html += "<tr><th>" + text::HtmlText(table.header[column]) + "</th>";
    for (const auto& row : table.rows) {
      const std::string cell = column < row.size() ? row[column] : std::string();
      html += (numeric ? "<td class=\"n\">" : "<td>") + CellHtml(cell) + "</td>";
    }
    html += "</tr>";
    html += kLineEnd;
  }
  html += "</tbody></table>";
  html += kLineEnd;
}

std::string TsvCell(const std::string& text, bool numeric) {
  std::string cell = results::ExportedCell(text, numeric);
  for (char& c : cell) {
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  }
  return cell;
}

void AddTsvLine(std::string& tsv, const std::vector<std::string>& cells, const std::vector<bool>& numeric) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) tsv += '\t';
    tsv += TsvCell(cells[i], i < numeric.size() && numeric[i]);
  }
  tsv += kLineEnd;
}

}  // namespace

std::string ReportHtml(const Report& report, const ReportStamp& stamp) {
  const std::string program = resources::kProgramName;
  std::string html = "<!DOCTYPE html>";
  html += kLineEnd;
  html += "<html lang=\"en\"><head><meta charset=\"utf-8\"><title>" + text::HtmlText(report.title) + " - " + program +
          " report</title>";
  html += kLineEnd;
  html += "<style>" + std::string(kStyle) + SideStyle() + "</style></head>";
  html += kLineEnd;
  html += "<body>";
  html += kLineEnd;
  // What was compared and what came out first, then the chart and the sides it shows.
  const std::string& headline = report.headline.empty() ? report.title : report.headline;
  html += "<h1>" + text::HtmlText(headline) + "</h1>";
  html += kLineEnd;
  if (report.bars) html += BarChartSvg(*report.bars, kReportChartArea, kReportTextHeight);
  if (report.spread) html += SpreadChartSvg(*report.spread, kReportChartArea, kReportTextHeight);
  html += report.chart_svg;
  if (report.bars || report.spread || !report.chart_svg.empty()) html += kLineEnd;
  if (!report.sides.empty()) {
    html += "<ul class=\"sides\">";
    for (std::size_t i = 0; i < report.sides.size(); ++i) {
      html += "<li class=\"side" + std::to_string(i) + "\"><span class=\"key\"></span>" +
              text::HtmlText(report.sides[i]) + "</li>";
    }
    html += "</ul>";
    html += kLineEnd;
  }
  // What the chart says in its own lines is said once: a run's first words are its title, and a
  // comparison's difference and verdict stand under its chart.
  std::vector<std::string> said{report.title};
  if (report.bars) {
    said.insert(said.end(), report.bars->title_lines.begin(), report.bars->title_lines.end());
    said.push_back(report.bars->footnote);
  }
  if (report.spread) {
    said.insert(said.end(), report.spread->title_lines.begin(), report.spread->title_lines.end());
    said.insert(said.end(), report.spread->words.begin(), report.spread->words.end());
  }
  for (const std::string& sentence : report.sentences) {
    if (std::find(said.begin(), said.end(), sentence) != said.end()) continue;
    html += "<p>" + text::HtmlText(sentence) + "</p>";
    html += kLineEnd;
  }
  AddTurnedTable(html, report.figures);
  // Long and narrow: side by side on paper. Every setting in a section of its own, for the reader
  // who wants it.
  html += "<div class=\"details\">";
  html += kLineEnd;
  for (std::size_t i = 0; i < report.details.size(); ++i) AddTable(html, report.details[i], i == 0);
  html += "</div>";
  html += kLineEnd;
  html += "<p>Made by " + program + " " + text::HtmlText(stamp.version) + " on " + text::HtmlText(stamp.date) + ".</p>";
  html += kLineEnd;
  html += "</body></html>";
  html += kLineEnd;
  return html;
}

std::string ReportTsv(const Report& report) {
  std::string tsv;
  for (const std::string& side : report.sides_in_full) AddTsvLine(tsv, {side}, {});
  for (const std::string& sentence : report.sentences) AddTsvLine(tsv, {sentence}, {});
  tsv += kLineEnd;
  AddTsvLine(tsv, report.figures.header, {});
  for (const auto& row : report.figures.rows) AddTsvLine(tsv, row, report.figures.numeric);
  return tsv;
}

std::string FileNameOf(const std::string& stem) {
  std::string name;
  for (const char c : stem) {
    const bool forbidden =
        static_cast<unsigned char>(c) < 0x20 || std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos;
    name += forbidden ? '_' : c;
  }
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
  return name.empty() ? "Report" : name;
}

}  // namespace vantrel::results_app
