#include "results/series_comparison.h"

#include <cmath>

#include "results/columns.h"
#include "text/decimal.h"

namespace vantrel::results {
namespace {

// A ratio as its size and its direction: "3.1 %" and "faster"; no direction for none.
struct Change {
  std::string size, way;
};

Change ChangeOf(double ratio) {
  const double percent = PercentOfRatio(ratio);
  // Two decimals where one would show a difference as none.
  const int decimals = std::fabs(percent) < 0.095 ? 2 : 1;
  const std::string size = text::DecimalText(std::fabs(percent), decimals, text::Sign::kNoNegativeZero);
  if (size == "0.00") return {"0.00 %", ""};
  return {size + " %", percent > 0 ? "faster" : "slower"};
}

std::string NoIntervalText(NoInterval missing) {
  switch (missing) {
    case NoInterval::kNone: break;
    case NoInterval::kTooFewRuns: return "each series needs at least 2 runs";
    case NoInterval::kNoFrameRate: return "a run measured next to no frame rate";
    case NoInterval::kNoSpread:
      return "the runs of each series were all alike, so nothing shows how far off a mean may be";
  }
  return "";
}

std::string EffectWords(const SeriesComparison& c) {
  const Effect& e = c.effect;
  if (e.missing == NoInterval::kNoFrameRate) {
    return "B ran " + text::DecimalText(std::fabs(c.difference_fps)) + " FPS " +
           (c.difference_fps >= 0 ? "faster" : "slower") +
           " than A; no interval can be given: " + NoIntervalText(e.missing);
  }
  const Change point = ChangeOf(e.ratio);
  // Equal means say nothing by themselves: the figure, not "as fast".
  std::string words = point.way.empty() ? "B against A: 0.00 %" : "B ran " + ChangeText(e.ratio) + " than A";
  if (e.missing != NoInterval::kNone) return words + "; no interval can be given: " + NoIntervalText(e.missing);
  return words + " (95 % interval: " + IntervalText(e.low, e.high) + ")";
}

std::string VerdictWords(const SeriesComparison& c) {
  const std::string margin = MarginText(c.margin_percent);
  const Verdict& v = c.verdict;
  switch (v.kind) {
    case VerdictKind::kFaster:
    case VerdictKind::kSlower: {
      const std::string way = v.kind == VerdictKind::kFaster ? "faster" : "slower";
      switch (v.against_margin) {
        case AgainstMargin::kLarger: return "Verdict: " + way + ", by more than the " + margin + " margin";
        case AgainstMargin::kSmaller: return "Verdict: " + way + ", but by less than the " + margin + " margin";
        case AgainstMargin::kEither: return "Verdict: " + way + ", perhaps by less than the " + margin + " margin";
      }
      break;
    }
    case VerdictKind::kNoLargerDifference: return "Verdict: no difference larger than " + margin + " (the margin)";
    case VerdictKind::kCantTell: break;
  }
  if (!v.more_runs) return "Verdict: can't tell yet: " + NoIntervalText(c.effect.missing);
  return "Verdict: can't tell yet at a margin of " + margin + ": about " + std::to_string(*v.more_runs) +
         (*v.more_runs == 1 ? " more run" : " more runs") + " of each would most likely decide it";
}

std::string VerdictLabel(const SeriesComparison& c) {
  switch (c.verdict.kind) {
    case VerdictKind::kFaster: return "faster";
    case VerdictKind::kSlower: return "slower";
    case VerdictKind::kNoLargerDifference: return "no difference larger than " + MarginText(c.margin_percent);
    case VerdictKind::kCantTell: break;
  }
  return "can't tell yet";
}

}  // namespace

std::string MarginText(double margin_percent) {
  std::string text = text::DecimalText(margin_percent, 1, text::Sign::kNoNegativeZero);
  if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  return text + " %";
}

// "0.4 % to 5.8 % faster", "0.4 % to 5.8 % slower": the direction once when both ends share it,
// the smaller change first.
std::string IntervalText(double low_ratio, double high_ratio) {
  const Change low = ChangeOf(low_ratio), high = ChangeOf(high_ratio);
  if (low.way == "faster" && high.way == "faster") return low.size + " to " + high.size + " faster";
  if (low.way == "slower" && high.way == "slower") return high.size + " to " + low.size + " slower";
  return ChangeText(low_ratio) + " to " + ChangeText(high_ratio);
}

std::string ChangeText(double ratio) {
  const Change change = ChangeOf(ratio);
  return change.way.empty() ? change.size : change.size + " " + change.way;
}

SeriesComparison CompareSeries(const SeriesStats& a, const SeriesStats& b, double margin_percent) {
  SeriesComparison comparison;
  comparison.margin_percent = ClampedMargin(margin_percent);
  comparison.difference_fps = b.mean_fps - a.mean_fps;
  comparison.difference_percent = PercentOf(comparison.difference_fps, a.mean_fps);
  comparison.effect = EffectOf(a.logs, b.logs);
  comparison.verdict = Judge(comparison.effect, a.logs, b.logs, comparison.margin_percent);
  comparison.effect_words = EffectWords(comparison);
  comparison.verdict_words = VerdictWords(comparison);
  comparison.verdict_label = VerdictLabel(comparison);
  comparison.words = comparison.effect_words + "; " + comparison.verdict_words;
  return comparison;
}

}  // namespace vantrel::results
