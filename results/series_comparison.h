#pragma once
// Two series side by side: how much faster B ran than A, the ratio's 95 % interval, and what that
// lets the player conclude at the margin: faster, slower, no difference larger than the margin, or
// can't tell yet (results/verdict.h).
#include <optional>
#include <string>

#include "results/effect.h"
#include "results/series.h"
#include "results/verdict.h"

namespace vantrel::results {

struct SeriesComparison {
  double difference_fps = 0;                 // mean B - mean A
  std::optional<double> difference_percent;  // of A's mean; none when A's mean is 0.00
  double margin_percent = kDefaultMarginPercent;
  Effect effect;
  Verdict verdict;
  // "B ran 3.1 % faster than A (95 % interval: 0.4 % to 5.8 % faster)", or why no interval.
  std::string effect_words;
  // "Verdict: faster, by more than the 2 % margin", "Verdict: can't tell yet at a margin of 2 %: ..."
  std::string verdict_words;
  // "faster", "slower", "no difference larger than 2 %", "can't tell yet": for a table's cell.
  std::string verdict_label;
  std::string words;  // both, "effect; verdict"
};

SeriesComparison CompareSeries(const SeriesStats& a, const SeriesStats& b,
                               double margin_percent = kDefaultMarginPercent);

// "2 %", "0.5 %": a margin as the verdicts name it.
std::string MarginText(double margin_percent);
// "3.1 % faster", "1.2 % slower", "0.00 %": a ratio in words.
std::string ChangeText(double ratio);
// A ratio's interval in words: "0.4 % to 5.8 % faster", "1.2 % slower to 0.5 % faster".
std::string IntervalText(double low_ratio, double high_ratio);

}  // namespace vantrel::results
