#pragma once
// What a comparison of two series lets the player conclude, at a margin: the smallest difference
// that matters to the player. One 95 % interval of the ratio (results/effect.h) decides everything,
// the same interval the player reads:
// - faster / slower: the interval lies wholly above / below 1; and against the margin, the whole
//   interval beyond it, the whole interval within it, or either;
// - no difference larger than the margin: the interval lies wholly inside 1 +- margin (both
//   one-sided tests of equivalence, each at 97.5 %);
// - can't tell yet: anything else, with about how many more runs of each would most likely decide.
#include <optional>

#include "results/effect.h"

namespace vantrel::results {

inline constexpr double kDefaultMarginPercent = 2.0;
inline constexpr double kLeastMarginPercent = 0.5;
inline constexpr double kMostMarginPercent = 10.0;

// The margins a player picks from, smallest first.
struct MarginChoice {
  double percent;
  const char* text;
};
inline constexpr MarginChoice kMarginChoices[] = {{0.5, "0.5 %"}, {1, "1 %"}, {1.5, "1.5 %"}, {2, "2 %"},  {3, "3 %"},
                                                  {4, "4 %"},     {5, "5 %"}, {7.5, "7.5 %"}, {10, "10 %"}};
// The place of `margin_percent` among kMarginChoices; the default's when it is none of them.
int MarginChoiceIndex(double margin_percent);

enum class VerdictKind { kFaster, kSlower, kNoLargerDifference, kCantTell };

// Where a faster or slower difference stands against the margin.
enum class AgainstMargin { kLarger, kSmaller, kEither };

struct Verdict {
  VerdictKind kind = VerdictKind::kCantTell;
  AgainstMargin against_margin = AgainstMargin::kEither;  // faster or slower only
  std::optional<int> more_runs;  // can't tell with an interval: about this many more runs of each
};

Verdict Judge(const Effect& effect, const LogSample& a, const LogSample& b, double margin_percent);

// Runs of each series that tell apart a difference of `difference_percent` at a spread whose
// standard deviation of the logarithms is `log_sd`: the smallest n with
//   n >= 2 (t(0.975, 2n - 2) + z(0.90))^2 (log_sd / ln(1 + difference_percent / 100))^2,
// so that with no true difference the interval lies inside the margin 80 % of the time, and with a
// true difference of that size it excludes 1 more often still. At least 2; a spread of 0 needs 2.
int RunsToTellApart(double log_sd, double difference_percent);

// The margin brought into its range.
double ClampedMargin(double margin_percent);

}  // namespace vantrel::results
