#include "results/verdict.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "results/student_t.h"

namespace vantrel::results {
namespace {

// The standard normal's 90 % quantile: the power of 80 % for both one-sided tests together; and
// its 97.5 % quantile, where Student's t tends to.
constexpr double kZ90 = 1.2815515655446004;
constexpr double kZ975 = 1.959963984540054;
// More runs than anyone would run; a spread far beyond the margin asks for no more than this.
constexpr int kMostRunsToTellApart = 1000000;

// About how many more runs of each would decide: aimed at the nearer of the two decisions the
// runs so far point to (the interval clear of 1 by the difference seen, or inside the margin by
// what the difference leaves of it), at the spread of both series together.
int MoreRuns(const Effect& effect, const LogSample& a, const LogSample& b, double margin_percent) {
  const double seen = std::fabs(PercentOfRatio(effect.ratio));
  const double target = std::max(seen, margin_percent - seen);
  const double pooled_sd = std::sqrt((*a.sd * *a.sd + *b.sd * *b.sd) / 2);
  const int needed = RunsToTellApart(pooled_sd, target);
  return std::max(1, needed - static_cast<int>(std::min(a.runs, b.runs)));
}

}  // namespace

int MarginChoiceIndex(double margin_percent) {
  int found = -1;
  for (std::size_t i = 0; i < std::size(kMarginChoices); ++i) {
    if (kMarginChoices[i].percent == margin_percent) return static_cast<int>(i);
    if (kMarginChoices[i].percent == kDefaultMarginPercent) found = static_cast<int>(i);
  }
  return found;
}

double ClampedMargin(double margin_percent) {
  if (!std::isfinite(margin_percent)) return kDefaultMarginPercent;
  return std::clamp(margin_percent, kLeastMarginPercent, kMostMarginPercent);
}

Verdict Judge(const Effect& effect, const LogSample& a, const LogSample& b, double margin_percent) {
  margin_percent = ClampedMargin(margin_percent);
  Verdict verdict;
  if (effect.missing != NoInterval::kNone) return verdict;
  const double above = 1 + margin_percent / 100, below = 1 - margin_percent / 100;
  if (effect.low > 1 || effect.high < 1) {
    const bool faster = effect.low > 1;
    verdict.kind = faster ? VerdictKind::kFaster : VerdictKind::kSlower;
    const bool larger = faster ? effect.low > above : effect.high < below;
    const bool smaller = faster ? effect.high < above : effect.low > below;
    verdict.against_margin = larger    ? AgainstMargin::kLarger
                             : smaller ? AgainstMargin::kSmaller
                                       : AgainstMargin::kEither;
    return verdict;
  }
  if (effect.low > below && effect.high < above) {
    verdict.kind = VerdictKind::kNoLargerDifference;
    return verdict;
  }
  verdict.more_runs = MoreRuns(effect, a, b, margin_percent);
  return verdict;
}

int RunsToTellApart(double log_sd, double difference_percent) {
  if (!(log_sd > 0)) return 2;
  const double d = std::log1p(std::max(difference_percent, 1e-6) / 100);
  const double scale = (log_sd / d) * (log_sd / d);
  if (!std::isfinite(scale) || 2 * (kZ975 + kZ90) * (kZ975 + kZ90) * scale >= kMostRunsToTellApart) {
    return kMostRunsToTellApart;
  }
  const auto needed = [scale](int n) {
    const double t = StudentTQuantile((1 + kConfidence) / 2, 2.0 * n - 2);
    return 2 * (t + kZ90) * (t + kZ90) * scale;
  };
  // The normal's quantile in place of t gives a count just too low; t shrinks as n grows.
  int n = std::max(2, static_cast<int>(std::ceil(2 * (kZ975 + kZ90) * (kZ975 + kZ90) * scale)));
  while (n < needed(n)) ++n;
  return n;
}

}  // namespace vantrel::results
