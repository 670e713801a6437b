#include "results/series.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numeric>

#include "results/columns.h"
#include "text/decimal.h"
#include "results/machine_fields.h"

namespace vantrel::results {
namespace {

std::optional<BucketRange> SlowTail(std::span<const BenchmarkRun* const> runs) {
  std::map<std::pair<int, int>, double> mean_chart;  // by range, slowest first
  for (const BenchmarkRun* run : runs) {
    // Dividing by the number of all runs counts a run without this range as 0: 1.6 % in one of two
    // runs adds 0.8.
    for (const Bucket& bucket : run->buckets)
      mean_chart[{bucket.low, bucket.high}] += bucket.time_percent / runs.size();
  }
  double below = 0;
  for (const auto& [range, percent] : mean_chart) {
    below += percent;
    // The margin absorbs rounding: ten times 0.1 adds up to slightly less than 1. With means of
    // 0.8 and 0.5 the sum reaches 1.3 at the second range, which is returned.
    if (below >= kSlowTailPercent - 1e-9) return BucketRange{range.first, range.second};
  }
  return std::nullopt;
}

std::string Advice(const SeriesStats& stats) {
  if (stats.runs < kSettledRuns) {
    std::string advice = "run it again: ";
    advice += std::to_string(stats.runs);
    advice += stats.runs == 1 ? " run so far, " : " runs so far, ";
    advice += std::to_string(kSettledRuns);
    advice += " are needed to judge the spread";
    return advice;
  }
  if (!stats.sd_percent) return "run it again: the runs measured no frame rate";
  const std::string spread = "the spread is " +
                             text::DecimalText(*stats.sd_percent, kSpreadDecimals, text::Sign::kNoNegativeZero) +
                             " % of the mean";
  return stats.settled ? "settled: " + spread : "run it again: " + spread;
}

}  // namespace

SeriesStats SeriesStatsOf(std::span<const BenchmarkRun* const> runs) {
  SeriesStats stats;
  stats.runs = runs.size();
  if (runs.empty()) {
    stats.advice = Advice(stats);
    return stats;
  }
  const auto fps = [](const BenchmarkRun* run) { return run->average_fps; };
  std::vector<double> averages;
  double above_30 = 0;
  stats.min_fps = stats.max_fps = fps(runs[0]);
  for (const BenchmarkRun* run : runs) {
    averages.push_back(fps(run));
    stats.min_fps = std::min(stats.min_fps, fps(run));
    stats.max_fps = std::max(stats.max_fps, fps(run));
    if (run->percent_above_30) {
      above_30 += *run->percent_above_30;
      ++stats.runs_with_percent_above_30;
    }
  }
  const SettledVerdictOf verdict = SettledVerdict(averages);
  stats.mean_fps = verdict.mean_fps;
  stats.sd_fps = verdict.sd_fps;
  stats.sd_percent = verdict.sd_percent;
  stats.settled = verdict.settled;
  stats.logs = LogSampleOf(averages);
  if (stats.runs_with_percent_above_30 > 0) stats.mean_percent_above_30 = above_30 / stats.runs_with_percent_above_30;
  stats.slow_tail = SlowTail(runs);
  stats.advice = Advice(stats);
  return stats;
}

std::vector<Series> FormSeries(std::span<const BenchmarkRun> runs, std::span<const JournalEntry> entries,
                               const RunJoin& join) {
  std::vector<std::size_t> joined;
  for (std::size_t r = 0; r < runs.size() && r < join.entry_of_run.size(); ++r) {
    if (join.entry_of_run[r]) joined.push_back(r);
  }
  std::stable_sort(joined.begin(), joined.end(),
                   [&runs](std::size_t a, std::size_t b) { return runs[a].time < runs[b].time; });

  std::vector<Series> series;
  std::map<std::string, std::size_t> by_key;
  for (const std::size_t r : joined) {
    const run::JournalRecord& record = *entries[*join.entry_of_run[r]].settings;
    if (run::IsWarmUp(record)) continue;
    const auto [it, added] = by_key.try_emplace(SeriesKey(record), series.size());
    if (added) series.push_back({record, {}, {}});
    series[it->second].runs.push_back(r);
  }
  for (Series& one : series) {
    std::vector<const BenchmarkRun*> members;
    for (const std::size_t r : one.runs) members.push_back(&runs[r]);
    one.stats = SeriesStatsOf(members);
  }
  const auto latest = [&runs](const Series& one) { return runs[one.runs.back()].time; };
  std::stable_sort(series.begin(), series.end(),
                   [&latest](const Series& a, const Series& b) { return latest(b) < latest(a); });
  return series;
}

std::pair<const Series*, const Series*> OlderFirst(const Series& x, const Series& y,
                                                   std::span<const BenchmarkRun> runs) {
  const auto first = [&runs](const Series& one) {
    return one.runs.empty() || one.runs.front() >= runs.size() ? text::Timestamp{} : runs[one.runs.front()].time;
  };
  if (first(y) < first(x)) return {&y, &x};
  return {&x, &y};
}

}  // namespace vantrel::results
