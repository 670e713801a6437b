// Times "Save report..." of two series of 50 runs each compared: the report made from the list
// (its chart laid out and drawn as SVG, its words, its tables), written as one page and written
// to a file, against writing as many bytes to a file the same way, alternating A B A B. Prints
// both medians, their spread and the ratio.
// Usage: report_bench [rounds] [runs in each series]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/results/bench_figures.h"
#include "tests/results_app/report_fixture.h"

namespace {

using namespace vantrel::results_app;
using vantrel::results::Median;
using vantrel::results::NowMs;
using vantrel::results::Spread;

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
  const int each = argc > 2 ? std::max(2, std::atoi(argv[2])) : 50;
  const vantrel::results::ListedRuns listed = report_fixture::Listed("DM-Deck", 2 * each);
  std::vector<std::size_t> first, second;
  for (int i = 0; i < each; ++i) {
    first.push_back(static_cast<std::size_t>(i));
    second.push_back(static_cast<std::size_t>(each + i));
  }
  const vantrel::results::Series a = report_fixture::SeriesOf(listed, first);
  const vantrel::results::Series b = report_fixture::SeriesOf(listed, second);
  const vantrel::results::Series* both[] = {&a, &b};
  const std::string path =
      (std::filesystem::temp_directory_path() / ("vantrel-report-bench-" + std::to_string(getpid()) + ".html"))
          .string();

  std::vector<double> report_ms, write_ms;
  std::size_t bytes = 0;
  for (int round = -1; round < rounds; ++round) {  // round -1 warms the caches and the heap
    double t0 = NowMs();
    const std::string page = ReportHtml(SeriesReport(both, listed), {"0.2.0.45", "2026-12-14 20:15"});
    const bool saved = WriteFile(path, page);
    const double report = NowMs() - t0;
    bytes = page.size();
    const std::string same(bytes, 'x');
    t0 = NowMs();
    const bool written = WriteFile(path, same);
    const double plain = NowMs() - t0;
    if (!saved || !written) {
      std::fprintf(stderr, "report_bench: cannot write %s\n", path.c_str());
      return 1;
    }
    if (round >= 0) {
      report_ms.push_back(report);
      write_ms.push_back(plain);
    }
  }
  std::filesystem::remove(path);
  // A page without every run would make the figure meaningless: say so and fail instead.
  const std::string page = ReportHtml(SeriesReport(both, listed), {"0.2.0.45", "2026-12-14 20:15"});
  const std::size_t rows = static_cast<std::size_t>(std::count(page.begin(), page.end(), '\n'));
  if (rows < static_cast<std::size_t>(2 * each)) {
    std::fprintf(stderr, "report_bench: the page holds %zu lines for %d runs\n", rows, 2 * each);
    return 1;
  }
  const double r = Median(report_ms), w = Median(write_ms);
  std::printf("report: %d rounds, two series of %d runs compared, a page of %zu bytes\n", rounds, each, bytes);
  std::printf("save_report_ms_median=%.3f spread=%.3f\n", r, Spread(report_ms));
  std::printf("write_same_bytes_ms_median=%.3f spread=%.3f\n", w, Spread(write_ms));
  std::printf("ratio=%.1f\n", w > 0 ? r / w : 0.0);
  return 0;
}
