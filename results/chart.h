#pragma once
// What one frame-rate chart in the game's statistics folder holds, as plain values. The engine
// appends one chart per benchmark run to "<Map>-FPS-PC.log".
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "text/timestamp.h"

namespace vantrel::results {

// The number of buckets the engine writes; a chart with another count is kept and reported.
inline constexpr std::size_t kUsualBucketCount = 13;

// Listed in the order the runs sort by mode.
enum class Mode { kBotMatch, kFlyThrough, kUnknown };

// The share of the run spent between `low` and `high` frames per second.
struct Bucket {
  int low = 0;
  int high = 0;
  double time_percent = 0;   // of the measured time
  double frame_percent = 0;  // of the frames
  friend bool operator==(const Bucket&, const Bucket&) = default;
};

struct BenchmarkRun {
  std::string file;      // the chart file's name, as listed
  std::size_t line = 0;  // the line of the chart's first line in that file, from 1
  text::Timestamp time;  // when the chart was written, in the game machine's local time
  std::string level;     // the map's name, taken from the file name
  Mode mode = Mode::kUnknown;
  std::vector<Bucket> buckets;  // in the file's order
  std::int64_t frames = 0;
  double seconds = 0;                      // the time measured
  double disregarded_seconds = 0;          // the time before the measurement that does not count
  double average_fps = 0;                  // as the file gives it
  std::optional<double> percent_above_30;  // written by later engine versions only
};

// A chart that could not be read, or one that was read but looks unusual. `line` 0 stands for the
// whole file.
struct Problem {
  std::string file;
  std::size_t line = 0;
  std::string what;           // for the user, without the file and line
  bool run_kept = false;      // true: the run is listed all the same
  bool own_sentence = false;  // `what` names the file itself and is shown alone
};

// "bot match", "fly-through", "unknown".
std::string ModeText(Mode mode);
// "0 - 5", the bucket's frame-rate range as a bar's label.
std::string BucketLabel(const Bucket& bucket);
// "DM-Deck-FPS-PC.log, line 12: <what>", or without the line for the whole file; a problem that is a
// sentence of its own is shown as it is.
std::string ProblemText(const Problem& problem);

}  // namespace vantrel::results
