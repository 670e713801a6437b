#pragma once
// A plan that runs itself, as a state machine without clock or system, as a series is: it says
// what to do next (start a launch of a configuration, pause, or nothing more) and is told how each
// launch ended. Each configuration is a series of its own, and its launches follow a series' rules
// (repeat::SeriesRunner decides them): its warm-up counted in nothing, a failed launch started once
// more, two failures in a row ending it, and so the plan. The plan adds the order: the warm-ups
// first, one of each configuration in the plan's order, then the counted rounds in the balanced
// order (plan_rounds.h); a retry takes the place of the launch it repeats. A pause comes between
// every two launches.
//
// Stop after this run lets the launch under way end, its chart counted, then ends the plan
// "stopped" (unless that launch ended it anyway). Stop now, and a close, end it at once; the caller
// ends the game and that launch is not counted.
#include <optional>
#include <string>
#include <vector>

#include "repeat/drift.h"
#include "repeat/plan.h"
#include "repeat/plan_rounds.h"
#include "repeat/series_runner.h"

namespace vantrel::repeat {

struct PlanStep {
  StepKind kind = StepKind::kFinished;
  int configuration = 0;  // kStartRun: from 0
  int round = 0;          // kStartRun: the counted round from 1; 0 for a warm-up
  int launch = 0;         // kStartRun: its number in its configuration's series, the journal's "series run"
  bool warm_up = false;
  bool retry = false;  // the launch before it failed, and this one is it again
  int seconds = 0;     // kPause: how long
};

enum class PlanEnding { kNone, kCompleted, kStopped, kFailedNoChart, kFailedHung };

// What a configuration did before this runner started: its counted runs (in rounds 1, 2, ...) and
// the number of its launches, retries and warm-ups included, so that the next one goes on from it.
struct ConfigurationDone {
  std::vector<double> averages;
  int launches = 0;
  friend bool operator==(const ConfigurationDone&, const ConfigurationDone&) = default;
};

struct ConfigurationProgress {
  int runs_done = 0;  // counted runs with a chart, earlier ones included
  int runs = 0;       // planned
  double mean_fps = 0;
  std::optional<double> spread_percent;  // the sample standard deviation in % of the mean
};

struct PlanProgress {
  // The launch under way or next; once ended, nothing.
  std::optional<int> configuration;
  int round = 0;  // 0 for a warm-up
  int rounds = 0;
  bool warm_up = false;
  int launches_left = 0;  // those planned, the one under way or next included; retries are not foreseen
  std::vector<ConfigurationProgress> configurations;
};

class PlanRunner {
 public:
  // `done`, by configuration (empty: nothing done): what a plan cut short did, which this runner
  // goes on from; a resumed plan warms up again, since its machine may have started anew.
  explicit PlanRunner(const Plan& plan, const std::vector<ConfigurationDone>& done = {});

  // What to do now; the same until the runner is told that it is done.
  PlanStep Next() const;
  void RunEnded(const RunOutcome& outcome);
  void PauseEnded();
  void StopAfterThisRun();
  void StopNow();
  void Close() { StopNow(); }

  PlanEnding ending() const { return ending_; }
  // "completed: 16 runs of 2 configurations", "stopped: 5 of 16 runs done", "failed twice: the game
  // ended without a chart (configuration 2, round 3)"; empty before the end.
  std::string EndingText() const;
  PlanProgress Progress() const;
  // The seconds the launches left take: each its own seconds and `per_launch` more (loading,
  // the chart), and the pauses between them.
  long long SecondsLeft(int per_launch) const;
  // A configuration's counted runs, earlier ones included, by round.
  const std::vector<RoundRun>& Runs(int configuration) const { return runs_.at(configuration); }

 private:
  enum class State { kRun, kPause, kDone };
  void Finish(PlanEnding ending);

  Plan plan_;
  std::vector<SeriesRunner> series_;
  std::vector<int> launches_before_;
  std::vector<std::vector<RoundRun>> runs_;
  std::vector<Slot> order_;  // warm-ups as round 0
  std::size_t at_ = 0;       // the slot under way or next
  bool stop_after_ = false;
  State state_ = State::kRun;
  PlanEnding ending_ = PlanEnding::kNone;
  std::optional<Slot> failed_at_;
};

// The seconds a whole plan takes, as SecondsLeft counts them: what its dialog shows before it starts.
long long ExpectedSeconds(const Plan& plan, int per_launch);

}  // namespace vantrel::repeat
