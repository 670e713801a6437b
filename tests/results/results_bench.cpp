// Times reading a whole statistics folder (every file parsed, the runs merged and put newest first)
// against a plain count of the same bytes' lines with memchr, alternating A B A B. The folder is
// generated here, the same in every run: a long benchmark series of a few thousand charts in
// several layouts, with some damaged ones. Prints both medians, their spread and the ratio.
// Usage: results_bench [rounds] [charts]
//        results_bench --write <folder> [charts]   writes the same folder's files there instead, for
//                                                   the results program's own start-up figure
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "results/chart_folder_reader.h"
#include "tests/results/bench_figures.h"

namespace {

using namespace vantrel::results;

constexpr int kFiles = 24;

struct Folder {
  std::vector<std::string> names, bytes;
  std::size_t charts = 0, complete = 0;
};

// One chart in one of the layouts, or damaged one of the ways a crash or a stray edit leaves it.
void AddChart(std::string& file, int index, Numbers& numbers, const char* end, Folder& folder) {
  char line[200];
  const int day = 1 + index % 28, hour = index / 28 % 24, minute = index % 60;
  std::snprintf(line, sizeof line, "Dumping FPS chart at 2009.%02d.%02d-%02d.%02d.%02d%s", 1 + index / 700 % 12, day,
                hour, minute, index % 60, index % 3 ? " using build 3601" : "");
  file += line;
  file += end;
  const unsigned kind = numbers.Next(100);
  const int buckets = kind == 0 ? 7 : 13;  // 1 in 100 cut short
  for (int b = 0; b < buckets; ++b) {
    const unsigned time = numbers.Next(2000), frames = numbers.Next(2000);
    std::snprintf(line, sizeof line, "Bucket: %2i - %2i  Time: %5.2f  Frame: %5.2f", b * 5, b == 12 ? 999 : b * 5 + 5,
                  time / 100.0, frames / 100.0);
    if (kind == 1 && b == 4) line[20] = 'x';  // 1 in 100 with a damaged bucket line
    file += line;
    file += end;
  }
  ++folder.charts;
  if (kind == 0) return;
  folder.complete += kind != 1;
  const unsigned frames = 600 + numbers.Next(9000);
  const double seconds = 20 + numbers.Next(10000) / 100.0;
  std::snprintf(line, sizeof line,
                "%u frames collected over %.2f seconds, disregarding 5.00 seconds for a %.2f FPS average", frames,
                seconds, frames / seconds);
  file += line;
  if (kind % 2 == 0) {
    std::snprintf(line, sizeof line, ", %.2f percent of time spent > 30 FPS", numbers.Next(10000) / 100.0);
    file += line;
  }
  file += end;
  if (kind % 4 == 0) {
    file += "Game thread bound 41.20 percent of the time, GPU bound 52.75 percent of the time";
    file += end;
    file += "Hitch chart:";
    file += end;
    for (int h = 0; h < 3; ++h) {
      std::snprintf(line, sizeof line, "  Bucket: %d - %d ms  Count: %u", 100 * (h + 1), 100 * (h + 2),
                    numbers.Next(5));
      file += line;
      file += end;
    }
  }
}

Folder MakeFolder(int charts) {
  Folder folder;
  Numbers numbers(14);
  for (int f = 0; f < kFiles; ++f) {
    char name[64];
    std::snprintf(name, sizeof name, "DM-Level%02d%s-FPS-PC.log", f, f % 4 == 3 ? "-FlyThrough" : "");
    folder.names.push_back(name);
    folder.bytes.emplace_back();
  }
  for (int i = 0; i < charts; ++i) {
    const int f = static_cast<int>(numbers.Next(kFiles));
    AddChart(folder.bytes[f], i, numbers, f % 6 == 5 ? "\n" : "\r\n", folder);
  }
  return folder;
}

}  // namespace

// The generated files into an existing folder; false when one could not be written whole.
bool WriteFolder(const Folder& folder, const std::string& path) {
  for (int f = 0; f < kFiles; ++f) {
    FILE* out = std::fopen((path + "/" + folder.names[f]).c_str(), "wb");
    if (out == nullptr) return false;
    const bool whole = std::fwrite(folder.bytes[f].data(), 1, folder.bytes[f].size(), out) == folder.bytes[f].size();
    if (std::fclose(out) != 0 || !whole) return false;
  }
  return true;
}

int main(int argc, char** argv) {
  if (argc > 2 && std::strcmp(argv[1], "--write") == 0) {
    const Folder folder = MakeFolder(argc > 3 ? std::max(1, std::atoi(argv[3])) : 4000);
    if (WriteFolder(folder, argv[2])) return 0;
    std::fprintf(stderr, "results: cannot write the charts into %s\n", argv[2]);
    return 1;
  }
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const int charts = argc > 2 ? std::max(1, std::atoi(argv[2])) : 4000;
  const Folder folder = MakeFolder(charts);
  std::vector<ChartFileBytes> files;
  std::size_t size = 0;
  for (int f = 0; f < kFiles; ++f) {
    files.push_back({folder.names[f], folder.bytes[f]});
    size += folder.bytes[f].size();
  }

  std::vector<double> read_ms, scan_ms;
  std::size_t runs = 0, problems = 0, lines = 0;
  MergeChartFiles(files);  // a first round that only warms the caches and the heap
  for (int round = 0; round < rounds; ++round) {
    double t0 = NowMs();
    const ChartList list = MergeChartFiles(files);
    read_ms.push_back(NowMs() - t0);
    runs = list.runs.size();
    problems = list.problems.size();

    t0 = NowMs();
    lines = CountLines(folder.bytes);
    scan_ms.push_back(NowMs() - t0);
  }
  // A wrong count would make the figure meaningless: say so and fail instead.
  if (runs != folder.complete || problems != folder.charts - folder.complete) {
    std::fprintf(stderr, "results: expected %zu runs and %zu problems, read %zu and %zu\n", folder.complete,
                 folder.charts - folder.complete, runs, problems);
    return 1;
  }
  const double a = Median(read_ms), b = Median(scan_ms);
  std::printf("results: %d rounds, %zu charts in %d files (%.1f MB, %zu lines), %zu runs, %zu problems\n", rounds,
              folder.charts, kFiles, size / 1e6, lines, runs, problems);
  std::printf("read_folder_ms_median=%.3f spread=%.3f\n", a, Spread(read_ms));
  std::printf("line_count_ms_median=%.3f spread=%.3f\n", b, Spread(scan_ms));
  std::printf("ratio=%.1f\n", a / b);
  return 0;
}
