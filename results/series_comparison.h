#pragma once
// Two series side by side: how much faster B ran than A, and whether that is more than the
// run-to-run noise, by Welch's t-test (unequal variances) at the 95 % level, two-sided.
#include <optional>
#include <string>

#include "results/series.h"

namespace vantrel::results {

inline constexpr double kConfidence = 0.95;

struct WelchTest {
  double t = 0;                   // (mean B - mean A) / its standard error; infinite without spread
  double degrees_of_freedom = 0;  // Welch-Satterthwaite
  double critical_t = 0;          // the two-sided 95 % quantile for those degrees of freedom
  bool beyond_noise = false;      // |t| > critical_t
};

struct SeriesComparison {
  double difference_fps = 0;                 // mean B - mean A
  std::optional<double> difference_percent;  // of A's mean; none when A's mean is 0.00
  std::optional<WelchTest> test;             // none below 2 runs in either series
  std::string words;                         // the finding in plain words
};

SeriesComparison CompareSeries(const SeriesStats& a, const SeriesStats& b);

}  // namespace vantrel::results
