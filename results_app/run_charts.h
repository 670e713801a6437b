#pragma once
// The charts the results window draws: one run's frame-rate distribution, or two runs side by side
// with the difference of their averages and of the time spent in each frame-rate range.
#include <string>
#include <vector>

#include "results/chart.h"
#include "results/machine_fields.h"
#include "results_app/bar_chart.h"

namespace vantrel::results_app {

// "DM-Deck, bot match, 2008-01-15 20:31:07: 40.12 FPS average"
std::string RunTitle(const results::BenchmarkRun& run);

// One bar per bucket: the share of the measured time, labelled with the bucket's range.
BarChart RunChart(const results::BenchmarkRun& run);
// A's and B's bars side by side for each range both have, B - A under each range; the averages'
// difference in the title, and under A and B what they differ in (results::RunDifferences), the
// ranges only one run has in the footnote.
BarChart ComparisonChart(const results::BenchmarkRun& a, const results::BenchmarkRun& b,
                         const std::vector<results::Difference>& differences = {});

}  // namespace vantrel::results_app
