#pragma once
// A plan in the run journal: its id, the tag its launches are journalled with (each configuration
// a series of its own, named after the plan), and what the journal says a plan cut short has done,
// for going on with it.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "repeat/plan.h"
#include "repeat/plan_runner.h"
#include "results/chart.h"
#include "results/journal_reader.h"
#include "results/run_join.h"
#include "run/run_journal.h"

namespace vantrel::repeat {

// "2026-12-14T20:15:03+01:00#1", or #2, #3... when the journal has a plan or a series of that id.
std::string NewPlanId(std::string_view started, const results::Journal& journal);

// The journal's tag of the launch `step` of plan `plan_id`: the series of its configuration
// ("<plan id>/2" for the second), the launch's number in it, whether it warms up, and the plan.
run::SeriesTag PlanTag(const std::string& plan_id, const PlanStep& step);

// One launch of a plan as the journal and the charts tell it.
struct PlanLaunch {
  int configuration = 0;  // from 0
  int launch = 0;         // its "series run"
  bool warm_up = false;
  std::optional<double> average_fps;  // of the chart joined to it; none when no chart came
};

// By journal entry, the average of the chart joined to it (as results::JoinRuns joined them).
std::vector<std::optional<double>> AveragesOfEntries(std::span<const results::BenchmarkRun> runs,
                                                     const results::RunJoin& join, std::size_t entries);

// The launches of plan `plan_id` in the journal's order. Throws platform::Error when one names a
// configuration the plan lacks or holds other settings than its configuration: the plan is then not
// the one that was run.
std::vector<PlanLaunch> LaunchesOfPlan(const Plan& plan, std::string_view plan_id,
                                       std::span<const results::JournalEntry> entries,
                                       std::span<const std::optional<double>> averages);

// What the launches did, by configuration, for a PlanRunner that goes on from them: each
// configuration's counted runs with a chart, and its launches so far (a launch of no configuration
// of the plan is passed over). A launch without a chart counts as nothing: it failed and was started
// again, or the plan was cut short while it played.
std::vector<ConfigurationDone> DoneOfPlan(const Plan& plan, std::span<const PlanLaunch> launches);

}  // namespace vantrel::repeat
