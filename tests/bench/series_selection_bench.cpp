// Times a click on a row of the results window's series list: from the selection until the window
// has painted what it shows for it (the spread chart, the report), with a series of 5,000 runs
// against a series of 3 runs in the same window, in turns. The window is the program's own, made
// in-process on a statistics folder generated here (the same in every run): one chart a run, each
// joined to its line of the run journal. Prints both medians, their spread and the ratio.
// Usage: series_selection_bench [rounds] [runs of the long series]
//        series_selection_bench --write <folder> [runs of the long series]   writes the same statistics
//                                                  folder's files there instead, to look at by hand
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/win32_chart_folder.h"
#include "platform/win32/win32_export_file.h"
#include "results_app/results_window.h"
#include "run/journal_record.h"
#include "tests/bench/bench_timing.h"
#include "tests/support/common_controls.h"
#include "tests/support/fakes.h"
#include "tests/support/files.h"
#include "tests/support/pump.h"
#include "text/decimal.h"
#include "text/timestamp.h"

namespace {

using namespace vantrel;

using bench::Median;
using bench::NowMs;

constexpr int kShortRuns = 3;
constexpr int kLaunchEverySeconds = 150;

double Spread(const std::vector<double>& v) {
  return *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
}

text::Timestamp At(long long seconds) {
  // From 2026-01-01 00:00:00, in days of 86,400 seconds and months of 28 days: distinct, ordered times.
  const long long day = seconds / 86400;
  return {2026 + static_cast<int>(day / 336),    1 + static_cast<int>(day / 28 % 12), 1 + static_cast<int>(day % 28),
          static_cast<int>(seconds / 3600 % 24), static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60)};
}

// `runs` launches of one level's benchmark from `first` on, each with its chart: the journal's lines
// go to `journal`, the charts are the file's bytes returned.
std::string AddSeries(const std::string& map, int runs, long long first, std::string& journal) {
  std::string charts;
  char line[256];
  for (int i = 0; i < runs; ++i) {
    const long long launched = first + static_cast<long long>(i) * kLaunchEverySeconds;
    const run::JournalRecord record{.launch_time = text::LocalTimeText({At(launched), 60}),
                                    .version = "1.2.0.4",
                                    .level_entry = map + "_bot",
                                    .map = map,
                                    .mode = "bot match",
                                    .bots = "12",
                                    .seconds = "60",
                                    .resolution = "1024x768",
                                    .sound = "off",
                                    .window = "windowed",
                                    .dx10 = "off",
                                    .texture_detail = "5",
                                    .level_detail = "3",
                                    .command_line = map + "?numplay=12 -seconds=60"};
    journal += run::JournalLine(record);
    const text::Timestamp dump = At(launched + 65);
    std::snprintf(line, sizeof line, "Dumping FPS chart at %04d.%02d.%02d-%02d.%02d.%02d\r\n", dump.year, dump.month,
                  dump.day, dump.hour, dump.minute, dump.second);
    charts += line;
    for (int b = 0; b < 13; ++b) {
      std::snprintf(line, sizeof line, "Bucket: %2d - %2d  Time: %5.2f  Frame: %5.2f\r\n", b * 5,
                    b == 12 ? 999 : b * 5 + 5, b == 6 ? 88.0 : 1.0, b == 6 ? 88.0 : 1.0);
      charts += line;
    }
    // Averages from 35 to 45 FPS, in no order.
    const int hundredths = 3500 + (i * 379) % 1000;
    std::snprintf(line, sizeof line,
                  "2400 frames collected over 60.00 seconds, disregarding 5.00 seconds for a %d.%02d FPS average\r\n",
                  hundredths / 100, hundredths % 100);
    charts += line;
  }
  return charts;
}

struct StatsFile {
  std::string name, bytes;
};

// The statistics folder's files: both series' charts and the run journal.
std::vector<StatsFile> StatsFiles(int long_runs) {
  std::string journal = run::JournalHeaderLine();
  std::vector<StatsFile> files = {{"DM-Short-FPS-PC.log", AddSeries("DM-Short", kShortRuns, 0, journal)},
                                  {"DM-Long-FPS-PC.log", AddSeries("DM-Long", long_runs, 86400, journal)}};
  files.push_back({run::kJournalFileName, std::move(journal)});
  return files;
}

// A Documents folder of its own holding the statistics folder with both series; removed at the end.
class Folder {
 public:
  explicit Folder(int long_runs) : stats_(root_.path() + "\\My Games\\Unreal Tournament 3\\UTGame\\Stats\\") {
    for (const StatsFile& file : StatsFiles(long_runs)) Write(file.name, file.bytes);
  }
  ~Folder() {
    for (const std::string& file : files_) DeleteFileA(file.c_str());
  }
  const std::string& documents() const { return root_.path(); }

