#pragma once
// A series that runs itself, as a state machine without clock or system: it says what to do next
// (start a run, pause, or nothing more: the series has ended) and is told how each run ended. The
// caller starts the game through the Run's own code, times the pauses and ends a hung game.
//
// The rules:
// - The warm-up, when planned, is the first launch; it is counted in no series and is no part of
//   series' figures.
// - A failed run (the game ended without a chart, or hung) is started once more; two failures in a
//   row end the series, named by the second.
// - The series ends after the planned count of counted runs, whatever they measured: a count
//   chosen by watching the runs would bias what is compared afterwards. Retries and the warm-up
//   are not counted; the two-failures rule bounds them.
// - Stop after this run lets the run under way end, its chart counted, then ends the series
//   "stopped" (unless that run ended it anyway: then its own ending). Stop now, and a close, end
//   it at once; the caller ends the game and that run is not counted.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "repeat/series_plan.h"

namespace vantrel::repeat {

// A run whose game has not ended this long after its seconds is taken as hung.
inline constexpr int kHangGraceSeconds = 5 * 60;
inline constexpr int HungAfterSeconds(int run_seconds) { return run_seconds + kHangGraceSeconds; }

enum class StepKind { kStartRun, kPause, kFinished };

struct Step {
  StepKind kind = StepKind::kFinished;
  int launch = 0;        // kStartRun: its number in the series from 1, the journal's "series run"
  bool warm_up = false;  // kStartRun: the warm-up
  bool retry = false;    // kStartRun: the run before failed, and this one is it again
  int seconds = 0;       // kPause: how long
};

enum class RunResult {
  kChart,    // the game wrote its chart
  kNoChart,  // the game ended without one: it crashed or was closed
  kHung,     // it did not end by HungAfterSeconds; the caller has ended it
};

struct RunOutcome {
  RunResult result = RunResult::kNoChart;
  double average_fps = 0;  // of the chart
};

enum class Ending { kNone, kCountDone, kStopped, kFailedNoChart, kFailedHung };

// What the window shows while the series runs.
struct SeriesProgress {
  int run = 0;                  // the counted run under way or next, from 1; 0 for the warm-up; once ended, those done
  int earlier = 0;              // the series' runs before this one started
  int of = 0;                   // the planned count
  bool warm_up = false;         // the warm-up is under way or next
  std::size_t series_runs = 0;  // of the whole series, its earlier runs included
  double mean_fps = 0;
  std::optional<double> spread_percent;  // the sample standard deviation in % of the mean
  bool settled = false;                  // a label of the spread only (results::SettledVerdict)
};

class SeriesRunner {
 public:
  // `earlier_averages`: the average frame rates of the series' runs before this one started.
  SeriesRunner(const SeriesPlan& plan, std::vector<double> earlier_averages);

  // What to do now; the same until the runner is told that it is done.
  Step Next() const;
  // The run Next() started has ended; outside a run, ignored.
  void RunEnded(const RunOutcome& outcome);
  // The pause Next() asked for is over; outside a pause, ignored.
  void PauseEnded();
  void StopAfterThisRun();
  void StopNow();
  // Closing mid-series is a stop now.
  void Close() { StopNow(); }

  Ending ending() const { return ending_; }
  // "5 runs done: 1.80 % of the mean", with earlier runs "5 new runs done, 6 in the series: 1.80 % of
  // the mean", "stopped", ...; empty before the end. The spread is the whole series'.
  std::string EndingText() const;
  SeriesProgress Progress() const;

 private:
  enum class State { kRun, kPause, kDone };
  std::optional<Ending> EndingNow() const;
  void Finish(Ending ending);

  SeriesPlan plan_;
  std::vector<double> averages_;  // the series': the earlier runs', then this series' counted runs
  int earlier_ = 0;
  int counted_ = 0;
  int launches_ = 0;  // ended
  bool warm_up_pending_ = false;
  int failures_in_row_ = 0;
  RunResult last_failure_ = RunResult::kNoChart;
  bool stop_after_ = false;
  State state_ = State::kRun;
  Ending ending_ = Ending::kNone;
};

}  // namespace vantrel::repeat
