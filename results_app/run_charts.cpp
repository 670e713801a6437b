#include "results_app/run_charts.h"

#include <vector>

#include "results/columns.h"
#include "text/decimal.h"
#include "results/comparison.h"

namespace vantrel::results_app {
namespace {

std::string RangeList(const std::vector<results::BucketRange>& ranges) {
  std::string text;
  for (const results::BucketRange& range : ranges) {
    if (!text.empty()) text += ", ";
    text += results::BucketLabel({range.low, range.high});
  }
  return text;
}

}  // namespace

std::string RunTitle(const results::BenchmarkRun& run) {
  return run.level + ", " + results::ModeText(run.mode) + ", " + text::TimestampText(run.time) + ": " +
         text::DecimalText(run.average_fps) + " FPS average";
}

BarChart RunChart(const results::BenchmarkRun& run) {
  BarChart chart;
  chart.title_lines = {RunTitle(run), "Share of the measured time in each frame-rate range (%)"};
  chart.series = {"Time"};
  for (const results::Bucket& bucket : run.buckets) {
    chart.groups.push_back({results::BucketLabel(bucket), {bucket.time_percent}, ""});
  }
  return chart;
}

BarChart ComparisonChart(const results::BenchmarkRun& a, const results::BenchmarkRun& b,
                         const std::vector<results::Difference>& differences) {
  const results::Comparison comparison = results::CompareRuns(a, b);
  std::string difference =
      "B - A: " + text::DecimalText(comparison.average_difference, 2, text::Sign::kAlways) + " FPS average";
  if (comparison.average_percent)
    difference += " (" + text::DecimalText(*comparison.average_percent, 2, text::Sign::kAlways) + " %)";
  // One run against one shows nothing of the run-to-run spread: two series can tell.
  difference += "; one run each: no interval can be given";
  BarChart chart;
  chart.title_lines = {"A: " + RunTitle(a), "B: " + RunTitle(b)};
  // Right under the two, before any figure: a difference of runs that differ is not the setting's.
  if (!differences.empty()) chart.title_lines.push_back(results::DifferencesSentence(differences, "runs"));
  chart.title_lines.push_back(difference);
  chart.title_lines.push_back("Share of the measured time in each frame-rate range (%), B - A under each range");
  chart.series = {"A", "B"};
  for (const results::BucketDifference& shared : comparison.shared) {
    chart.groups.push_back({results::BucketLabel({shared.range.low, shared.range.high}),
                            {shared.time_percent_a, shared.time_percent_b},
                            text::DecimalText(shared.difference, 2, text::Sign::kAlways)});
  }
  std::vector<std::string> apart;
  if (!comparison.only_in_a.empty()) apart.push_back("only in A: " + RangeList(comparison.only_in_a));
  if (!comparison.only_in_b.empty()) apart.push_back("only in B: " + RangeList(comparison.only_in_b));
  if (!apart.empty()) {
    chart.footnote = "Ranges not compared, " + apart.front();
    if (apart.size() > 1) chart.footnote += "; " + apart.back();
  }
  return chart;
}

}  // namespace vantrel::results_app
