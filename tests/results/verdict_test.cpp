// The interval of B against A checked against SciPy's values (tests/results/interval_reference.h,
// written by scripts/interval-reference.py), the verdicts at their edges, the runs a question needs,
// and the words the player reads.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "results/effect.h"
#include "results/series_comparison.h"
#include "results/verdict.h"
#include "tests/results/interval_reference.h"

namespace vantrel::results {
namespace {

std::vector<double> AveragesOf(const ReferenceSide& side) {
  std::vector<double> averages = side.averages;
  const GeneratedRuns& g = side.generated;
  for (int i = 1; i <= g.count; ++i) averages.push_back(g.base * (1 + g.amplitude * std::sin(g.step * i)));
  return averages;
}

void ExpectRelative(double value, double expected, const char* what, const char* name) {
  EXPECT_LE(std::fabs(value - expected), 1e-6 * std::fabs(expected))
      << name << ": " << what << " " << value << " against " << expected;
}

TEST(Effect, MatchesTheReference) {
  for (const ReferenceCase& c : kReferenceCases) {
    const Effect effect = EffectOf(LogSampleOf(AveragesOf(c.a)), LogSampleOf(AveragesOf(c.b)));
    ASSERT_EQ(effect.missing, NoInterval::kNone) << c.name;
    ExpectRelative(effect.ratio, c.ratio, "ratio", c.name);
    ExpectRelative(effect.low, c.low, "low end", c.name);
    ExpectRelative(effect.high, c.high, "high end", c.name);
    ExpectRelative(std::log(effect.ratio) / effect.standard_error, c.t, "t", c.name);
    ExpectRelative(effect.degrees_of_freedom, c.df, "degrees of freedom", c.name);
    ExpectRelative(effect.critical_t, c.critical_t, "critical t", c.name);
  }
}

TEST(Effect, SaysWhatIsMissing) {
  const struct {
    const char* name;
    std::vector<double> a, b;
    NoInterval missing;
  } cases[] = {
      {"one run of A", {40}, {41, 42}, NoInterval::kTooFewRuns},
      {"one run each", {40}, {41}, NoInterval::kTooFewRuns},
      {"no spread on either side", {40, 40}, {41, 41, 41}, NoInterval::kNoSpread},
      {"a run of 0 FPS", {0, 40}, {41, 42}, NoInterval::kNoFrameRate},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EffectOf(LogSampleOf(c.a), LogSampleOf(c.b)).missing, c.missing) << c.name;
  }
}

// Intervals set by hand at the margin of 2 %, at and around their edges: one interval decides.
TEST(Judge, VerdictsAtTheirEdges) {
  const struct {
    const char* name;
    double low, high;
    VerdictKind kind;
    AgainstMargin against = AgainstMargin::kEither;
  } cases[] = {
      {"faster, perhaps less than the margin", 1.004, 1.058, VerdictKind::kFaster},
      {"faster, beyond the margin", 1.021, 1.06, VerdictKind::kFaster, AgainstMargin::kLarger},
      {"faster, at the margin's edge", 1.02, 1.06, VerdictKind::kFaster},
      {"faster, within the margin", 1.001, 1.015, VerdictKind::kFaster, AgainstMargin::kSmaller},
      {"touching 1", 1.0, 1.05, VerdictKind::kCantTell},
      {"slower, perhaps less", 0.94, 0.99, VerdictKind::kSlower},
      {"slower, beyond the margin", 0.95, 0.975, VerdictKind::kSlower, AgainstMargin::kLarger},
      {"slower, within the margin", 0.985, 0.999, VerdictKind::kSlower, AgainstMargin::kSmaller},
      {"touching 1 from below", 0.96, 1.0, VerdictKind::kCantTell},
      {"inside the margin", 0.985, 1.0199, VerdictKind::kNoLargerDifference},
      {"touching the margin above", 0.985, 1.02, VerdictKind::kCantTell},
      {"touching the margin below", 0.98, 1.01, VerdictKind::kCantTell},
      // Inside on one side is not enough.
      {"out below only", 0.97, 1.01, VerdictKind::kCantTell},
      {"out above only", 0.99, 1.03, VerdictKind::kCantTell},
  };
  const LogSample sample{5, std::log(60.0), 0.02, true};
  for (const auto& c : cases) {
    Effect effect;
    effect.low = c.low;
    effect.high = c.high;
    effect.ratio = std::sqrt(c.low * c.high);
    const Verdict verdict = Judge(effect, sample, sample, 2.0);
    EXPECT_EQ(verdict.kind, c.kind) << c.name;
    if (c.kind == VerdictKind::kFaster || c.kind == VerdictKind::kSlower)
      EXPECT_EQ(verdict.against_margin, c.against) << c.name;
    EXPECT_EQ(verdict.more_runs.has_value(), c.kind == VerdictKind::kCantTell) << c.name;
  }
}

TEST(Judge, MoreRunsAimAtTheNearerDecision) {
  const LogSample a{3, std::log(60.0), 0.02, true};
  Effect effect;
  effect.low = 0.96;
  effect.high = 1.04;
  // None seen: inside the margin is the decision to aim at.
  EXPECT_EQ(*Judge(effect, a, a, 2.0).more_runs, RunsToTellApart(0.02, 2.0) - 3);
  // 1.5 % seen: clear of 1 by 1.5 % is nearer than inside the margin by 0.5 %.
  effect.ratio = 1.015;
  EXPECT_EQ(*Judge(effect, a, a, 2.0).more_runs, RunsToTellApart(0.02, 1.5) - 3);
  // Runs enough already for the margin, but still undecided: at least one more.
  const LogSample many{400, std::log(60.0), 0.02, true};
  effect.ratio = 1.0;
  EXPECT_EQ(*Judge(effect, many, many, 2.0).more_runs, 1);
}

TEST(RunsToTellApart, MatchesTheReference) {
  for (const RunCountCase& c : kRunCountCases) {
    EXPECT_EQ(RunsToTellApart(c.log_sd, c.difference_percent), c.runs) << c.log_sd << " at " << c.difference_percent;
  }
  EXPECT_EQ(RunsToTellApart(0, 2.0), 2);
  EXPECT_EQ(RunsToTellApart(std::nan(""), 2.0), 2);
  EXPECT_GE(RunsToTellApart(10, 0.5), 1000000);
}

TEST(ClampedMargin, KeepsItsRange) {
  EXPECT_EQ(ClampedMargin(0.1), kLeastMarginPercent);
  EXPECT_EQ(ClampedMargin(20), kMostMarginPercent);
  EXPECT_EQ(ClampedMargin(3.5), 3.5);
  EXPECT_EQ(ClampedMargin(std::nan("")), kDefaultMarginPercent);
  EXPECT_EQ(kMarginChoices[MarginChoiceIndex(7.5)].percent, 7.5);
  EXPECT_EQ(kMarginChoices[MarginChoiceIndex(6)].percent, kDefaultMarginPercent);
}

SeriesStats StatsOf(const std::vector<double>& averages) {
  SeriesStats stats;
  stats.runs = averages.size();
  for (double fps : averages) stats.mean_fps += fps / averages.size();
  stats.logs = LogSampleOf(averages);
  return stats;
}

// The words for each kind of verdict, and for each reason there is no interval.
TEST(CompareSeries, SaysTheVerdictInWords) {
  const struct {
    const char* name;
    std::vector<double> a, b;
    double margin;
    const char *effect, *verdict, *label;
  } cases[] = {
      {"faster beyond the margin",
       {60, 61, 59},
       {66, 67, 65},
       2,
       "B ran 10.0 % faster than A (95 % interval: 6.1 % to 14.1 % faster)",
       "Verdict: faster, by more than the 2 % margin",
       "faster"},
      {"slower, perhaps by less",
       {60, 61, 59, 60.5, 59.5},
       {59, 58.5, 58.8, 59.4, 58.1},
       2,
       "B ran 2.1 % slower than A (95 % interval: 0.4 % to 3.7 % slower)",
       "Verdict: slower, perhaps by less than the 2 % margin",
       "slower"},
      {"no larger difference",
       {60, 60.2, 59.8, 60.1, 59.9},
       {60.1, 60.3, 59.9, 60, 60.2},
       2,
       "B ran 0.2 % faster than A (95 % interval: 0.2 % slower to 0.6 % faster)",
       "Verdict: no difference larger than 2 % (the margin)",
       "no difference larger than 2 %"},
      {"can't tell at 3 against 3",
       {60, 61.2, 58.9},
       {62.1, 60.8, 63.0},
       2,
       "B ran 3.2 % faster than A (95 % interval: 1.0 % slower to 7.7 % faster)",
       "Verdict: can't tell yet at a margin of 2 %: about 6 more runs of each would most likely decide it",
       "can't tell yet"},
      {"a margin of half a percent",
       {60, 60.2, 59.8, 60.1, 59.9},
       {60.1, 60.3, 59.9, 60, 60.2},
       0.5,
       "B ran 0.2 % faster than A (95 % interval: 0.2 % slower to 0.6 % faster)",
       "Verdict: can't tell yet at a margin of 0.5 %: about 9 more runs of each would most likely decide it",
       "can't tell yet"},
      {"one run each",
       {60},
       {62},
       2,
       "B ran 3.3 % faster than A; no interval can be given: each series needs at least 2 runs",
       "Verdict: can't tell yet: each series needs at least 2 runs",
       "can't tell yet"},
      {"no spread",
       {60, 60},
       {60, 60, 60},
       2,
       "B against A: 0.00 %; no interval can be given: the runs of each series were all alike, so nothing shows how "
       "far off a mean may be",
       "Verdict: can't tell yet: the runs of each series were all alike, so nothing shows how far off a mean may be",
       "can't tell yet"},
  };
  for (const auto& c : cases) {
    const SeriesComparison comparison = CompareSeries(StatsOf(c.a), StatsOf(c.b), c.margin);
    EXPECT_EQ(comparison.effect_words, c.effect) << c.name;
    EXPECT_EQ(comparison.verdict_words, c.verdict) << c.name;
    EXPECT_EQ(comparison.verdict_label, c.label) << c.name;
    EXPECT_EQ(comparison.words, std::string(c.effect) + "; " + c.verdict) << c.name;
  }
}

}  // namespace
}  // namespace vantrel::results
