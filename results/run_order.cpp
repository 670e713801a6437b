/*
 * Orders benchmark runs by one column, along two paths that have to agree. SortRuns moves the runs
 * themselves, comparing them pair by pair through Before and ByColumn. SortOrder and
 * SortOrderByKeys rearrange indices instead: SortPlaces picks the key for the column and leaves
 * the sorting to sort_keys.h. A change to how a column compares therefore has to be made in both
 * ByColumn and SortPlaces.
 */
#include "results/run_order.h"

#include <algorithm>
#include <compare>
#include <string_view>

#include "results/sort_keys.h"
#include "text/ascii.h"

namespace vantrel::results {
namespace {

// Numbers read from a file are never NaN, so every comparison here is a total order.
std::weak_ordering ByColumn(const BenchmarkRun& a, const BenchmarkRun& b, Column column) {
  switch (column) {
    case Column::kTime: return a.time <=> b.time;
    case Column::kLevel: return text::CompareIgnoreCase(a.level, b.level);
    case Column::kMode: return a.mode <=> b.mode;
    case Column::kSeconds: return std::weak_order(a.seconds, b.seconds);
    case Column::kFrames: return a.frames <=> b.frames;
    case Column::kAverage: return std::weak_order(a.average_fps, b.average_fps);
    // Before has already settled the pairs where one run lacks the share, so the 0 stands in only
    // when both lack it, and they come out equal.
    case Column::kAbove30: return std::weak_order(a.percent_above_30.value_or(0), b.percent_above_30.value_or(0));
  }
  return std::weak_ordering::equivalent;
}

// Whether `a` goes before `b`.
class Before {
 public:
  Before(Column column, Direction direction) : column_(column), descending_(direction == Direction::kDescending) {}
  bool operator()(const BenchmarkRun& a, const BenchmarkRun& b) const {
    // Tested before the direction is looked at, so that a missing share goes last in a descending
    // sort too.
    if (column_ == Column::kAbove30 && a.percent_above_30.has_value() != b.percent_above_30.has_value()) {
      return a.percent_above_30.has_value();
    }
    const std::weak_ordering order = ByColumn(a, b, column_);
    // Descending asks for greater, not for "not less": equal runs must be before each other in
    // neither direction, or the comparison is no strict order and the stable sort would not keep
    // them as they were.
    return descending_ ? order > 0 : order < 0;
  }

 private:
  Column column_;
  bool descending_;
};

}  // namespace

void SortRuns(std::vector<BenchmarkRun>& runs, Column column, Direction direction) {
  std::stable_sort(runs.begin(), runs.end(), Before(column, direction));
}

RunKeys KeysOf(const BenchmarkRun& run) {
  // The level is a view, not a copy: the text behind run.level must outlive the keys.
  return {run.time, run.level, run.mode, run.seconds, run.frames, run.average_fps, run.percent_above_30};
}

namespace {

template <typename KeysAt>
void SortPlaces(std::vector<std::size_t>& order, const KeysAt& keys_at, Column column, Direction direction,
                const std::atomic<bool>* stop = nullptr) {
  // The same order as Before's, from keys computed once per run.
  const bool descending = direction == Direction::kDescending;
  const auto by = [&](auto value_of) {
    SortPlacesByKey(
        order, descending,
        [&](std::size_t at) {
          // The false says that the value is present; the share above 30 FPS is the column that
          // can set it to true.
          return SortKey{false, value_of(keys_at(at))};
        },
        stop);
  };
  switch (column) {
    case Column::kTime: return by([](const RunKeys& run) { return run.time; });
    case Column::kLevel:
      return SortPlacesByText(
          order, descending, [&](std::size_t at) { return keys_at(at).level; },
          [](std::string_view a, std::string_view b) { return text::CompareIgnoreCase(a, b) < 0; },
          [](std::size_t) { return false; }, stop);
    case Column::kMode: return by([](const RunKeys& run) { return static_cast<int>(run.mode); });
    case Column::kSeconds: return by([](const RunKeys& run) { return run.seconds; });
    case Column::kFrames: return by([](const RunKeys& run) { return run.frames; });
    case Column::kAverage: return by([](const RunKeys& run) { return run.average_fps; });
    case Column::kAbove30:
      // Runs without the share last, either way.
      return SortPlacesByKey(
          order, descending,
          [&](std::size_t at) {
            const std::optional<double> share = keys_at(at).percent_above_30;
            return SortKey{!share.has_value(), share.value_or(0)};
          },
          stop);
  }
}

}  // namespace

void SortOrder(std::vector<std::size_t>& order, std::span<const BenchmarkRun> runs, Column column,
               Direction direction) {
  // The keys view text that belongs to the runs and not to the lambda's result, so they stay valid
  // while the runs do.
  SortPlaces(
      order, [runs](std::size_t at) { return KeysOf(runs[at]); }, column, direction);
}

void SortOrderByKeys(std::vector<std::size_t>& order, const std::function<RunKeys(std::size_t)>& keys_at, Column column,
                     Direction direction, const std::atomic<bool>* stop) {
  SortPlaces(order, keys_at, column, direction, stop);
}

void SortNewestFirst(std::vector<BenchmarkRun>& runs) { SortRuns(runs, Column::kTime, Direction::kDescending); }

}  // namespace vantrel::results
