// libFuzzer target for the run journal's reader. Beyond "no crash", it checks what the results
// program relies on: entries and problems stand on lines of the file, in order; every entry reads
// back from the line this version writes for it; and joining the entries to charts made from them
// gives each entry one chart at most.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "results/journal_reader.h"
#include "results/run_join.h"
#include "results/series.h"

using namespace vantrel::results;
namespace run = vantrel::run;
namespace text = vantrel::text;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::size_t lines = 1;
  for (char c : bytes) lines += c == '\n';

  const Journal journal = ReadJournal(bytes);
  for (std::size_t i = 0; i < journal.entries.size(); ++i) {
    const JournalEntry& entry = journal.entries[i];
    Check(entry.line >= 1 && entry.line <= lines);
    if (i > 0) Check(entry.line > journal.entries[i - 1].line);
    const run::JournalRecord record = entry.Record();
    Check(!record.map.empty());
    Check(text::ReadLocalTime(record.launch_time) == entry.launched);

    const Journal again = ReadJournal(run::JournalHeaderLine() + run::JournalLine(record));
    Check(again.problems.empty() && again.entries.size() == 1);
    run::JournalRecord known = record;
    known.other.clear();
    Check(again.entries[0].Record() == known);
  }
  for (const Problem& problem : journal.problems)
    Check(problem.line >= 1 && problem.line <= lines && !problem.what.empty());

  // Read in pieces of any size, the journal is the same.
  Journal pieces;
  JournalReader reader(pieces);
  const std::size_t piece = 1 + size % 13;
  for (std::size_t at = 0; at < bytes.size(); at += piece) reader.Add(bytes.substr(at, piece));
  reader.End();
  Check(pieces.entries.size() == journal.entries.size() && pieces.problems.size() == journal.problems.size());
  for (std::size_t i = 0; i < journal.entries.size(); ++i) {
    Check(pieces.entries[i].line == journal.entries[i].line &&
          pieces.entries[i].Record() == journal.entries[i].Record());
  }
  for (std::size_t i = 0; i < journal.problems.size(); ++i) {
    Check(pieces.problems[i].line == journal.problems[i].line && pieces.problems[i].what == journal.problems[i].what);
  }

  // A chart for each entry, dumped when its run would have ended.
  std::vector<BenchmarkRun> runs;
  for (const JournalEntry& entry : journal.entries) {
    BenchmarkRun run;
    run.level = entry.settings->map;
    run.time = entry.launched.local;
    run.average_fps = static_cast<double>(entry.line % 97);
    runs.push_back(run);
  }
  const RunJoin join = JoinRuns(runs, journal.entries);
  Check(join.entry_of_run.size() == runs.size());
  std::vector<int> claimed(journal.entries.size(), 0);
  std::size_t joined = 0;
  for (const auto& entry : join.entry_of_run) {
    if (!entry) continue;
    Check(*entry < journal.entries.size());
    Check(++claimed[*entry] == 1);
    ++joined;
  }
  Check(joined + join.entries_without_chart.size() == journal.entries.size());
  for (const std::size_t i : join.entries_without_chart) Check(claimed[i] == 0);

  std::size_t in_series = 0;
  for (const Series& series : FormSeries(runs, journal.entries, join)) {
    in_series += series.runs.size();
    Check(series.stats.runs == series.runs.size());
    if (series.stats.sd_fps) Check(*series.stats.sd_fps >= 0);
    Check(series.stats.min_fps <= series.stats.mean_fps + 1e-9 && series.stats.mean_fps <= series.stats.max_fps + 1e-9);
  }
  Check(in_series == joined);
  return 0;
}
