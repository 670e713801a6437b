#pragma once
// Sorting the run list by a column. Sorts are stable, so a click on a second column keeps the
// order of the first among equal values.
#include <vector>

#include "results/chart.h"
#include "results/columns.h"

namespace vantrel::results {

enum class Direction { kAscending, kDescending };

// Levels compare without regard to ASCII letter case; modes in the order bot match, fly-through,
// unknown. Runs without a share above 30 FPS come last in either direction.
void SortRuns(std::vector<BenchmarkRun>& runs, Column column, Direction direction);
// The order a list starts in: newest first.
void SortNewestFirst(std::vector<BenchmarkRun>& runs);

}  // namespace vantrel::results
