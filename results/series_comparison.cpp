#include "results/series_comparison.h"

#include <cmath>
#include <limits>

#include "results/columns.h"
#include "text/decimal.h"
#include "results/student_t.h"

namespace vantrel::results {
namespace {

WelchTest Welch(const SeriesStats& a, const SeriesStats& b) {
  const double na = static_cast<double>(a.runs), nb = static_cast<double>(b.runs);
  const double va = *a.sd_fps * *a.sd_fps / na, vb = *b.sd_fps * *b.sd_fps / nb;
  const double difference = b.mean_fps - a.mean_fps;
  WelchTest test;
  if (va + vb == 0) {
    // Neither series varied at all: any difference stands out, and none is none.
    test.degrees_of_freedom = na + nb - 2;
    test.t = difference == 0 ? 0 : std::copysign(std::numeric_limits<double>::infinity(), difference);
  } else {
    test.t = difference / std::sqrt(va + vb);
    // As shares of their sum, so that variances near the ends of the doubles neither square to 0
    // nor to infinity: the same value, and always between the smaller n - 1 and the sum of both.
    const double share_a = va / (va + vb), share_b = vb / (va + vb);
    test.degrees_of_freedom = 1 / (share_a * share_a / (na - 1) + share_b * share_b / (nb - 1));
  }
  test.critical_t = StudentTQuantile(1 - (1 - kConfidence) / 2, test.degrees_of_freedom);
  test.beyond_noise = std::fabs(test.t) > test.critical_t;
  return test;
}

std::string Words(const SeriesComparison& c) {
  std::string words;
  if (c.difference_fps == 0) {
    words = "B ran as fast as A";
  } else {
    // As many decimals as the difference's own line above these words, so that both agree.
    words = "B ran " + text::DecimalText(std::fabs(c.difference_fps)) + " FPS";
    if (c.difference_percent) words += " (" + text::DecimalText(std::fabs(*c.difference_percent)) + " %)";
    words += c.difference_fps > 0 ? " faster than A" : " slower than A";
  }
  if (!c.test) return words + "; too few runs to tell whether that is more than the noise (2 runs each are needed)";
  const std::string how = " (Welch's t-test at 95 %: t = " +
                          (std::isinf(c.test->t) ? std::string(c.test->t > 0 ? "infinite" : "-infinite")
                                                 : text::DecimalText(c.test->t, 1, text::Sign::kNoNegativeZero)) +
                          " with " + text::DecimalText(c.test->degrees_of_freedom, 1, text::Sign::kNoNegativeZero) +
                          " degrees of freedom, beyond " +
                          text::DecimalText(c.test->critical_t, 1, text::Sign::kNoNegativeZero) + ")";
  if (c.test->beyond_noise) return words + "; that is more than the run-to-run noise" + how;
  return words + "; that is within the run-to-run noise" + how;
}

}  // namespace

SeriesComparison CompareSeries(const SeriesStats& a, const SeriesStats& b) {
  SeriesComparison comparison;
  comparison.difference_fps = b.mean_fps - a.mean_fps;
  comparison.difference_percent = PercentOf(comparison.difference_fps, a.mean_fps);
  if (a.runs >= 2 && b.runs >= 2 && a.sd_fps && b.sd_fps) comparison.test = Welch(a, b);
  comparison.words = Words(comparison);
  return comparison;
}

}  // namespace vantrel::results
