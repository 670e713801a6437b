#include "repeat/plan_table_page.h"

#include <cmath>

#include "repeat/plan_file.h"
#include "results/series_comparison.h"
#include "results/student_t.h"
#include "run/record_selections.h"
#include "text/decimal.h"
#include "text/html.h"

namespace vantrel::repeat {
namespace {

std::string Fps(double fps) { return text::DecimalText(fps, 2, text::Sign::kNoNegativeZero); }

std::string Cell(const std::string& text) { return "<td>" + text::HtmlText(text) + "</td>"; }

results::SeriesStats StatsOf(const std::vector<RoundRun>& runs) {
  std::vector<results::BenchmarkRun> charts(runs.size());
  std::vector<const results::BenchmarkRun*> of;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    charts[i].average_fps = runs[i].average_fps;
    of.push_back(&charts[i]);
  }
  return results::SeriesStatsOf(of);
}

// The geometric mean's 95 % interval, from the logarithms as the comparisons take them.
std::string MeanInterval(const results::SeriesStats& stats) {
  const results::LogSample& logs = stats.logs;
  if (!logs.sd || !logs.measured || logs.runs < 2) return "none: too few runs";
  const double half =
      results::StudentTQuantile(0.975, static_cast<double>(logs.runs - 1)) * *logs.sd / std::sqrt(logs.runs);
  return Fps(std::exp(logs.mean - half)) + " to " + Fps(std::exp(logs.mean + half)) + " FPS";
}

// The setting fields in which the configurations differ.
std::vector<std::string run::JournalRecord::*> Differing(const Plan& plan) {
  std::vector<std::string run::JournalRecord::*> fields;
  for (const auto member : run::kSettingFields) {
    // The command line follows from the others.
    if (member == &run::JournalRecord::command_line) continue;
    for (const PlanConfiguration& configuration : plan.configurations) {
      if (configuration.record.*member != plan.configurations.front().record.*member) {
        fields.push_back(member);
        break;
      }
    }
  }
  return fields;
}

}  // namespace

std::string PlanTablePage(const Plan& plan, const PlanOutcome& outcome) {
  const auto differing = Differing(plan);
  std::string page = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Vantrel plan " +
                     text::HtmlText(outcome.plan_id) +
                     "</title><style>body{font-family:sans-serif;margin:2em}table{border-collapse:collapse}"
                     "td,th{border:1px solid #999;padding:.3em .6em;text-align:left}</style></head><body>\n<h1>Plan " +
                     text::HtmlText(outcome.plan_id) + "</h1>\n<p>The plan " + text::HtmlText(outcome.ending) +
                     ".</p>\n";
  if (!plan.configurations.empty()) {
    const PlanConfiguration& first = plan.configurations.front();
    page += "<p>" + text::HtmlText(first.record.map + ", " + first.record.mode) + "</p>\n";
  }
  page += "<table>\n<tr><th>configuration</th>";
  for (const auto member : differing) page += "<th>" + text::HtmlText(std::string(FieldNameOf(member))) + "</th>";
  page += "<th>runs</th><th>mean FPS</th><th>95 % interval</th><th>against configuration 1</th><th>verdict</th></tr>\n";
  const results::SeriesStats first = StatsOf(outcome.runs.empty() ? std::vector<RoundRun>{} : outcome.runs.front());
  for (std::size_t c = 0; c < plan.configurations.size(); ++c) {
    const std::vector<RoundRun> runs = c < outcome.runs.size() ? outcome.runs[c] : std::vector<RoundRun>{};
    const results::SeriesStats stats = StatsOf(runs);
    page += "<tr>" + Cell(std::to_string(c + 1));
    for (const auto member : differing) page += Cell(plan.configurations[c].record.*member);
    page += Cell(std::to_string(runs.size()) + " of " + std::to_string(plan.configurations[c].runs));
    page += Cell(runs.empty() ? "none" : Fps(stats.mean_fps)) + Cell(MeanInterval(stats));
    if (c == 0 || runs.empty() || first.runs == 0) {
      page += Cell("") + Cell("");
    } else {
      const results::SeriesComparison comparison = results::CompareSeries(first, stats);
      const results::Effect& effect = comparison.effect;
      page += Cell(effect.missing != results::NoInterval::kNone
                       ? results::ChangeText(effect.ratio) + " (no interval)"
                       : results::ChangeText(effect.ratio) + " (95 % interval: " + results::ChangeText(effect.low) +
                             " to " + results::ChangeText(effect.high) + ")") +
              Cell(comparison.verdict_label);
    }
    page += "</tr>\n";
  }
  page += "</table>\n<h2>Drift across the rounds</h2>\n<ul>\n";
  for (std::size_t c = 0; c < outcome.drifts.size(); ++c) {
    page += "<li>Configuration " + std::to_string(c + 1) + ": " + text::HtmlText(outcome.drifts[c].text) + "</li>\n";
  }
  return page + "</ul>\n</body></html>\n";
}

}  // namespace vantrel::repeat
