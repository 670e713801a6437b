#pragma once
// A plan's result to show to others: one web page that needs nothing beside it (its words, the
// chart inline as SVG, the table of the configurations and what each ran with, never a game's
// path), and the words with the table as tab-separated text for the clipboard.
#include <string>
#include <string_view>

#include "results/plan_result.h"
#include "results/run_settings.h"
#include "results_app/plan_chart.h"
#include "results_app/report_page.h"

namespace vantrel::results_app {

// The result as a report (report_page.h), which the window shares as it shares any: its words, its
// chart, the table of the configurations as its figures and what each ran with.
Report PlanReport(const results::PlanResult& result);
// The page of the result. UTF-8, CRLF line ends; every text from the journal escaped.
std::string PlanReportPage(const results::PlanResult& result, const ReportStamp& stamp);
// The page of plan `plan_id` as the runs listed hold it, at the margin given.
std::string PlanReportPage(const results::ListedRuns& listed, std::string_view plan_id, double margin_percent,
                           const ReportStamp& stamp);

// The result's words, a line each: each configuration against the first with its interval and
// verdict, and whether the frame rate drifted across the rounds.
std::vector<std::string> PlanSentences(const results::PlanResult& result);
// The chart of the result with its words under it.
PlanChart PlanReportChart(const results::PlanResult& result);
// The words, an empty line, the table: as the clipboard takes them (report_page.h's ReportTsv).
std::string PlanReportTsv(const results::PlanResult& result);
// "DM-Deck bot match plan 2026-12-14 201503", as a file name takes it.
std::string PlanFileStem(const results::PlanResult& result);

}  // namespace vantrel::results_app
