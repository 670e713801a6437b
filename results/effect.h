#pragma once
// How fast B ran against A, as the ratio of their frame rates with a 95 % confidence interval:
// Welch's t (unequal variances) on the logarithms of the runs' average frame rates. Frame rates
// are rates, so on a log scale "3 % faster" and "3 % slower" weigh alike and a ratio's interval is
// a difference's: the ratio is of the series' geometric means.
#include <cstddef>
#include <optional>
#include <span>

namespace vantrel::results {

inline constexpr double kConfidence = 0.95;

// The logarithms of a series' run averages, as the interval needs them.
struct LogSample {
  std::size_t runs = 0;
  double mean = 0;           // of ln(average FPS)
  std::optional<double> sd;  // their sample standard deviation; from 2 runs
  bool measured = true;      // false when a run measured no frame rate: 0 FPS has no logarithm
};

LogSample LogSampleOf(std::span<const double> averages);

// Why a comparison has no interval.
enum class NoInterval {
  kNone,         // it has one
  kTooFewRuns,   // a series of fewer than 2 runs has no spread to judge it by
  kNoFrameRate,  // a run measured no frame rate
  kNoSpread,     // the runs of both series were all alike: nothing tells how far the means may be off
};

struct Effect {
  double ratio = 1;  // B over A
  NoInterval missing = NoInterval::kNone;
  // The interval of the ratio; both equal to `ratio` while `missing` says why there is none.
  double low = 1, high = 1;
  double standard_error = 0;      // of the difference of the mean logarithms
  double degrees_of_freedom = 0;  // Welch-Satterthwaite
  double critical_t = 0;          // Student's t at (1 + kConfidence) / 2 for those
};

Effect EffectOf(const LogSample& a, const LogSample& b);

// A ratio as a percentage: 1.031 is +3.1.
constexpr double PercentOfRatio(double ratio) { return (ratio - 1) * 100; }

}  // namespace vantrel::results
