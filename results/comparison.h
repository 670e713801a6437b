#pragma once
// Two runs side by side: how much faster or slower B ran than A, and how the time spent in each
// frame-rate range moved. Buckets are matched by their range, so runs whose charts split the
// frame rates differently are compared on the ranges they share.
#include <optional>
#include <vector>

#include "results/chart.h"

namespace vantrel::results {

struct BucketRange {
  int low = 0;
  int high = 0;
  friend bool operator==(const BucketRange&, const BucketRange&) = default;
};

struct BucketDifference {
  BucketRange range;
  double time_percent_a = 0;
  double time_percent_b = 0;
  double difference = 0;  // B - A, in percentage points
};

struct Comparison {
  double average_difference = 0;                  // B - A, frames per second
  std::optional<double> average_percent;          // (B - A) / A * 100; none when A averaged 0.00
  std::vector<BucketDifference> shared;           // in A's order
  std::vector<BucketRange> only_in_a, only_in_b;  // each in its run's order
};

// A range that stands twice in one run is matched with the other run's ranges in turn.
Comparison CompareRuns(const BenchmarkRun& a, const BenchmarkRun& b);

}  // namespace vantrel::results
