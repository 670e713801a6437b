#include "results/effect.h"

#include <cmath>
#include <vector>

#include "results/student_t.h"

namespace vantrel::results {

LogSample LogSampleOf(std::span<const double> averages) {
  LogSample sample;
  sample.runs = averages.size();
  if (averages.empty()) return sample;
  // Measured from the first run's logarithm, so that runs all alike have a spread of exactly 0.
  const double first = averages.front() > 0 ? std::log(averages.front()) : 0;
  std::vector<double> offsets;
  double sum = 0;
  for (const double fps : averages) {
    if (!(fps > 0) || !std::isfinite(fps)) {
      sample.measured = false;
      return sample;
    }
    offsets.push_back(std::log(fps) - first);
    sum += offsets.back();
  }
  const double mean_offset = sum / averages.size();
  sample.mean = first + mean_offset;
  if (averages.size() >= 2) {
    double squares = 0;
    for (const double offset : offsets) squares += (offset - mean_offset) * (offset - mean_offset);
    sample.sd = std::sqrt(squares / (averages.size() - 1));
  }
  return sample;
}

Effect EffectOf(const LogSample& a, const LogSample& b) {
  Effect effect;
  if (!a.measured || !b.measured) {
    effect.missing = NoInterval::kNoFrameRate;
    return effect;
  }
  const double difference = b.mean - a.mean;
  effect.ratio = effect.low = effect.high = std::exp(difference);
  if (!std::isfinite(effect.ratio) || !(effect.ratio > 0)) {
    effect.missing = NoInterval::kNoFrameRate;
    return effect;
  }
  if (!a.sd || !b.sd) {
    effect.missing = NoInterval::kTooFewRuns;
    return effect;
  }
  const double na = static_cast<double>(a.runs), nb = static_cast<double>(b.runs);
  const double va = *a.sd * *a.sd / na, vb = *b.sd * *b.sd / nb;
  if (!(va + vb > 0)) {
    effect.missing = NoInterval::kNoSpread;
    return effect;
  }
  effect.standard_error = std::sqrt(va + vb);
  // As shares of their sum, so that tiny variances neither square to 0 nor to infinity: always
  // between the smaller n - 1 and the sum of both.
  const double share_a = va / (va + vb), share_b = vb / (va + vb);
  effect.degrees_of_freedom = 1 / (share_a * share_a / (na - 1) + share_b * share_b / (nb - 1));
  effect.critical_t = StudentTQuantile((1 + kConfidence) / 2, effect.degrees_of_freedom);
  effect.low = std::exp(difference - effect.critical_t * effect.standard_error);
  effect.high = std::exp(difference + effect.critical_t * effect.standard_error);
  // Frame rates next to nothing against thousands: no ratio a double holds.
  if (!std::isfinite(effect.high) || !(effect.low > 0)) effect.missing = NoInterval::kNoFrameRate;
  return effect;
}

}  // namespace vantrel::results
