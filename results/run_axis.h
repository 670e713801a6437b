#pragma once
// The axis a chart of a series' runs stands on: its runs in order, which of them carry their number
// ("1" is the series' first counted run), and under a number the run's date wherever the runs span
// more than one day. The room is given in any unit (a chart's pixels), so the choice is the same
// in the window and on a page.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "text/timestamp.h"

namespace vantrel::results {

struct RunTick {
  std::size_t run = 0;  // the run's place among the series' runs, from 0
  std::string number;   // "1", "20"
  std::string date;     // "14 Dec", "14 Dec 2026" when the runs span years; empty when not shown
  friend bool operator==(const RunTick&, const RunTick&) = default;
};

// The labelled runs of a series whose runs took place at `times`, oldest first, `spacing` apart
// on the axis, for text `letter` wide a letter. Every run when there is room; else run 1 and
// every 2nd, 5th, 10th, 20th, ... run, and the last where it stands clear of the one before. A
// date stands under the first number and under each number whose day differs from the last date
// shown, where it stands clear of that date.
std::vector<RunTick> RunTicks(std::span<const text::Timestamp> times, double spacing, double letter);

// "14 Dec", or with the year, "14 Dec 2026".
std::string DayText(const text::Timestamp& time, bool with_year);

}  // namespace vantrel::results
