#include "results_app/report_page.h"

#include <string_view>

#include "resources/program_name.h"
#include "results/csv_export.h"
#include "results_app/chart_svg.h"
#include "text/html.h"

namespace vantrel::results_app {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Small enough that a comparison, its chart and its two tables print on one A4 or Letter page;
// the page reads the same without it.
constexpr std::string_view kStyle =
    "body{font-family:sans-serif;font-size:10pt;color:#000;background:#fff;margin:1em}"
    "h1{font-size:13pt;margin:0 0 .4em}p{margin:.15em 0}"
    "table{border-collapse:collapse;margin:.6em 0}"
    "caption{text-align:left;font-weight:bold;padding:.2em 0}"
    "th,td{border:1px solid #999;padding:1px 4px;text-align:left;vertical-align:top}"
    "td{overflow-wrap:anywhere}td.n{text-align:right;white-space:nowrap}"
    "svg{display:block;max-width:100%;height:auto;margin:.5em 0}"
    "@media print{body{margin:0;font-size:6.5pt}h1{font-size:10pt}th,td{padding:0 2px}"
    "svg{width:150mm}div.details{columns:2;column-gap:5mm}div.details table{margin-top:0;width:100%}}";

void OpenTable(std::string& html, const std::string& caption) {
  html += "<table>";
  if (!caption.empty()) html += "<caption>" + text::HtmlText(caption) + "</caption>";
  html += kLineEnd;
}

void AddTable(std::string& html, const ReportTable& table) {
  if (table.header.empty() && table.rows.empty()) return;
  OpenTable(html, table.caption);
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
      html += (numeric ? "<td class=\"n\">" : "<td>") + text::HtmlText(row[i]) + "</td>";
    }
    html += "</tr>";
    html += kLineEnd;
  }
  html += "</tbody></table>";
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
      html += (numeric ? "<td class=\"n\">" : "<td>") + text::HtmlText(cell) + "</td>";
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
  html += "<style>" + std::string(kStyle) + "</style></head>";
  html += kLineEnd;
  html += "<body>";
  html += kLineEnd;
  html += "<h1>" + text::HtmlText(report.title) + "</h1>";
  html += kLineEnd;
  for (const std::string& sentence : report.sentences) {
    if (sentence == report.title) continue;  // a run's first words are its title: said once
    html += "<p>" + text::HtmlText(sentence) + "</p>";
    html += kLineEnd;
  }
  if (report.bars) html += BarChartSvg(*report.bars, kReportChartArea, kReportTextHeight);
  if (report.spread) html += SpreadChartSvg(*report.spread, kReportChartArea, kReportTextHeight);
  html += report.chart_svg;
  if (report.bars || report.spread || !report.chart_svg.empty()) html += kLineEnd;
  AddTurnedTable(html, report.figures);
  // Long and narrow: side by side on paper.
  html += "<div class=\"details\">";
  html += kLineEnd;
  for (const ReportTable& table : report.details) AddTable(html, table);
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
