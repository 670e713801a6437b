#pragma once
// All the charts of the statistics folder in one list, newest first.
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/chart_folder.h"
#include "results/chart_parser.h"
#include "results/journal_reader.h"
#include "results/run_join.h"
#include "results/series.h"

namespace vantrel::results {

// A file's name, and its bytes or why it could not be read.
struct ChartFileBytes {
  std::string_view name;
  std::string_view bytes;
  std::string_view read_error = {};  // not empty: the file could not be read
};

struct FolderCharts {
  bool folder_found = false;
  bool cancelled = false;  // the reading was stopped before its end; the list is not whole
  ChartList list;          // runs newest first; problems by file name, then line, the journal's last
  // The run journal beside the charts, without its problems (they are the list's); none when there
  // is none.
  std::shared_ptr<const Journal> journal;
  RunJoin join;                // of list.runs and journal->entries
  std::vector<Series> series;  // of the joined runs
  // The most bytes of one line held while reading, waiting for its end.
  std::size_t largest_held_line = 0;
};

// How far a reading has come, and the way to stop it: shared with the thread that reads.
struct ReadingProgress {
  std::atomic<bool> cancel{false};    // checked after every piece of a file
  std::atomic<std::size_t> files{0};  // chart files in the folder, once listed
  std::atomic<std::size_t> files_read{0};
  std::atomic<std::uint64_t> bytes_read{0};
};

// How much of a file is read at once.
inline constexpr std::size_t kPieceSize = 64 * 1024;

// "*.log" files whose names hold "FPS" or "FlyThrough", in any letter case.
bool IsChartFileName(std::string_view name);

// The files' runs newest first, and their problems by file name (in any order given).
ChartList MergeChartFiles(std::span<const ChartFileBytes> files);

// Lists the folder, reads its chart files a piece at a time in the order of their names and
// merges them, then reads the run journal and joins it to the runs. A file that cannot be read, or that memory runs out
// on, is a problem of its own and none of its runs are listed; the others are read all the same. Throws Error when the
// folder exists but cannot be listed. A journal that cannot be read (memory runs out on it, say) is a problem, and the
// runs are joined to `previous_journal` instead (the journal an earlier reading read), or listed without their settings
// when there is none.
FolderCharts ReadChartFolder(platform::ChartFolder& folder, const std::string& path,
                             ReadingProgress* progress = nullptr,
                             const std::shared_ptr<const Journal>& previous_journal = nullptr);

// The bytes the list takes in memory, from its containers' capacities.
std::size_t HeldBytes(const ChartList& list);

// What the window shows in place of an empty list: the folder is missing, holds no chart file, or
// no chart could be read from it (the problems say why). Empty when there are runs.
std::string EmptyListMessage(const FolderCharts& charts, std::string_view path);

}  // namespace vantrel::results
