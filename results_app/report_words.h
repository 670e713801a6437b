#pragma once
// The few words a shared report leads with: a headline of what was compared and what came out, in
// one sentence; what sets the two sides of a comparison apart; the settings in short; the machine.
// Every setting in full stays in the report's tables.
#include <cstddef>
#include <string>
#include <vector>

#include "results/chart.h"
#include "results/plan_result.h"
#include "results/series.h"
#include "run/journal_record.h"

namespace vantrel::results_app {

// One field in which B differs from A, by the journal's name for it ("resolution"); each custom
// value that differs stands on its own ("MotionBlur").
struct Apart {
  std::string what, a, b;
};
std::vector<Apart> ApartOf(const run::JournalRecord& a, const run::JournalRecord& b);
// "resolution 1920x1080 against 1280x1024, MotionBlur off against on": B's value first, as
// "B - A" reads; the first `most`, then how many more.
std::string ApartText(const std::vector<Apart>& apart, std::size_t most);
// One side's own values: "resolution 1280x1024, MotionBlur on".
std::string SideValues(const std::vector<Apart>& apart, bool side_b, std::size_t most);

// "AMD Radeon RX 6700 XT, driver 31.0.15.3623, AMD Ryzen 7 5800X3D, 32768 MiB, Windows 10.0.19045":
// what the journal says the run ran on, what it does not say left out.
std::string MachineLine(const run::JournalRecord& record);

// One sentence each. A run without a journal line (`record` null) is named by its chart alone.
std::string RunHeadline(const results::BenchmarkRun& run, const run::JournalRecord* record);
std::string RunsHeadline(const results::BenchmarkRun& a, const results::BenchmarkRun& b,
                         const run::JournalRecord* record_a, const run::JournalRecord* record_b);
std::string SeriesHeadline(const results::Series& series);
std::string SeriesComparisonHeadline(const results::Series& a, const results::Series& b, double margin_percent);
// A plan of two configurations as two series compared, the second against the first; a plan of more
// by its title, since each one's verdict against the first has a row of the table.
std::string PlanHeadline(const results::PlanResult& result);

}  // namespace vantrel::results_app
