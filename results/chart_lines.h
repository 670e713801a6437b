#pragma once
// The three kinds of line a chart is read from, each recognised by a key phrase anywhere in the
// line (so a prefix such as a log category does not hide it) and then read word by word:
//   Dumping FPS chart at 2008.01.15-20.31.07[ more text]
//   Bucket: 10 - 15  Time:  4.52  Frame:  2.30
//   1234 frames collected over 60.02 seconds, disregarding 5.00 seconds for a 20.56 FPS average
//     [, 81.20 percent of time spent > 30 FPS][further text]
#include <cstdint>
#include <optional>
#include <string_view>

#include "results/chart.h"

namespace vantrel::results {

bool IsChartStart(std::string_view line);
bool IsBucketLine(std::string_view line);
bool IsSummaryLine(std::string_view line);

// The chart's date and time; nullopt when it is missing or not a real date and time.
std::optional<text::Timestamp> ChartStartTime(std::string_view line);
// The mode when the text after the date and time names one, else Mode::kUnknown.
Mode ChartStartMode(std::string_view line);

// nullopt when the line is not a whole bucket: two whole numbers `low` < `high`, and two
// percentages from 0 to 100.
std::optional<Bucket> ParseBucketLine(std::string_view line);

// The most frames per second and the most seconds a summary line may give. No game renders more
// than kMostFps, and no run lasts longer than a Run can ask for (an int of seconds); a value beyond
// either is damage, like "nan", and is reported instead of listed: sums, means and cells of
// readable values then stay short and finite however many runs there are.
inline constexpr double kMostFps = 10000;
inline constexpr double kMostSeconds = 1e10;

struct Summary {
  std::int64_t frames = 0;
  double seconds = 0;
  double disregarded_seconds = 0;
  double average_fps = 0;
  std::optional<double> percent_above_30;
  // The line goes on after the average with text that is not the share above 30 FPS.
  bool unread_tail = false;
};

// nullopt when the part up to the average cannot be read or gives a value beyond kMostFps or
// kMostSeconds.
std::optional<Summary> ParseSummaryLine(std::string_view line);

}  // namespace vantrel::results
