#pragma once
// Reads the charts of one chart file. Each chart becomes a run, or, when it is damaged, a problem
// that says where and what could not be read; nothing is guessed. Any bytes are accepted: the
// reader never throws for what a file holds and never reads past it.
#include <string_view>
#include <vector>

#include "results/chart.h"

namespace vantrel::results {

struct ChartList {
  std::vector<BenchmarkRun> runs;
  std::vector<Problem> problems;
};

// Lines end in CRLF or a bare LF. A chart runs from its "Dumping FPS chart" line to the next one
// or to the end of the file; the lines after its summary line (a "bound" line, a hitch chart) are
// passed over, and so are blank and unknown lines before it.
ChartList ParseChartFile(std::string_view file_name, std::string_view bytes);
// The same, adding to `list`.
void AppendChartFile(std::string_view file_name, std::string_view bytes, ChartList& list);

}  // namespace vantrel::results
