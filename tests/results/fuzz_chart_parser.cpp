// libFuzzer target for the chart reader. The first byte gives the length of the file name that
// follows it (the name is where the level comes from, so it reaches the CSV export too); the rest
// is the file. Beyond "no crash", it checks what the window relies on: the values of every run
// are in range, at most 64 buckets and 20 problems are kept, the file read in pieces gives what it
// gives whole, the comparison accounts for every bucket, and the CSV export reads back to the cells
// of the list (a text cell a spreadsheet would run as a formula with a "'" before it).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "results/chart_folder_reader.h"
#include "results/chart_lines.h"
#include "results/chart_parser.h"
#include "results/columns.h"
#include "results/comparison.h"
#include "results/csv_export.h"
#include "results/run_order.h"
#include "tests/results/csv_reader.h"

using namespace vantrel::results;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckRun(const BenchmarkRun& run, std::size_t lines) {
  Check(run.line >= 1 && run.line <= lines);
  Check(run.buckets.size() <= kMostBuckets);
  Check(run.time.month >= 1 && run.time.month <= 12 && run.time.day >= 1 && run.time.day <= 31);
  Check(run.time.hour <= 23 && run.time.minute <= 59 && run.time.second <= 60);
  Check(run.frames >= 0 && run.seconds >= 0 && run.disregarded_seconds >= 0 && run.average_fps >= 0);
  Check(run.average_fps <= kMostFps && run.seconds <= kMostSeconds && run.disregarded_seconds <= kMostSeconds);
  if (run.percent_above_30) Check(*run.percent_above_30 >= 0 && *run.percent_above_30 <= 100);
  for (const Bucket& b : run.buckets) {
    Check(b.low >= 0 && b.low < b.high);
    Check(b.time_percent >= 0 && b.time_percent <= 100 && b.frame_percent >= 0 && b.frame_percent <= 100);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t name_length = std::min<std::size_t>(data[0], input.size());
  const std::string_view name = input.substr(0, name_length);
  const std::string_view bytes = input.substr(name_length);

  std::size_t lines = 1;
  for (char c : bytes) lines += c == '\n';

  ChartList list = ParseChartFile(name, bytes);
  for (const BenchmarkRun& run : list.runs) CheckRun(run, lines);
  for (const Problem& problem : list.problems) Check(problem.line <= lines && !problem.what.empty());
  Check(list.problems.size() <= kMostProblemsPerFile);
  Check(list.left_out.empty() || (list.problems.size() == kMostProblemsPerFile && list.left_out.size() == 1));

  ChartList pieces;
  {
    ChartFileReader reader(name, pieces);
    const std::size_t size = 1 + data[0] % 13;
    for (std::size_t at = 0; at < bytes.size(); at += size) reader.Add(bytes.substr(at, size));
    reader.End();
  }
  Check(pieces.runs.size() == list.runs.size() && pieces.problems.size() == list.problems.size());
  for (std::size_t i = 0; i < list.runs.size(); ++i) {
    Check(pieces.runs[i].line == list.runs[i].line && pieces.runs[i].buckets == list.runs[i].buckets);
  }
  for (std::size_t i = 0; i < list.problems.size(); ++i) Check(pieces.problems[i].what == list.problems[i].what);

  for (const auto& info : kColumns) {
    SortRuns(list.runs, info.column, Direction::kAscending);
    SortRuns(list.runs, info.column, Direction::kDescending);
  }
  SortNewestFirst(list.runs);
  for (std::size_t i = 1; i < list.runs.size(); ++i) Check(list.runs[i - 1].time >= list.runs[i].time);

  for (std::size_t i = 0; i + 1 < list.runs.size() && i < 8; ++i) {
    const BenchmarkRun& a = list.runs[i];
    const BenchmarkRun& b = list.runs[i + 1];
    const Comparison comparison = CompareRuns(a, b);
    Check(comparison.shared.size() + comparison.only_in_a.size() == a.buckets.size());
    Check(comparison.shared.size() + comparison.only_in_b.size() == b.buckets.size());
  }

  const auto records = vantrel::results::ReadCsv(ExportCsv(list.runs));
  Check(records && records->size() == list.runs.size() + 1);
  for (std::size_t r = 0; r < list.runs.size(); ++r) {
    Check((*records)[r + 1].size() == kColumns.size());
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
      std::string cell = CellText(list.runs[r], kColumns[i].column);
      std::erase(cell, '\0');
      const bool formula = !cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos;
      Check((*records)[r + 1][i] == (formula && !kColumns[i].numeric ? "'" + cell : cell));
    }
  }

  // The same bytes as two files of one folder: the halves read as the whole does, but for the line
  // the cut goes through. Its first part can end the first half's open chart with a summary the
  // whole line did not give (the whole line read as a chart's start), and its second part can start
  // a chart the whole line did not (its first start phrase was another): two runs more at the most.
  const std::size_t half = bytes.size() / 2;
  const ChartFileBytes halves[] = {{name, bytes.substr(0, half)}, {"second.log", bytes.substr(half)}};
  const ChartList merged = MergeChartFiles(halves);
  Check(merged.runs.size() <= list.runs.size() + 2);
  return 0;
}
