#pragma once
// A plan's result as one self-contained web page, for `/report FILE`: how the plan ended, a table
// of its configurations (the settings in which they differ, the runs, the mean and its 95 %
// interval, the ratio to the first configuration with its interval and verdict at the default
// margin), and whether the machine drifted during it.
#include <string>
#include <vector>

#include "repeat/drift.h"
#include "repeat/plan.h"

namespace vantrel::repeat {

struct PlanOutcome {
  std::string plan_id;
  std::string ending;                       // "completed: 9 runs of 3 configurations"
  std::vector<std::vector<RoundRun>> runs;  // by configuration, its counted runs
  std::vector<Drift> drifts;                // by configuration
};

std::string PlanTablePage(const Plan& plan, const PlanOutcome& outcome);

}  // namespace vantrel::repeat
