#pragma once
// Reads the charts of one chart file. Each chart becomes a run, or, when it is damaged, a problem
// that says where and what could not be read; nothing is guessed. Any bytes are accepted: the
// reader never throws for what a file holds and never reads past it. What it keeps is bounded by
// the charts it finds, not by the file's size: a flood of damaged charts or a file of zeros costs
// no more than a few lines' worth.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "results/chart.h"

namespace vantrel::results {

// The most buckets kept of one chart; the rest are counted and reported.
inline constexpr std::size_t kMostBuckets = 64;
// The most problems kept of one file; the rest are counted.
inline constexpr std::size_t kMostProblemsPerFile = 20;
// The most of one line that is looked at: far more than any line the engine writes.
inline constexpr std::size_t kLongestLine = 4096;

// The problems of a file beyond the first kMostProblemsPerFile.
struct ProblemsLeftOut {
  std::string file;
  std::size_t count = 0;
};

struct ChartList {
  std::vector<BenchmarkRun> runs;
  std::vector<Problem> problems;
  std::vector<ProblemsLeftOut> left_out;  // at most one per file
};

// Reads one file given in pieces of any size, adding to `list`. Lines end in CRLF or a bare LF; a
// line longer than kLongestLine is read as its first kLongestLine bytes. A chart runs from its
// "Dumping FPS chart" line to the next one or to the end of the file; the lines after its summary
// line (a "bound" line, a hitch chart) are passed over, and so are blank and unknown lines before it.
class ChartFileReader {
 public:
  ChartFileReader(std::string_view file_name, ChartList& list);
  ~ChartFileReader();
  ChartFileReader(const ChartFileReader&) = delete;
  ChartFileReader& operator=(const ChartFileReader&) = delete;

  void Add(std::string_view piece);
  // After the last piece.
  void End();
  // The most bytes of a line held at once so far, waiting for the line's end.
  std::size_t LargestHeldLine() const { return largest_held_; }

 private:
  class Charts;
  void Line(std::string_view line);

  std::unique_ptr<Charts> charts_;
  std::string partial_;    // the start of a line whose end has not come yet, at most kLongestLine
  bool skipping_ = false;  // the rest of an overlong line is passed over
  std::size_t largest_held_ = 0;
};

// A whole file at once.
ChartList ParseChartFile(std::string_view file_name, std::string_view bytes);
// The same, adding to `list`.
void AppendChartFile(std::string_view file_name, std::string_view bytes, ChartList& list);

}  // namespace vantrel::results
