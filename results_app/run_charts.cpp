#include "results_app/run_charts.h"

#include <vector>

#include "results/columns.h"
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
  return run.level + ", " + results::ModeText(run.mode) + ", " + results::TimestampText(run.time) + ": " +
         results::DecimalText(run.average_fps) + " FPS average";
}

std::string SignedText(double value) {
  std::string text = results::DecimalText(value);
  if (text == "-0.00") return "0.00";
  return value > 0 && text != "0.00" ? "+" + text : text;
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

BarChart ComparisonChart(const results::BenchmarkRun& a, const results::BenchmarkRun& b) {
  const results::Comparison comparison = results::CompareRuns(a, b);
  std::string difference = "B - A: " + SignedText(comparison.average_difference) + " FPS average";
  if (comparison.average_percent) difference += " (" + SignedText(*comparison.average_percent) + " %)";
  BarChart chart;
  chart.title_lines = {"A: " + RunTitle(a), "B: " + RunTitle(b), difference,
                       "Share of the measured time in each frame-rate range (%), B - A under each range"};
  chart.series = {"A", "B"};
  for (const results::BucketDifference& shared : comparison.shared) {
    chart.groups.push_back({results::BucketLabel({shared.range.low, shared.range.high}),
                            {shared.time_percent_a, shared.time_percent_b},
                            SignedText(shared.difference)});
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
