#include "results/chart_folder_reader.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "platform/error.h"
#include "results/run_order.h"
#include "text/text_scan.h"
#include "text/ascii.h"

namespace vantrel::results {
namespace {

bool EndsWithIgnoreCase(std::string_view text, std::string_view end) {
  // The size test comes first, since the subtraction would wrap for a text shorter than the
  // ending.
  return text.size() >= end.size() && text::EqualsIgnoreCase(text.substr(text.size() - end.size()), end);
}

}  // namespace

bool IsChartFileName(std::string_view name) {
  return EndsWithIgnoreCase(name, ".log") && (text::FindIgnoreCase(name, "FPS") != std::string_view::npos ||
                                              text::FindIgnoreCase(name, "FlyThrough") != std::string_view::npos);
}

ChartList MergeChartFiles(std::span<const ChartFileBytes> files) {
  // The listing's order is the system's; sorted names give the same problems in the same order.
  std::vector<const ChartFileBytes*> order;
  // Pointers into the caller's span: sorting moves these, not the files. Files of equal name keep
  // the order given.
  for (const ChartFileBytes& file : files) order.push_back(&file);
  std::stable_sort(order.begin(), order.end(),
                   [](const ChartFileBytes* a, const ChartFileBytes* b) { return a->name < b->name; });
  ChartList list;
  for (const ChartFileBytes* file : order) {
    if (file->read_error.empty()) {
      AppendChartFile(file->name, file->bytes, list);
    } else {
      list.problems.push_back({std::string(file->name), 0, std::string(file->read_error), false});
    }
  }
  SortNewestFirst(list.runs);
  return list;
}

namespace {

// Reads one file into `list`; false when the reading was cancelled.
bool ReadOneFile(platform::ChartFolder& folder, const std::string& path, const std::string& name,
                 std::vector<char>& piece, ReadingProgress& progress, FolderCharts& charts) {
  ChartList& list = charts.list;
  // Sizes at entry. Taking back relies on the lists growing only at their ends while this file is
  // read.
  const std::size_t runs = list.runs.size(), problems = list.problems.size(), left_out = list.left_out.size();
  // What a file that could not be read whole added is taken back: half a file's runs would be
  // shown as if they were all it holds.
  const auto take_back = [&] {
    list.runs.erase(list.runs.begin() + static_cast<std::ptrdiff_t>(runs), list.runs.end());
    list.problems.erase(list.problems.begin() + static_cast<std::ptrdiff_t>(problems), list.problems.end());
    list.left_out.erase(list.left_out.begin() + static_cast<std::ptrdiff_t>(left_out), list.left_out.end());
  };
  try {
    const std::unique_ptr<platform::ChartFileContent> content = folder.Open(path, name);
    ChartFileReader reader(name, list);
    while (const std::size_t count = content->Read(piece.data(), piece.size())) {
      reader.Add(std::string_view(piece.data(), count));
      progress.bytes_read += count;
      // Nothing is taken back here: the caller marks the whole result as cancelled, and the runs
      // read so far stay in it unsorted.
      if (progress.cancel) return false;
    }
    reader.End();
    charts.largest_held_line = std::max(charts.largest_held_line, reader.LargestHeldLine());
  } catch (const platform::Error& error) {
    // Before the new problem is added, or the erase would remove that as well.
    take_back();
    const std::string what = error.what();
    list.problems.push_back({name, 0, what.empty() ? "the file cannot be read" : what, false});
  } catch (const std::bad_alloc&) {
    take_back();
    list.problems.push_back({name, 0, "Out of memory while reading " + name, false, true});
  }
  return true;
}

// Reads the run journal when the folder holds one; false when the reading was cancelled.
bool ReadJournalFile(platform::ChartFolder& folder, const std::string& path, const std::vector<std::string>& listed,
                     std::vector<char>& piece, ReadingProgress& progress, FolderCharts& charts,
                     const std::shared_ptr<const Journal>& previous) {
  // Windows file names do not tell letter case apart.
  const auto found = std::find_if(listed.begin(), listed.end(), [](const std::string& name) {
    return text::EqualsIgnoreCase(name, run::kJournalFileName);
  });
  if (found == listed.end()) return true;
  // A journal that cannot be read now was read before: the runs keep the settings known then.
  const std::string kept = previous ? "; the settings read before are kept" : "";
  try {
    const std::unique_ptr<platform::ChartFileContent> content = folder.Open(path, *found);
    auto journal = std::make_shared<Journal>();
    JournalReader reader(*journal);
    while (const std::size_t count = content->Read(piece.data(), piece.size())) {
      reader.Add(std::string_view(piece.data(), count));
      progress.bytes_read += count;
      if (progress.cancel) return false;
    }
    reader.End();
    for (Problem& problem : journal->problems) charts.list.problems.push_back(std::move(problem));
    journal->problems = {};
    charts.journal = std::move(journal);
  } catch (const platform::Error& error) {
    const std::string what = error.what();
    charts.list.problems.push_back({*found, 0, (what.empty() ? "the file cannot be read" : what) + kept, false});
    charts.journal = previous;
  } catch (const std::bad_alloc&) {
    charts.list.problems.push_back({*found, 0, "Out of memory while reading " + *found + kept, false, true});
    charts.journal = previous;
  }
  if (!charts.journal) return true;
  charts.join = JoinRuns(charts.list.runs, charts.journal->entries);
  charts.series = FormSeries(charts.list.runs, charts.journal->entries, charts.join);
  return true;
}

}  // namespace

FolderCharts ReadChartFolder(platform::ChartFolder& folder, const std::string& path, ReadingProgress* progress,
                             const std::shared_ptr<const Journal>& previous_journal) {
  ReadingProgress own;
  ReadingProgress& shared = progress != nullptr ? *progress : own;
  FolderCharts charts;
  const auto listed = folder.ListFiles(path);
  if (!listed) return charts;
  charts.folder_found = true;

  // The listing's order is the system's; sorted names give the same problems in the same order.
  std::vector<std::string> names;
  for (const std::string& name : *listed) {
    if (IsChartFileName(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  shared.files = names.size();
  std::vector<char> piece(kPieceSize);
  for (const std::string& name : names) {
    if (shared.cancel || !ReadOneFile(folder, path, name, piece, shared, charts)) {
      charts.cancelled = true;
      return charts;
    }
    ++shared.files_read;
  }
  SortNewestFirst(charts.list.runs);
  if (shared.cancel || !ReadJournalFile(folder, path, *listed, piece, shared, charts, previous_journal))
    charts.cancelled = true;
  return charts;
}

std::size_t HeldBytes(const ChartList& list) {
  // A string's own object holds a short text; a longer one is on the heap. NOLINTNEXTLINE(bugprone-sizeof-container)
  const auto text = [](const std::string& s) { return s.capacity() + 1 > sizeof s ? s.capacity() + 1 : 0; };
  std::size_t bytes = list.runs.capacity() * sizeof(BenchmarkRun) + list.problems.capacity() * sizeof(Problem) +
                      list.left_out.capacity() * sizeof(ProblemsLeftOut);
  for (const BenchmarkRun& run : list.runs) {
    bytes += text(run.file) + text(run.level) + run.buckets.capacity() * sizeof(Bucket);
  }
  for (const Problem& problem : list.problems) bytes += text(problem.file) + text(problem.what);
  for (const ProblemsLeftOut& left : list.left_out) bytes += text(left.file);
  return bytes;
}

std::string EmptyListMessage(const FolderCharts& charts, std::string_view path) {
  const std::string folder(path);
  if (!charts.folder_found) return "The statistics folder " + folder + " does not exist.";
  if (!charts.list.runs.empty()) return "";
  // From here on the folder exists and gave no runs; the problems tell the two remaining messages
  // apart.
  if (charts.list.problems.empty()) return "The statistics folder " + folder + " holds no frame-rate chart.";
  return "No frame-rate chart could be read from the statistics folder " + folder + ".";
}

}  // namespace vantrel::results
