#pragma once
// Whether a configuration's frame rate drifted across a plan's rounds: the least-squares slope of
// its runs' average frame rates against their round numbers, with the slope's 95 % interval from
// Student's t at n - 2 degrees of freedom. Only an interval that excludes zero says the machine
// changed; one that holds zero says that no trend could be told from the noise, not that there was
// none.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vantrel::repeat {

// A counted run of a configuration: its round and its chart's average frame rate.
struct RoundRun {
  int round = 0;
  double average_fps = 0;
  friend bool operator==(const RoundRun&, const RoundRun&) = default;
};

struct LineFit {
  double slope = 0;  // per round
  double intercept = 0;
  double slope_error = 0;  // the slope's standard error
  double degrees_of_freedom = 0;
  double low = 0, high = 0;  // the slope's interval, 95 % unless asked for another
};

// The fit of y against x, the slope's interval at `level` (0.95: 95 %); none with fewer than 3
// points or fewer than 2 distinct x.
std::optional<LineFit> FitLine(std::span<const double> x, std::span<const double> y, double level = 0.95);

struct Drift {
  std::optional<LineFit> fit;
  double mean_fps = 0;
  // The fitted change from the first round to the last in % of the mean, and its interval.
  double change_percent = 0;
  double low_percent = 0, high_percent = 0;
  bool drifted = false;  // the interval excludes zero
  // "the frame rate fell 2.1 % across the rounds: the machine's state changed during the plan", or
  // why nothing can be said.
  std::string text;
};

// The test of one configuration, its interval at `level`.
Drift DriftOf(std::span<const RoundRun> runs, double level = 0.95);

// The test of every configuration of a plan, by configuration. With k configurations tested,
// each is tested at 1 - 0.05 / k (Bonferroni), so that a steady machine is said to have drifted
// in any of them at most 5 % of the time; the words name that interval ("98.3 % interval").
std::vector<Drift> PlanDrifts(const std::vector<std::vector<RoundRun>>& runs);

}  // namespace vantrel::repeat
