// Times what the results program does with a statistics folder that has a run journal: the chart
// files read, the journal read, each chart joined to its run and the runs put in series; against a
// plain count of the same bytes' lines with memchr, alternating A B A B. It also says what the
// journal's part costs next to reading the charts alone. The folder is generated
// here, the same in every run: 10,000 journal lines over 24 maps, 4,000 of whose runs left a chart.
// Prints both medians, their spread and the ratio, after checking that every chart found its run.
// Usage: journal_bench [rounds] [journal lines] [charts]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "results/chart_folder_reader.h"
#include "tests/results/bench_figures.h"
#include "results/journal_reader.h"
#include "results/run_join.h"
#include "results/series.h"

namespace {

using namespace vantrel::results;
namespace run = vantrel::run;
namespace text = vantrel::text;

constexpr int kMaps = 24;
constexpr int kLaunchEverySeconds = 150;  // runs of 60, 90 or 120 seconds, one after the other

struct Folder {
  std::vector<std::string> names, bytes;  // the chart files, then the journal
  int charts = 0;
};

text::Timestamp At(long long seconds) {
  // From 2026-01-01 00:00:00, in days of 86,400 seconds and months of 28 days: enough for a
  // folder's worth of distinct, ordered times.
  const long long day = seconds / 86400;
  return {2026 + static_cast<int>(day / 336),    1 + static_cast<int>(day / 28 % 12), 1 + static_cast<int>(day % 28),
          static_cast<int>(seconds / 3600 % 24), static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60)};
}

Folder MakeFolder(int lines, int charts) {
  Folder folder;
  for (int m = 0; m < kMaps; ++m) {
    char name[64];
    std::snprintf(name, sizeof name, "DM-Level%02d-FPS-PC.log", m);
    folder.names.push_back(name);
    folder.bytes.emplace_back();
  }
  std::string journal = run::JournalHeaderLine();
  const char* resolutions[] = {"1024x768", "1280x1024", "1920x1200"};
  char text[256];
  for (int i = 0; i < lines; ++i) {
    const int map = i % kMaps, seconds = 60 + i / 5 % 3 * 30;
    const long long launched = static_cast<long long>(i) * kLaunchEverySeconds;
    run::JournalRecord record;
    record.launch_time = text::LocalTimeText({At(launched), 60});
    record.version = "1.2.0.4";
    std::snprintf(text, sizeof text, "DM-Level%02d", map);
    record.map = text;
    record.level_entry = record.map + "_bot";
    record.mode = "bot match";
    record.bots = "12";
    record.seconds = std::to_string(seconds);
    record.resolution = resolutions[i / kMaps % 3];
    record.sound = "off";
    record.window = "windowed";
    record.dx10 = "off";
    record.texture_detail = std::to_string(1 + i / 7 % 2);
    record.level_detail = "3";
    record.command_line = record.map + "?numplay=12?timelimit=5?automatedperftesting=1 -seconds=" + record.seconds +
                          " -ResX=1024 -ResY=768 -unattended -novsync -nosound -fixedseed -CaptureFPSChartInfo=1 "
                          "-nomoviestartup";
    journal += run::JournalLine(record);
    // Spread evenly: every so many launches left a chart, dumped when the run ended.
    if (static_cast<long long>(i) * charts / lines == static_cast<long long>(i + 1) * charts / lines) continue;
    const text::Timestamp dump = At(launched + seconds + 5);
    std::string& file = folder.bytes[map];
    std::snprintf(text, sizeof text,
                  "Dumping FPS chart at %04d.%02d.%02d-%02d.%02d.%02d using build 3809 bot match\r\n", dump.year,
                  dump.month, dump.day, dump.hour, dump.minute, dump.second);
    file += text;
    for (int b = 0; b < 13; ++b) {
      std::snprintf(text, sizeof text, "Bucket: %2d - %2d  Time: %5.2f  Frame: %5.2f\r\n", b * 5,
                    b == 12 ? 999 : b * 5 + 5, b == 6 ? 88.0 : 1.0, b == 6 ? 88.0 : 1.0);
      file += text;
    }
    std::snprintf(text, sizeof text,
                  "%d frames collected over %d.00 seconds, disregarding 5.00 seconds for a %d.%02d FPS average, "
                  "%d.00 percent of time spent > 30 FPS\r\n",
                  seconds * 40, seconds, 40 + i % 5, i % 100, 80 + i % 10);
    file += text;
    ++folder.charts;
  }
  folder.names.push_back(run::kJournalFileName);
  folder.bytes.push_back(std::move(journal));
  return folder;
}

