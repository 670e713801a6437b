#pragma once
// Series: runs of the journal started with the same level, mode and settings on the same machine
// (the same graphics card, driver, processor, memory, system, Wine and game), and what their
// averages say together, settled or not by results/settled.h. A warm-up run is in none.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "results/chart.h"
#include "results/comparison.h"
#include "results/effect.h"
#include "results/journal_reader.h"
#include "results/run_join.h"
#include "results/settled.h"

namespace vantrel::results {

// The share of the measured time whose frame-rate range the slow tail gives.
inline constexpr double kSlowTailPercent = 1.0;

struct SeriesStats {
  std::size_t runs = 0;
  double mean_fps = 0;
  std::optional<double> sd_fps;      // sample standard deviation; from 2 runs
  std::optional<double> sd_percent;  // of the mean; none when the mean is 0
  double min_fps = 0, max_fps = 0;
  std::optional<double> mean_percent_above_30;  // over the runs whose charts have it
  std::size_t runs_with_percent_above_30 = 0;
  // The bucket in which the slowest kSlowTailPercent of the measured time ends, on the series'
  // mean bucket chart (each range's time share averaged over the runs, 0 where a run lacks it).
  std::optional<BucketRange> slow_tail;
  LogSample logs;  // of the runs' averages: what a comparison's interval is worked out on
  bool settled = false;
  std::string advice;  // "run it again: the spread is 5.2 % of the mean"
};

struct Series {
  run::JournalRecord settings;    // the first run's record: every run's settings are these
  std::vector<std::size_t> runs;  // indices of the runs, oldest first
  SeriesStats stats;
};

// The statistics of the runs given.
SeriesStats SeriesStatsOf(std::span<const BenchmarkRun* const> runs);

// Every joined run in its series; the series newest first, by their latest runs, as the run list
// stands. Runs that no journal entry claims belong to none, and neither do warm-up runs.
std::vector<Series> FormSeries(std::span<const BenchmarkRun> runs, std::span<const JournalEntry> entries,
                               const RunJoin& join);

// Two series to compare in the order they are compared: the one whose first run came first is A,
// so that B - A tells how the later one did, wherever the list shows them.
std::pair<const Series*, const Series*> OlderFirst(const Series& x, const Series& y,
                                                   std::span<const BenchmarkRun> runs);

}  // namespace vantrel::results