 private:
  void Write(const std::string& name, const std::string& bytes) {
    test_support::WriteBytes(stats_.path + name, bytes);
    files_.push_back(stats_.path + name);
  }
  test_support::TempFolder root_;
  struct Made {
    explicit Made(std::string dir) : path(std::move(dir)), folders(path) {}
    std::string path;
    test_support::CreatedFolders folders;
  } stats_;
  std::vector<std::string> files_;
};

class NoSaveDialog : public platform::SaveDialog {
 public:
  std::optional<std::string> AskSavePath(const std::string&, platform::SavedKind) override { return std::nullopt; }
};

// The series list's row of the series of `runs` runs.
int RowOf(results_app::ResultsWindow& window, std::size_t runs) {
  for (std::size_t row = 0; row < window.series().size(); ++row) {
    if (window.series()[row].stats.runs == runs) return static_cast<int>(row);
  }
  return -1;
}

// A click's selection of `row` alone, until the window has painted what it shows for it: the ms.
double SelectAndPaint(results_app::ResultsWindow& window, int row) {
  HWND list = window.series_list_.hwnd();
  const double start = NowMs();
  ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
  ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  RedrawWindow(window.hwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  return NowMs() - start;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::string(argv[1]) == "--write") {
    const int runs = argc > 3 ? std::max(kShortRuns + 1, std::atoi(argv[3])) : 5000;
    for (const StatsFile& file : StatsFiles(runs))
      test_support::WriteBytes(std::string(argv[2]) + "\\" + file.name, file.bytes);
    return 0;
  }
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  const int long_runs = argc > 2 ? std::max(kShortRuns + 1, std::atoi(argv[2])) : 5000;
  test_support::RegisterCommonControls();
  const Folder folder(long_runs);
  test_support::FakeFolders folders;
  folders.documents = folder.documents();
  platform::win32::Win32ChartFolder charts;
  NoSaveDialog save_dialog;
  platform::win32::Win32FileWriter writer;
  results_app::ResultsWindow window({folders, charts, save_dialog, writer});
  if (!test_support::PumpUntil([&] { return !window.Reading(); })) {
    std::fprintf(stderr, "series selection: the folder was not read in time\n");
    return 1;
  }
  const int short_row = RowOf(window, kShortRuns), long_row = RowOf(window, static_cast<std::size_t>(long_runs));
  if (short_row < 0 || long_row < 0) {
    std::fprintf(stderr, "series selection: expected series of %d and %d runs, found %zu series\n", kShortRuns,
                 long_runs, window.series().size());
    return 1;
  }

  std::vector<double> long_ms, short_ms;
  SelectAndPaint(window, short_row);  // warms the caches
  SelectAndPaint(window, long_row);
  for (int round = 0; round < rounds; ++round) {
    short_ms.push_back(SelectAndPaint(window, short_row));
    long_ms.push_back(SelectAndPaint(window, long_row));
  }
  // A selection that showed something else would make the figure meaningless: say so and fail. The
  // chart holds every run, and so does the report's box, its line breaks read as spaces.
  const auto* shown = window.chart_.spread_chart() ? &*window.chart_.spread_chart() : nullptr;
  if (shown == nullptr || shown->series.size() != 1 ||
      shown->series[0].averages.size() != static_cast<std::size_t>(long_runs)) {
    std::fprintf(stderr, "series selection: the long series' chart is not shown\n");
    return 1;
  }
  std::string averages = "Each run's average (FPS):";
  for (const double average : shown->series[0].averages) averages.append(1, ' ').append(text::DecimalText(average));
  std::string in_box;
  for (const char c : window.report_.Text()) {
    if (c != '\r') in_box += c == '\n' ? ' ' : c;
  }
  if (in_box.find(averages + " ") == std::string::npos) {
    std::fprintf(stderr, "series selection: the report's box lacks some of the runs' averages\n");
    return 1;
  }
  const double long_median = Median(long_ms), short_median = Median(short_ms);
  std::printf("series selection: %d rounds, a series of %d runs against one of %d\n", rounds, long_runs, kShortRuns);
  std::printf("long_ms_median=%.2f spread=%.2f (goal <= 100)\n", long_median, Spread(long_ms));
  std::printf("short_ms_median=%.2f spread=%.2f\n", short_median, Spread(short_ms));
  std::printf("ratio=%.2f\n", long_median / short_median);
  return 0;
}
