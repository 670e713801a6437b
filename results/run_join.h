#pragma once
// Which run of the journal each chart came from. A chart block is the record of the same map whose
// launch it follows: the latest launch at or before its dump time, and no more than the run's
// seconds plus kDumpGraceSeconds before it. Both times are the game machine's local time (the
// chart gives no offset), so they are compared as they stand. A record takes one chart only: a
// later block of the same map that finds it taken came from a game Vantrel did not start, and
// stays unknown. A record left without a chart is a run whose chart never came.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "results/chart.h"
#include "results/journal_reader.h"

namespace vantrel::results {

inline constexpr long long kDumpGraceSeconds = 15 * 60;

struct RunJoin {
  std::vector<std::optional<std::size_t>> entry_of_run;  // by run: the index of its journal entry
  std::vector<std::size_t> entries_without_chart;        // in the journal's order
};

RunJoin JoinRuns(std::span<const BenchmarkRun> runs, std::span<const JournalEntry> entries);

// Seconds since 1970-01-01 00:00:00 of the same clock; for comparing local times.
long long SecondsOf(const text::Timestamp& time);

}  // namespace vantrel::results
