#include "repeat/drift.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "results/student_t.h"
#include "text/decimal.h"

namespace vantrel::repeat {
namespace {

constexpr std::size_t kFewestRuns = 3;

std::string Percent(double value) { return text::DecimalText(value, 1, text::Sign::kNoNegativeZero) + " %"; }

std::string SignedPercent(double value) { return text::DecimalText(value, 1, text::Sign::kAlways) + " %"; }

// "95 %", "98.3 %".
std::string LevelText(double level) {
  const double percent = level * 100;
  const bool whole = std::abs(percent - std::round(percent)) < 1e-9;
  return text::DecimalText(percent, whole ? 0 : 1, text::Sign::kNoNegativeZero) + " %";
}

constexpr double kPlanErrorRate = 0.05;

}  // namespace

std::optional<LineFit> FitLine(std::span<const double> x, std::span<const double> y, double level) {
  const std::size_t n = std::min(x.size(), y.size());
  if (n < kFewestRuns) return std::nullopt;
  double mean_x = 0, mean_y = 0;
  for (std::size_t i = 0; i < n; ++i) {
    mean_x += x[i];
    mean_y += y[i];
  }
  mean_x /= n;
  mean_y /= n;
  double sxx = 0, sxy = 0;
  for (std::size_t i = 0; i < n; ++i) {
    sxx += (x[i] - mean_x) * (x[i] - mean_x);
    sxy += (x[i] - mean_x) * (y[i] - mean_y);
  }
  if (!(sxx > 0)) return std::nullopt;
  LineFit fit;
  fit.slope = sxy / sxx;
  fit.intercept = mean_y - fit.slope * mean_x;
  // The residuals themselves, not Syy - slope * Sxy, which cancels to noise when the fit is close.
  double residuals = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double r = y[i] - (fit.intercept + fit.slope * x[i]);
    residuals += r * r;
  }
  fit.degrees_of_freedom = static_cast<double>(n - 2);
  fit.slope_error = std::sqrt(residuals / fit.degrees_of_freedom / sxx);
  const double t = results::StudentTQuantile(1 - (1 - level) / 2, fit.degrees_of_freedom);
  fit.low = fit.slope - t * fit.slope_error;
  fit.high = fit.slope + t * fit.slope_error;
  return fit;
}

Drift DriftOf(std::span<const RoundRun> runs, double level) {
  Drift drift;
  std::vector<double> x, y;
  for (const RoundRun& run : runs) {
    x.push_back(run.round);
    y.push_back(run.average_fps);
    drift.mean_fps += run.average_fps;
  }
  if (!runs.empty()) drift.mean_fps /= static_cast<double>(runs.size());
  drift.fit = FitLine(x, y, level);
  if (!drift.fit || !(drift.mean_fps > 0)) {
    drift.fit.reset();
    drift.text = "too few runs in different rounds to test for a trend across the rounds (3 are needed)";
    return drift;
  }
  const auto [first, last] = std::minmax_element(x.begin(), x.end());
  const double across = (*last - *first) / drift.mean_fps * 100;
  drift.change_percent = drift.fit->slope * across;
  drift.low_percent = drift.fit->low * across;
  drift.high_percent = drift.fit->high * across;
  drift.drifted = drift.fit->low > 0 || drift.fit->high < 0;
  if (drift.drifted) {
    drift.text = std::string("the frame rate ") + (drift.change_percent < 0 ? "fell " : "rose ") +
                 Percent(std::abs(drift.change_percent)) +
                 " across the rounds: the machine's state changed during the plan";
  } else {
    drift.text = "no trend across the rounds could be told from the noise (" + LevelText(level) +
                 " interval: " + SignedPercent(drift.low_percent) + " to " + SignedPercent(drift.high_percent) + ")";
  }
  return drift;
}

std::vector<Drift> PlanDrifts(const std::vector<std::vector<RoundRun>>& runs) {
  const double level = 1 - kPlanErrorRate / static_cast<double>(std::max<std::size_t>(runs.size(), 1));
  std::vector<Drift> drifts;
  for (const std::vector<RoundRun>& of : runs) drifts.push_back(DriftOf(of, level));
  return drifts;
}

}  // namespace vantrel::repeat
