#pragma once
// A plan of configurations measured in turns, against the system: its launches as its PlanRunner
// says, each with its configuration's settings written and its exact command line, journalled
// with the plan's id and the configuration's number, by the session's rules (launch_session.h).
// The configuration file is backed up before the first launch's writes and put back at the end,
// as a series' is.
#include <cstdint>
#include <string>
#include <vector>

#include "repeat/drift.h"
#include "repeat/launch_session.h"
#include "repeat/plan.h"
#include "repeat/plan_runner.h"
#include "run/selections.h"

namespace vantrel::repeat {

// What a plan did, at its end or so far.
struct PlanOutcome {
  std::string plan_id;
  std::string ending;                       // "completed: 9 runs of 3 configurations"
  std::vector<std::vector<RoundRun>> runs;  // by configuration, its counted runs
  std::vector<Drift> drifts;                // by configuration; once ended
};

struct PlanStart {
  Plan plan;
  std::string game;  // the full path of the game's executable
  std::string plan_id;
  std::vector<ConfigurationDone> done = {};  // a plan cut short: what its launches did
};

class PlanSession : public RunnerSession<PlanRunner> {
 public:
  // Throws platform::Error when a configuration's settings are not ones Vantrel can write.
  PlanSession(const SessionServices& services, PlanStart start);

  // "Configuration 2 of 3, round 4 of 8, about 42 s left; about 12 min left of the plan; 1: 3 of 8
  // runs, mean 40.10 FPS, spread 1.2 %; ...". At the end the sentence of how it ended.
  std::string StatusText(std::int64_t now_ms) const;
  // Its parts, as a series' (SeriesSession): what is under way, each configuration's figures
  // ("1: 2 of 8 runs, mean 40.10 FPS, spread 1.20 %; 2: ..."), the moment for the time left.
  std::string StepText(std::int64_t now_ms) const;
  std::string FiguresNow() const;
  SessionMoment MomentAt(std::int64_t now_ms) const;
  const Plan& plan() const { return start_.plan; }
  const std::string& plan_id() const { return start_.plan_id; }
  // The drift test of each configuration at the end (PlanDrifts); empty before it.
  std::vector<Drift> Drifts() const;
  PlanOutcome Outcome() const;

 private:
  LaunchStep NextStep() const override;
  std::string RunText() const;

  PlanStart start_;
  std::vector<run::BenchmarkSelections> selections_;  // by configuration
};

// "1: the frame rate fell 2.1 % across the rounds: the machine's state changed during the plan",
// a line a configuration, "<n>: " its number from 1.
std::string DriftLines(const std::vector<Drift>& drifts);

}  // namespace vantrel::repeat
