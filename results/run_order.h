#pragma once
// Sorting the run list by a column. Sorts are stable, so a click on a second column keeps the
// order of the first among equal values.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "results/chart.h"
#include "results/columns.h"

namespace vantrel::results {

enum class Direction { kAscending, kDescending };

// Levels compare without regard to ASCII letter case; modes in the order bot match, fly-through,
// unknown. Runs without a share above 30 FPS come last in either direction.
void SortRuns(std::vector<BenchmarkRun>& runs, Column column, Direction direction);
// The same order given as the runs' places in `runs`: the runs themselves stay where they are, so
// a long list sorts quickly.
void SortOrder(std::vector<std::size_t>& order, std::span<const BenchmarkRun> runs, Column column, Direction direction);
// What a sort by a column looks at of a run.
struct RunKeys {
  text::Timestamp time;
  std::string_view level;
  Mode mode = Mode::kUnknown;
  double seconds = 0;
  std::int64_t frames = 0;
  double average_fps = 0;
  std::optional<double> percent_above_30;
};
RunKeys KeysOf(const BenchmarkRun& run);
// The same for places whose keys `keys_at(place)` gives, asked once per place; the level's text
// must outlive the sort. For a list whose runs are not all kept as BenchmarkRun.
// With `stop`, throws SortStopped (sort_keys.h) once it says so, `order` as it was.
void SortOrderByKeys(std::vector<std::size_t>& order, const std::function<RunKeys(std::size_t)>& keys_at, Column column,
                     Direction direction, const std::atomic<bool>* stop = nullptr);
// The order a list starts in: newest first.
void SortNewestFirst(std::vector<BenchmarkRun>& runs);

}  // namespace vantrel::results
