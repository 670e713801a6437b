#pragma once
// A series that runs itself, against the system: the launches of one benchmark as its
// SeriesRunner says, by the session's rules (launch_session.h).
#include <string>
#include <vector>

#include "repeat/launch_session.h"
#include "repeat/series_runner.h"
#include "run/selections.h"

namespace vantrel::repeat {

struct SessionStart {
  run::BenchmarkSelections selections;  // rebuilt from the journal record, checked to repeat it exactly
  std::string game;                     // the full path of the game's executable
  SeriesPlan plan;
  std::vector<double> earlier_averages;  // of the series' runs so far
  std::string series_id;
};

class SeriesSession : public RunnerSession<SeriesRunner> {
 public:
  SeriesSession(const SessionServices& services, SessionStart start);

  // "Warm-up run, 42 s left", "Run 2 of 3, the game has ended, waiting for its chart", "Pause, 7 s
  // left", ...; then the figures so far. At the end the sentence of how it ended.
  std::string StatusText(std::int64_t now_ms) const;
  // Its parts: what is under way, and the figures so far.
  std::string StepText(std::int64_t now_ms) const;
  std::string FiguresNow() const;
  // Where the series is, for its time left.
  SessionMoment MomentAt(std::int64_t now_ms) const;

 private:
  LaunchStep NextStep() const override;
  std::string RunText() const;

  SessionStart start_;
};

}  // namespace vantrel::repeat
