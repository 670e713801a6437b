#include "results/comparison.h"

namespace vantrel::results {

Comparison CompareRuns(const BenchmarkRun& a, const BenchmarkRun& b) {
  Comparison result;
  result.average_difference = b.average_fps - a.average_fps;
  if (a.average_fps != 0) result.average_percent = result.average_difference / a.average_fps * 100;

  std::vector<bool> b_used(b.buckets.size(), false);
  for (const Bucket& x : a.buckets) {
    const BucketRange range{x.low, x.high};
    bool matched = false;
    for (std::size_t j = 0; j < b.buckets.size() && !matched; ++j) {
      const Bucket& y = b.buckets[j];
      if (b_used[j] || y.low != x.low || y.high != x.high) continue;
      b_used[j] = matched = true;
      result.shared.push_back({range, x.time_percent, y.time_percent, y.time_percent - x.time_percent});
    }
    if (!matched) result.only_in_a.push_back(range);
  }
  for (std::size_t j = 0; j < b.buckets.size(); ++j) {
    if (!b_used[j]) result.only_in_b.push_back({b.buckets[j].low, b.buckets[j].high});
  }
  return result;
}

}  // namespace vantrel::results
