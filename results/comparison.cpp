#include "results/comparison.h"

#include <cstdint>
#include <unordered_map>

#include "results/columns.h"

namespace vantrel::results {
namespace {

std::uint64_t Key(const Bucket& bucket) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(bucket.low)) << 32 |
         static_cast<std::uint32_t>(bucket.high);
}

}  // namespace

Comparison CompareRuns(const BenchmarkRun& a, const BenchmarkRun& b) {
  Comparison result;
  result.average_difference = b.average_fps - a.average_fps;
  result.average_percent = PercentOf(result.average_difference, a.average_fps);

  // B's buckets of each range, in B's order: `first` holds the next one not yet matched, `next`
  // the one after it. A's buckets each take the next of their range, in one pass over each run.
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::unordered_map<std::uint64_t, std::size_t> first;
  first.reserve(b.buckets.size());
  std::vector<std::size_t> next(b.buckets.size(), kNone);
  std::vector<bool> b_used(b.buckets.size(), false);
  for (std::size_t j = b.buckets.size(); j-- > 0;) {
    const auto [at, added] = first.try_emplace(Key(b.buckets[j]), j);
    if (!added) {
      next[j] = at->second;
      at->second = j;
    }
  }
  for (const Bucket& x : a.buckets) {
    const BucketRange range{x.low, x.high};
    const auto at = first.find(Key(x));
    if (at == first.end() || at->second == kNone) {
      result.only_in_a.push_back(range);
      continue;
    }
    const std::size_t j = at->second;
    at->second = next[j];
    b_used[j] = true;
    const Bucket& y = b.buckets[j];
    result.shared.push_back({range, x.time_percent, y.time_percent, y.time_percent - x.time_percent});
  }
  for (std::size_t j = 0; j < b.buckets.size(); ++j) {
    if (!b_used[j]) result.only_in_b.push_back({b.buckets[j].low, b.buckets[j].high});
  }
  return result;
}

}  // namespace vantrel::results
