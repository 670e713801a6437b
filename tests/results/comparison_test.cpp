// Two runs compared: the averages, and the time shares matched by bucket range.
#include <gtest/gtest.h>

#include <vector>

#include "results/comparison.h"

namespace vantrel::results {
namespace {

// Sets only the average and the buckets; the run's other fields keep their defaults, so a case
// rests on these two alone. Each bucket is written as low, high, time share, frame share.
BenchmarkRun WithBuckets(double average, std::vector<Bucket> buckets) {
  BenchmarkRun run;
  run.average_fps = average;
  run.buckets = std::move(buckets);
  return run;
}

// One expected match, with the time share of each run. The difference isn't stored: the loop works
// it out as b - a, so 20 against 10 must give -10.
struct Shared {
  int low, high;
  double a, b;
};

struct Case {
  const char* what;
  BenchmarkRun a, b;
  double average_difference;
  // Relative to run A: from 40 to 50 is 10 / 40, so 25, while from 50 to 40 is -20. An average of
  // 1e-300 must give nullopt as 0 does, so testing A for exactly zero would not be enough.
  std::optional<double> average_percent;
  // In the order of A's buckets, whatever B's order. Repeated ranges pair up first with first: A's
  // 20 and 5 meet B's 25 and 7, and B's third 0-30 is left for only_in_b.
  std::vector<Shared> shared;
  std::vector<BucketRange> only_in_a, only_in_b;
};

TEST(CompareRuns, AveragesAndSharesByRange) {
  const Case cases[] = {
      {"same layout",
       WithBuckets(40, {{0, 30, 20, 10}, {30, 60, 50, 45}, {60, 999, 30, 45}}),
       WithBuckets(50, {{0, 30, 10, 5}, {30, 60, 40, 40}, {60, 999, 50, 55}}),
       10,
       25,
       {{0, 30, 20, 10}, {30, 60, 50, 40}, {60, 999, 30, 50}},
       {},
       {}},
      {"B slower",
       WithBuckets(50, {{0, 30, 10, 5}}),
       WithBuckets(40, {{0, 30, 20, 10}}),
       -10,
       -20,
       {{0, 30, 10, 20}},
       {},
       {}},
      {"A averaged 0: no percentage", WithBuckets(0, {}), WithBuckets(12.5, {}), 12.5, std::nullopt, {}, {}, {}},
      {"A averaged next to nothing: no percentage of it",
       WithBuckets(1e-300, {}),
       WithBuckets(10000, {}),
       10000,
       std::nullopt,
       {},
       {},
       {}},
      {"different layouts: the shared ranges, the rest reported",
       WithBuckets(40, {{0, 30, 20, 10}, {30, 60, 50, 45}, {60, 999, 30, 45}}),
       WithBuckets(40, {{0, 30, 25, 10}, {30, 60, 45, 45}, {60, 90, 20, 30}, {90, 999, 10, 15}}),
       0,
       0,
       {{0, 30, 20, 25}, {30, 60, 50, 45}},
       {{60, 999}},
       {{60, 90}, {90, 999}}},
      {"B's buckets in another order",
       WithBuckets(40, {{0, 30, 20, 10}, {30, 60, 80, 90}}),
       WithBuckets(40, {{30, 60, 70, 80}, {0, 30, 30, 20}}),
       0,
       0,
       {{0, 30, 20, 30}, {30, 60, 80, 70}},
       {},
       {}},
      {"a range twice is matched in turn",
       WithBuckets(40, {{0, 30, 20, 10}, {0, 30, 5, 5}}),
       WithBuckets(40, {{0, 30, 25, 10}}),
       0,
       0,
       {{0, 30, 20, 25}},
       {{0, 30}},
       {}},
      {"a range twice in both, B's in its order",
       WithBuckets(40, {{0, 30, 20, 10}, {5, 9, 1, 1}, {0, 30, 5, 5}}),
       WithBuckets(40, {{0, 30, 25, 10}, {0, 30, 7, 7}, {0, 30, 9, 9}}),
       0,
       0,
       {{0, 30, 20, 25}, {0, 30, 5, 7}},
       {{5, 9}},
       {{0, 30}}},
      {"overlapping but not equal ranges are not matched",
       WithBuckets(40, {{0, 30, 100, 100}}),
       WithBuckets(40, {{0, 31, 100, 100}}),
       0,
       0,
       {},
       {{0, 30}},
       {{0, 31}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Comparison result = CompareRuns(c.a, c.b);
    EXPECT_DOUBLE_EQ(result.average_difference, c.average_difference);
    // Compared before the values, because the guard below skips them when either side is empty and
    // would hide a missing percentage.
    EXPECT_EQ(result.average_percent.has_value(), c.average_percent.has_value());
    if (result.average_percent && c.average_percent) {
      EXPECT_DOUBLE_EQ(*result.average_percent, *c.average_percent);
    }
    // Must stop here on a mismatch, since the loop below indexes the result by the expected count.
    ASSERT_EQ(result.shared.size(), c.shared.size());
    for (std::size_t i = 0; i < c.shared.size(); ++i) {
      const BucketDifference& d = result.shared[i];
      EXPECT_EQ(d.range, (BucketRange{c.shared[i].low, c.shared[i].high})) << "bucket " << i;
      EXPECT_DOUBLE_EQ(d.time_percent_a, c.shared[i].a) << "bucket " << i;
      EXPECT_DOUBLE_EQ(d.time_percent_b, c.shared[i].b) << "bucket " << i;
      EXPECT_DOUBLE_EQ(d.difference, c.shared[i].b - c.shared[i].a) << "bucket " << i;
    }
    EXPECT_EQ(result.only_in_a, c.only_in_a);
    EXPECT_EQ(result.only_in_b, c.only_in_b);
  }
}

// Charts of any size are compared in one pass over each: B's ranges in the reverse order, each
// found where it stands and matched to its own value.
TEST(CompareRuns, AHundredThousandBucketsEachInReverseOrder) {
  // Large enough that searching B from its start for each range would take about five billion
  // steps.
  constexpr int kBuckets = 100000;
  BenchmarkRun a, b;
  for (int i = 0; i < kBuckets; ++i) a.buckets.push_back({i, i + 1, i % 100 * 1.0, 0});
  // Counts down from 99999 to 0. Adding 0.5 to a small whole number is exact in a double, so each
  // difference is exactly 0.5.
  for (int i = kBuckets; i-- > 0;) b.buckets.push_back({i, i + 1, i % 100 * 1.0 + 0.5, 0});
  // Starts where A's last range ends, so it has no partner and must be the one range left over.
  b.buckets.push_back({kBuckets, kBuckets + 1, 1, 1});
  const Comparison result = CompareRuns(a, b);
  ASSERT_EQ(result.shared.size(), static_cast<std::size_t>(kBuckets));
  for (int i = 0; i < kBuckets; ++i) {
    const BucketDifference& d = result.shared[i];
    // ASSERT ends the test at the first wrong bucket instead of printing up to 100000 failures.
    ASSERT_EQ(d.range, (BucketRange{i, i + 1})) << i;
    ASSERT_DOUBLE_EQ(d.difference, 0.5) << i;
  }
  EXPECT_TRUE(result.only_in_a.empty());
  EXPECT_EQ(result.only_in_b, (std::vector<BucketRange>{{kBuckets, kBuckets + 1}}));
}

}  // namespace
}  // namespace vantrel::results
