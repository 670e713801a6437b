// The run list: its order by each column, the texts of its cells, and the CSV export of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/chart_parser.h"
#include "text/csv.h"
#include "text/decimal.h"
#include "results/columns.h"
#include "results/csv_export.h"
#include "results/run_order.h"
#include "tests/results/csv_reader.h"
#include "tests/results/fixtures.h"
#include "tests/results/printers.h"

namespace vantrel::results {
namespace {

BenchmarkRun MakeRun(std::size_t id, text::Timestamp time, std::string level, Mode mode, double seconds,
                     std::int64_t frames, double average, std::optional<double> above_30) {
  BenchmarkRun run;
  run.file = level + "-FPS-PC.log";
  run.line = id;  // tells the runs apart in these tests
  run.time = time;
  run.level = std::move(level);
  run.mode = mode;
  run.seconds = seconds;
  run.frames = frames;
  run.average_fps = average;
  run.percent_above_30 = above_30;
  return run;
}

// Runs 1 and 5 tie on seconds, frames and average, 1 and 4 on the level, so the table also shows
// that equal runs keep their order.
std::vector<BenchmarkRun> Runs() {
  return {
      MakeRun(1, {2008, 3, 10, 21, 0, 0}, "DM-Deck", Mode::kUnknown, 60.02, 2467, 41.10, std::nullopt),
      MakeRun(2, {2008, 3, 12, 9, 15, 30}, "ctf-Coret", Mode::kFlyThrough, 60.05, 1811, 30.16, 72.90),
      MakeRun(3, {2008, 3, 11, 23, 59, 59}, "CTF-Reflection", Mode::kBotMatch, 120.00, 5724, 47.70, 98.45),
      MakeRun(4, {2008, 3, 12, 9, 20, 1}, "DM-Deck", Mode::kFlyThrough, 30.00, 900, 30.00, 71.10),
      MakeRun(5, {2007, 12, 31, 23, 59, 59}, "DM-Arsenal", Mode::kUnknown, 60.02, 2467, 41.10, std::nullopt),
  };
}

std::vector<std::size_t> Ids(const std::vector<BenchmarkRun>& runs) {
  std::vector<std::size_t> ids;
  for (const BenchmarkRun& run : runs) ids.push_back(run.line);
  return ids;
}

TEST(SortRuns, EveryColumnBothWaysStable) {
  struct Case {
    Column column;
    Direction direction;
    std::vector<std::size_t> ids;
  };
  const auto up = Direction::kAscending;
  const auto down = Direction::kDescending;
  const Case cases[] = {
      {Column::kTime, up, {5, 1, 3, 2, 4}},
      {Column::kTime, down, {4, 2, 3, 1, 5}},
      {Column::kLevel, up, {2, 3, 5, 1, 4}},  // letter case does not count
      {Column::kLevel, down, {1, 4, 5, 3, 2}},
      {Column::kMode, up, {3, 2, 4, 1, 5}},
      {Column::kMode, down, {1, 5, 2, 4, 3}},
      {Column::kSeconds, up, {4, 1, 5, 2, 3}},
      {Column::kSeconds, down, {3, 2, 1, 5, 4}},
      {Column::kFrames, up, {4, 2, 1, 5, 3}},
      {Column::kFrames, down, {3, 1, 5, 2, 4}},
      {Column::kAverage, up, {4, 2, 1, 5, 3}},
      {Column::kAverage, down, {3, 1, 5, 2, 4}},
      {Column::kAbove30, up, {4, 2, 3, 1, 5}},  // runs without the share last, either way
      {Column::kAbove30, down, {3, 2, 4, 1, 5}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    std::vector<BenchmarkRun> runs = Runs();
    SortRuns(runs, cases[i].column, cases[i].direction);
    EXPECT_EQ(Ids(runs), cases[i].ids) << "case " << i;
    // The same order given as places in the list, the runs left where they are.
    const std::vector<BenchmarkRun> unsorted = Runs();
    std::vector<std::size_t> order = {0, 1, 2, 3, 4};
    SortOrder(order, unsorted, cases[i].column, cases[i].direction);
    std::vector<std::size_t> ids;
    for (std::size_t at : order) ids.push_back(unsorted[at].line);
    EXPECT_EQ(ids, cases[i].ids) << "case " << i;
  }
}

// A list sorts its places by keys made once per run, the runs themselves by comparing them: both
// must give the same order on a long list full of ties (levels in other letter cases, zeros of
// either sign, runs without the share, the zero time of a launch without a chart), in both
// directions and after a sort by another column.
TEST(SortOrder, SameOrderAsSortingTheRunsOnALongListWithTies) {
  const char* const levels[] = {"DM-Deck", "dm-deck", "DM-DECK", "CTF-Coret", "ctf-coret2", "", "DM-Deck "};
  std::vector<BenchmarkRun> runs;
  for (std::size_t i = 0; i < 700; ++i) {
    const int n = static_cast<int>(i * 7919 % 997);
    const text::Timestamp time =
        i % 50 == 0 ? text::Timestamp{} : text::Timestamp{2008 + n % 3, 1 + n % 12, 1 + n % 28, n % 24, n % 2, 0};
    const double seconds = n % 5 == 0 ? -0.0 : (n % 5 == 1 ? 0.0 : 60.0 + n % 4);
    std::optional<double> above_30;
    if (n % 3 != 0) above_30 = n % 4 == 0 ? 0.0 : 50.0 + n % 2;
    runs.push_back(MakeRun(i, time, levels[n % std::size(levels)], static_cast<Mode>(n % 3), seconds, n % 6,
                           30.0 + n % 3, above_30));
  }
  for (const auto& first : kColumns) {
    for (const auto& second : kColumns) {
      for (const Direction direction : {Direction::kAscending, Direction::kDescending}) {
        std::vector<BenchmarkRun> sorted = runs;
        SortRuns(sorted, first.column, Direction::kDescending);
        SortRuns(sorted, second.column, direction);
        std::vector<std::size_t> order(runs.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        SortOrder(order, runs, first.column, Direction::kDescending);
        SortOrder(order, runs, second.column, direction);
        std::vector<std::size_t> ids;
        for (std::size_t at : order) ids.push_back(runs[at].line);
        ASSERT_EQ(ids, Ids(sorted)) << first.title << ", then " << second.title << " "
                                    << (direction == Direction::kAscending ? "ascending" : "descending");
      }
    }
  }
}

TEST(SortRuns, NewestFirstThenByLevelKeepsNewestFirstWithinALevel) {
  std::vector<BenchmarkRun> runs = Runs();
  SortNewestFirst(runs);
  EXPECT_EQ(Ids(runs), (std::vector<std::size_t>{4, 2, 3, 1, 5}));
  SortRuns(runs, Column::kLevel, Direction::kAscending);
  EXPECT_EQ(Ids(runs), (std::vector<std::size_t>{2, 3, 5, 4, 1}));
}

TEST(CellText, EveryColumnAsShown) {
  const BenchmarkRun run = Runs()[1];
  const std::vector<std::string> want = {
      "2008-03-12 09:15:30", "ctf-Coret", "fly-through", "60.05", "1811", "30.16", "72.90"};
  ASSERT_EQ(kColumns.size(), want.size());
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    EXPECT_EQ(CellText(run, kColumns[i].column), want[i]) << kColumns[i].title;
  }
  EXPECT_EQ(CellText(Runs()[0], Column::kAbove30), "");
  EXPECT_EQ(CellText(Runs()[0], Column::kMode), "unknown");
  EXPECT_EQ(CellText(Runs()[2], Column::kMode), "bot match");
  EXPECT_EQ(BucketLabel({60, 999, 1, 2}), "60 - 999");
}

TEST(CsvExport, HeaderThenTheRunsInTheOrderGivenWithCrLf) {
  std::vector<BenchmarkRun> runs = Runs();
  SortRuns(runs, Column::kFrames, Direction::kAscending);
  runs.resize(2);
  EXPECT_EQ(ExportCsv(runs),
            "Date and time,Level,Mode,Seconds,Frames,Average FPS,Time above 30 FPS (%)\r\n"
            "2008-03-12 09:20:01,DM-Deck,fly-through,30.00,900,30.00,71.10\r\n"
            "2008-03-12 09:15:30,ctf-Coret,fly-through,60.05,1811,30.16,72.90\r\n");
  EXPECT_EQ(ExportCsv({}), "Date and time,Level,Mode,Seconds,Frames,Average FPS,Time above 30 FPS (%)\r\n");
}

TEST(CsvExport, FieldsQuotedOnlyWhenTheyNeedIt) {
  struct Case {
    std::string text, field;
  };
  const Case cases[] = {
      {"DM-Deck", "DM-Deck"},
      {"", ""},
      {"DM-Deck, Night", "\"DM-Deck, Night\""},
      {"DM-\"Deck\"", "\"DM-\"\"Deck\"\"\""},
      {"DM\r\nDeck", "\"DM\r\nDeck\""},
      {"DM\nDeck", "\"DM\nDeck\""},
      {"DM\rDeck", "\"DM\rDeck\""},
      {"DM;Deck 'x'", "DM;Deck 'x'"},
  };
  for (const Case& c : cases) EXPECT_EQ(text::CsvField(c.text), c.field) << c.text;
}

// A NUL byte never reaches the file, and one before a formula's first character does not hide it.
TEST(CsvExport, CellsDropNulBytes) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    bool numeric;
    std::string cell;
  };
  const Case cases[] = {
      {"DM\0Deck"s, false, "DMDeck"},
      {"\0\0"s, false, ""},
      {"\0=HYPERLINK(1)"s, false, "'=HYPERLINK(1)"},
      {"=\0SUM(1)"s, false, "'=SUM(1)"},
      {"41.\0"
       "10"s,
       true, "41.10"},
      {"-1\0"s, true, "-1"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExportedCell(c.text, c.numeric), c.cell) << c.cell;

  std::vector<BenchmarkRun> runs = Runs();
  runs[0].level = "\0=cmd|' /C calc'!A0"s;
  const std::string csv = ExportCsv(runs);
  EXPECT_EQ(csv.find('\0'), std::string::npos);
  const auto records = ReadCsv(csv);
  ASSERT_TRUE(records.has_value());
  EXPECT_EQ((*records)[1][1], "'=cmd|' /C calc'!A0");
}

TEST(CsvExport, ReadsBackToTheCellsWhateverTheLevelName) {
  std::vector<BenchmarkRun> runs = Runs();
  runs[0].level = "DM-\"Deck\", the \"night\"\r\nversion";
  runs[1].level = ",";
  runs[2].level = "\"";
  const auto records = ReadCsv(ExportCsv(runs));
  ASSERT_TRUE(records.has_value());
  ASSERT_EQ(records->size(), runs.size() + 1);
  for (std::size_t r = 0; r < runs.size(); ++r) {
    ASSERT_EQ((*records)[r + 1].size(), kColumns.size());
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
      EXPECT_EQ((*records)[r + 1][i], CellText(runs[r], kColumns[i].column)) << "run " << r << ", column " << i;
    }
  }
}

// A map's name is the chart file's name, which anyone can choose: one that a spreadsheet would run
// as a formula is exported as text, and the numbers of its run stay numbers.
TEST(CsvExport, ALevelThatASpreadsheetWouldRunIsExportedAsText) {
  struct Case {
    std::string level, field;
  };
  const Case cases[] = {
      {"=1+2", "'=1+2"},
      {"=HYPERLINK(\"example.com\",\"Deck\")", "\"'=HYPERLINK(\"\"example.com\"\",\"\"Deck\"\")\""},
      {"+1", "'+1"},
      {"-1", "'-1"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tDM-Deck", "'\tDM-Deck"},
      {"\rDM-Deck", "\"'\rDM-Deck\""},
      {"DM-Deck", "DM-Deck"},
      {"DM=1+2", "DM=1+2"},
      {"'=1", "'=1"},
  };
  const std::string chart = ReadFixture("above_30.log");
  for (const Case& c : cases) {
    const ChartList list = ParseChartFile(c.level + "-FPS-PC.log", chart);
    ASSERT_EQ(list.runs.size(), 1u) << c.level;
    const std::string csv = ExportCsv(list.runs);
    const std::string line = csv.substr(csv.find("\r\n") + 2);
    const std::string expected_line =
        CellText(list.runs[0], Column::kTime) + "," + c.field + "," + CellText(list.runs[0], Column::kMode) + "," +
        CellText(list.runs[0], Column::kSeconds) + "," + CellText(list.runs[0], Column::kFrames) + "," +
        CellText(list.runs[0], Column::kAverage) + "," + CellText(list.runs[0], Column::kAbove30) + "\r\n";
    EXPECT_EQ(line, expected_line) << c.level;
  }
}

}  // namespace
}  // namespace vantrel::results
