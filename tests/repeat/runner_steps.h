#pragma once
// What a runner's step tables feed it: each launch's outcome and the player's stops, and the steps
// it tells while they happen, for a series and a plan alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "repeat/series_runner.h"

namespace vantrel::repeat::runner_steps {

enum class EventKind { kChart, kNoChart, kHung, kStopAfter, kStopNow, kClose };

struct Event {
  EventKind kind;
  double fps = 0;
};

inline Event Chart(double fps) { return {EventKind::kChart, fps}; }
inline constexpr Event kNoChart{EventKind::kNoChart};
inline constexpr Event kHung{EventKind::kHung};
inline constexpr Event kStopAfter{EventKind::kStopAfter};
inline constexpr Event kStopNow{EventKind::kStopNow};
inline constexpr Event kClose{EventKind::kClose};

inline bool IsStop(const Event& event) {
  return event.kind == EventKind::kStopAfter || event.kind == EventKind::kStopNow || event.kind == EventKind::kClose;
}

template <typename Runner>
void Apply(const Event& event, Runner& runner) {
  switch (event.kind) {
    case EventKind::kChart: runner.RunEnded({RunResult::kChart, event.fps}); break;
    case EventKind::kNoChart: runner.RunEnded({RunResult::kNoChart}); break;
    case EventKind::kHung: runner.RunEnded({RunResult::kHung}); break;
    case EventKind::kStopAfter: runner.StopAfterThisRun(); break;
    case EventKind::kStopNow: runner.StopNow(); break;
    case EventKind::kClose: runner.Close(); break;
  }
}

// The steps the runner tells while the events happen, each as `step_text` writes it: a run's
// events until it ends, a pause over at once unless a stop comes in it.
template <typename Runner, typename StepText>
std::vector<std::string> Steps(Runner& runner, const std::vector<Event>& events, StepText step_text) {
  std::vector<std::string> steps;
  std::size_t next = 0;
  while (steps.size() < 200) {
    const auto step = runner.Next();
    steps.push_back(step_text(step, runner));
    if (step.kind == StepKind::kFinished) return steps;
    if (step.kind == StepKind::kPause) {
      if (next < events.size() && IsStop(events[next])) {
        Apply(events[next++], runner);
      } else {
        runner.PauseEnded();
      }
      continue;
    }
    while (true) {
      if (next == events.size()) {
        steps.push_back("(no event left for this run)");
        return steps;
      }
      const Event event = events[next++];
      Apply(event, runner);
      if (event.kind != EventKind::kStopAfter) break;
      EXPECT_EQ(step_text(runner.Next(), runner), steps.back()) << "the run under way goes on";
    }
  }
  return steps;
}

}  // namespace vantrel::repeat::runner_steps