struct Outcome {
  std::size_t runs = 0, entries = 0, joined = 0, series = 0;
};

// The journal's part: its lines read, the charts joined to them, the series formed.
Outcome JoinToJournal(const ChartList& list, const std::string& journal_bytes) {
  const Journal journal = ReadJournal(journal_bytes);
  const RunJoin join = JoinRuns(list.runs, journal.entries);
  const std::vector<Series> series = FormSeries(list.runs, journal.entries, join);
  Outcome outcome{list.runs.size(), journal.entries.size(), 0, series.size()};
  for (const auto& entry : join.entry_of_run) outcome.joined += entry.has_value();
  return outcome;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const int lines = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10000;
  const int charts = argc > 3 ? std::max(1, std::min(lines, std::atoi(argv[3]))) : std::min(lines, 4000);
  const Folder folder = MakeFolder(lines, charts);
  std::vector<ChartFileBytes> chart_files;
  std::size_t size = 0;
  for (std::size_t f = 0; f + 1 < folder.bytes.size(); ++f) chart_files.push_back({folder.names[f], folder.bytes[f]});
  for (const std::string& bytes : folder.bytes) size += bytes.size();

  std::vector<double> charts_ms, journal_ms, scan_ms;
  Outcome outcome = JoinToJournal(MergeChartFiles(chart_files), folder.bytes.back());  // warms the caches
  std::size_t counted = 0;
  for (int round = 0; round < rounds; ++round) {
    double t0 = NowMs();
    const ChartList list = MergeChartFiles(chart_files);
    const double t1 = NowMs();
    outcome = JoinToJournal(list, folder.bytes.back());
    journal_ms.push_back(NowMs() - t1);
    charts_ms.push_back(t1 - t0);

    t0 = NowMs();
    counted = CountLines(folder.bytes);
    scan_ms.push_back(NowMs() - t0);
  }
  // A join that lost runs would make the figure meaningless: say so and fail instead.
  if (outcome.runs != static_cast<std::size_t>(folder.charts) || outcome.entries != static_cast<std::size_t>(lines) ||
      outcome.joined != outcome.runs) {
    std::fprintf(stderr,
                 "journal: expected %d charts all joined to %d entries, read %zu charts, %zu entries, %zu joined\n",
                 folder.charts, lines, outcome.runs, outcome.entries, outcome.joined);
    return 1;
  }
  std::vector<double> whole_ms;
  for (int round = 0; round < rounds; ++round) whole_ms.push_back(charts_ms[round] + journal_ms[round]);
  const double whole = Median(whole_ms), scan = Median(scan_ms);
  std::printf("journal: %d rounds, %d journal lines, %d charts in %d files (%.1f MB, %zu lines), %zu series\n", rounds,
              lines, folder.charts, kMaps, size / 1e6, counted, outcome.series);
  std::printf("read_and_join_ms_median=%.3f spread=%.3f\n", whole, Spread(whole_ms));
  std::printf("  of which charts_ms_median=%.3f, journal_join_series_ms_median=%.3f\n", Median(charts_ms),
              Median(journal_ms));
  std::printf("line_count_ms_median=%.3f spread=%.3f\n", scan, Spread(scan_ms));
  std::printf("ratio=%.1f\n", whole / scan);
  std::printf("journal_part_of_chart_reading=%.2f\n", Median(journal_ms) / Median(charts_ms));
  return 0;
}
