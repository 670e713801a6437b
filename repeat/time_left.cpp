#include "repeat/time_left.h"

#include <algorithm>

namespace vantrel::repeat {

TimeLeft TimeLeftAt(const SessionMoment& m) {
  const std::int64_t run_ms = static_cast<std::int64_t>(m.run_seconds) * 1000;
  const std::int64_t pause_ms = static_cast<std::int64_t>(m.pause_seconds) * 1000;
  TimeLeft left;
  switch (m.step) {
    case SessionStep::kPlaying: left.step_length_ms = run_ms; break;
    case SessionStep::kChartGrace: left.step_length_ms = static_cast<std::int64_t>(m.grace_seconds) * 1000; break;
    case SessionStep::kPausing: left.step_length_ms = pause_ms; break;
    case SessionStep::kStarting:
    case SessionStep::kFinishing: break;
  }
  left.step_left_ms = std::max<std::int64_t>(0, left.step_length_ms - m.step_elapsed_ms);
  left.step_done =
      left.step_length_ms > 0 ? static_cast<double>(left.step_length_ms - left.step_left_ms) / left.step_length_ms : 0;
  // A pause comes before every launch still to start, but for the one a pause under way leads to
  // or one about to start.
  const int to_start = std::max(0, m.launches_to_start);
  const bool pause_before_next = m.step == SessionStep::kPlaying || m.step == SessionStep::kChartGrace;
  const int pauses = to_start == 0 ? 0 : (pause_before_next ? to_start : to_start - 1);
  left.whole_left_ms = left.step_left_ms + to_start * run_ms + pauses * pause_ms;
  const std::int64_t elapsed = std::max<std::int64_t>(0, m.session_elapsed_ms);
  if (m.step == SessionStep::kFinishing) {
    left.whole_done = 1;
  } else if (elapsed + left.whole_left_ms > 0) {
    left.whole_done = static_cast<double>(elapsed) / static_cast<double>(elapsed + left.whole_left_ms);
  }
  return left;
}

}  // namespace vantrel::repeat
