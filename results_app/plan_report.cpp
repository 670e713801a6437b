#include "results_app/plan_report.h"

#include <algorithm>

#include "repeat/drift.h"
#include "results/plan_settings.h"
#include "results/series_columns.h"
#include "results_app/chart_svg.h"
#include "results_app/report_words.h"

namespace vantrel::results_app {
namespace {

// The fields a configuration is run with, for the table of what each ran with: never the game's
// path, which names the player's folders.
constexpr std::string_view kSettingsShown[] = {
    "level entry",     "map",           "mode",         "bots",         "seconds",
    "resolution",      "sound",         "window",       "DX10",         "texture detail",
    "level detail",    "custom detail", "command line", "game version", "graphics adapter",
    "graphics driver", "processor",     "Windows",      "Wine"};

std::string FieldValue(const run::JournalRecord& record, std::string_view name) {
  for (const run::JournalField& field : run::kJournalFields) {
    if (field.name == name) return record.*field.member;
  }
  return {};
}

std::string Numbered(const results::PlanRow& row) {
  return "configuration " + std::to_string(row.configuration) + " (" + row.name + ")";
}

}  // namespace

std::vector<std::string> PlanSentences(const results::PlanResult& result) {
  std::vector<std::string> sentences;
  if (result.rows.empty()) return {"The journal holds no launch of this plan."};
  const results::PlanRow& first = result.rows.front();
  sentences.push_back("Every configuration: " + first.settings.map + ", " + first.settings.mode + ", " +
                      results::SettingsSummary(first.settings) + ", but for what the table names.");
  for (const results::PlanRow& row : result.rows) {
    if (!row.against_first) continue;
    std::string words = "C" + Numbered(row).substr(1) + " as B against " + Numbered(first) + " as A: ";
    if (row.stats.runs == 0 || first.stats.runs == 0) {
      sentences.push_back(words + "no runs to compare yet.");
      continue;
    }
    sentences.push_back(words + row.against_first->effect_words + ". " + row.against_first->verdict_words + ".");
  }
  // Every configuration tested together, each at its share of the 5 %: a steady machine is said
  // to have drifted in any of them at most 5 % of the time.
  std::vector<std::vector<repeat::RoundRun>> runs;
  for (const results::PlanRow& row : result.rows) {
    std::vector<repeat::RoundRun>& rounds = runs.emplace_back();
    for (std::size_t i = 0; i < row.averages.size(); ++i) rounds.push_back({static_cast<int>(i) + 1, row.averages[i]});
  }
  const std::vector<repeat::Drift> drifts = repeat::PlanDrifts(runs);
  bool tested = false, drifted = false;
  for (std::size_t i = 0; i < drifts.size() && i < result.rows.size(); ++i) {
    if (!drifts[i].fit) continue;
    tested = true;
    drifted = drifted || drifts[i].drifted;
    if (drifts[i].drifted)
      sentences.push_back("Configuration " + std::to_string(result.rows[i].configuration) + ": " + drifts[i].text +
                          ".");
  }
  if (tested && !drifted) {
    sentences.push_back("No configuration's frame rate drifted across the rounds beyond what the noise tells apart.");
  }
  return sentences;
}

PlanChart PlanReportChart(const results::PlanResult& result) { return PlanChartOf(result); }

Report PlanReport(const results::PlanResult& result) {
  Report report;
  report.title = results::PlanTitle(result);
  report.headline = PlanHeadline(result);
  // The title first, as a run's report has it: the page says it once, the clipboard's words begin with it.
  report.sentences = PlanSentences(result);
  report.sentences.insert(report.sentences.begin(), report.title);
  report.chart_svg = PlanChartSvg(PlanReportChart(result), kReportChartArea, kReportTextHeight);
  const results::PlanTable table = results::PlanTableOf(result);
  report.figures = {"The configurations", table.header, table.numeric, table.rows};
  // What each configuration ran with, a column each.
  ReportTable settings{"What each configuration ran with (its first launch)", {"Setting"}, {}, {}};
  for (const results::PlanRow& row : result.rows) settings.header.push_back(std::to_string(row.configuration));
  for (const std::string_view name : kSettingsShown) {
    std::vector<std::string> cells{std::string(name)};
    for (const results::PlanRow& row : result.rows) cells.push_back(FieldValue(row.settings, name));
    settings.rows.push_back(std::move(cells));
  }
  report.details.push_back(std::move(settings));
  report.file_stem = PlanFileStem(result);
  return report;
}

std::string PlanReportPage(const results::PlanResult& result, const ReportStamp& stamp) {
  return ReportHtml(PlanReport(result), stamp);
}

std::string PlanReportPage(const results::ListedRuns& listed, std::string_view plan_id, double margin_percent,
                           const ReportStamp& stamp) {
  const std::vector<std::optional<double>> averages = results::AveragesByEntry(listed);
  const std::span<const results::JournalEntry> entries =
      listed.journal ? std::span<const results::JournalEntry>(listed.journal->entries)
                     : std::span<const results::JournalEntry>();
  return PlanReportPage(results::PlanResultOf(entries, averages, plan_id, margin_percent), stamp);
}

std::string PlanReportTsv(const results::PlanResult& result) { return ReportTsv(PlanReport(result)); }

std::string PlanFileStem(const results::PlanResult& result) {
  std::string when = result.plan_id.substr(0, result.plan_id.find('#'));
  std::replace(when.begin(), when.end(), 'T', ' ');
  std::erase(when, ':');
  when = when.substr(0, 17);  // "2026-12-14 201503", the offset left out
  const std::string level = result.rows.empty() ? "Plan" : result.rows.front().settings.map;
  const std::string mode = result.rows.empty() ? "" : " " + result.rows.front().settings.mode;
  return level + mode + " plan " + when;
}

}  // namespace vantrel::results_app
