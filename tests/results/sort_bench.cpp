// Times a click on a column of the run list: the list's 67,830 runs (a long series of one level,
// as a folder of a year of runs holds it, and launches of the run journal with their settings)
// sorted by each column both ways, against std::sort of as many plain numbers, alternating A B A B.
// Prints the slowest column's median, the reference's, their spread and the ratio.
// Usage: sort_bench [rounds] [runs]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "results/run_settings.h"
#include "tests/results/bench_figures.h"

namespace {

using namespace vantrel::results;
namespace run = vantrel::run;
namespace text = vantrel::text;

// Most runs are of one level; two in three have their settings in the journal, in few values.
ListedRuns MakeList(int count, Numbers& numbers) {
  const char* levels[] = {"DM-Series", "DM-Series", "DM-Series", "dm-deck", "CTF-Coret", "DM-Deck"};
  const char* resolutions[] = {"1024x768", "1280x1024", "800x600", "1920x1200"};
  const char* details[] = {"1", "2", "3", "4", "5", "Customize..."};
  std::vector<BenchmarkRun> runs;
  // Read as the program reads it, so that launches of the same settings share them.
  std::string journal_text = run::JournalHeaderLine();
  std::size_t entries = 0;
  RunJoin join;
  for (int i = 0; i < count; ++i) {
    BenchmarkRun run;
    run.file = "DM-Series-FPS-PC.log";
    run.line = 1 + static_cast<std::size_t>(i) * 15;
    run.time = {2009 + i / 20000, 1 + i / 1500 % 12, 1 + i / 50 % 28, i / 3 % 24, i % 60, i / 7 % 60};
    run.level = levels[numbers.Next(std::size(levels))];
    run.mode = static_cast<Mode>(numbers.Next(3));
    run.frames = 1000 + numbers.Next(5000);
    run.seconds = 60.02;
    run.average_fps = 20 + numbers.Next(4000) / 100.0;
    if (numbers.Next(10) > 0) run.percent_above_30 = numbers.Next(10000) / 100.0;
    runs.push_back(std::move(run));
    if (numbers.Next(3) == 0) {
      join.entry_of_run.push_back(std::nullopt);
      continue;
    }
    run::JournalRecord record;
    record.launch_time = text::LocalTimeText({runs.back().time, 60});
    record.map = "DM-Series";
    record.mode = "bot match";
    record.resolution = resolutions[numbers.Next(std::size(resolutions))];
    record.texture_detail = details[numbers.Next(5)];
    record.level_detail = details[numbers.Next(std::size(details))];
    record.bots = std::to_string(numbers.Next(17));
    join.entry_of_run.push_back(entries++);
    journal_text += run::JournalLine(record);
  }
  auto journal = std::make_shared<const Journal>(ReadJournal(journal_text));
  if (journal->entries.size() != entries) {
    std::fprintf(stderr, "sort_bench: the journal read back %zu of %zu launches\n", journal->entries.size(), entries);
    std::exit(1);
  }
  return ListRuns(std::move(runs), std::move(journal), join);
}

// One click: the list's order sorted by the list's column `column` (the chart's, then the settings').
void SortByListColumn(std::vector<std::size_t>& order, const ListedRuns& listed, std::size_t column,
                      Direction direction) {
  if (column < kColumns.size()) {
    SortOrder(order, listed, kColumns[column].column, direction);
  } else {
    SortOrderBySetting(order, listed, kSettingColumns[column - kColumns.size()].column, direction);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const int count = argc > 2 ? std::max(2, std::atoi(argv[2])) : 67830;
  Numbers numbers(23);
  const ListedRuns listed = MakeList(count, numbers);
  std::vector<double> plain(listed.size());
  for (double& value : plain) value = numbers.Next(1000000) / 100.0;

  const std::size_t columns = kColumns.size() + kSettingColumns.size();
  std::vector<std::vector<double>> sort_ms(columns * 2);
  std::vector<double> reference_ms;
  std::vector<std::size_t> order(listed.size());
  for (int round = -1; round < rounds; ++round) {  // round -1 warms the caches and the heap
    for (std::size_t column = 0; column < columns; ++column) {
      for (const Direction direction : {Direction::kAscending, Direction::kDescending}) {
        // Every click starts from the list as it is first shown: newest first.
        std::iota(order.begin(), order.end(), std::size_t{0});
        const double t0 = NowMs();
        SortByListColumn(order, listed, column, direction);
        const double ms = NowMs() - t0;
        if (round >= 0) sort_ms[column * 2 + (direction == Direction::kDescending)].push_back(ms);
      }
      std::vector<double> numbers_copy = plain;
      const double t0 = NowMs();
      std::sort(numbers_copy.begin(), numbers_copy.end());
      const double ms = NowMs() - t0;
      if (round >= 0) reference_ms.push_back(ms);
    }
  }
  // A sort that loses or repeats a run would make the figure meaningless: say so and fail instead.
  std::vector<std::size_t> check = order;
  std::sort(check.begin(), check.end());
  for (std::size_t i = 0; i < check.size(); ++i) {
    if (check[i] != i) {
      std::fprintf(stderr, "sort: the order lost a run\n");
      return 1;
    }
  }
  std::size_t slowest = 0;
  for (std::size_t i = 1; i < sort_ms.size(); ++i) {
    if (Median(sort_ms[i]) > Median(sort_ms[slowest])) slowest = i;
  }
  const std::size_t column = slowest / 2;
  const std::string title(column < kColumns.size() ? kColumns[column].title
                                                   : kSettingColumns[column - kColumns.size()].title);
  const double a = Median(sort_ms[slowest]), b = Median(reference_ms);
  std::printf("sort: %d rounds, %zu runs, %zu columns both ways; the slowest: \"%s\" %s\n", rounds, listed.size(),
              columns, title.c_str(), slowest % 2 ? "descending" : "ascending");
  std::printf("slowest_column_ms_median=%.3f spread=%.3f\n", a, Spread(sort_ms[slowest]));
  std::printf("std_sort_of_numbers_ms_median=%.3f spread=%.3f\n", b, Spread(reference_ms));
  std::printf("ratio=%.1f\n", a / b);
  return 0;
}
