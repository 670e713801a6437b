#pragma once
// How long a session that runs itself has left, for its progress: the step under way (a launch's
// seconds, then at most the chart's grace; or a pause) and the whole (the launches and pauses still
// to come). The game's loading and a retry nobody can foresee: a launch counts from its start, and
// the whole's share done is measured against the time it has taken so far, which holds both.
#include <cstdint>

namespace vantrel::repeat {

enum class SessionStep {
  kStarting,  // the next launch starts now, or waits for another game to end
  kPlaying,
  kChartGrace,  // the game has ended; its chart is waited for
  kPausing,
  kFinishing,  // every launch is done; the configuration goes back once the games have ended
};

struct SessionMoment {
  SessionStep step = SessionStep::kStarting;
  std::int64_t step_elapsed_ms = 0;  // since the launch started, the game ended, or the pause began
  int run_seconds = 0;
  int pause_seconds = 0;
  int grace_seconds = 0;
  // Planned launches that have not started: not the one playing, but the one a pause leads to.
  int launches_to_start = 0;
  std::int64_t session_elapsed_ms = 0;  // since the session started
};

struct TimeLeft {
  std::int64_t step_left_ms = 0;
  std::int64_t step_length_ms = 0;  // 0: the step has no known length (starting, finishing)
  std::int64_t whole_left_ms = 0;
  double step_done = 0;   // from 0 to 1
  double whole_done = 0;  // from 0 to 1
};

TimeLeft TimeLeftAt(const SessionMoment& moment);

}  // namespace vantrel::repeat
