// Charts joined to the journal's runs: each chart block to the latest launch of its map before its
// dump, within the run's seconds plus a quarter of an hour.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "results/run_join.h"
#include "tests/results/printers.h"

namespace vantrel::results {
namespace {

struct Launched {
  const char* map;
  text::Timestamp at;
  const char* seconds = "60";
};
struct Dumped {
  const char* level;
  text::Timestamp at;
};

JournalEntry Entry(const Launched& launch) {
  run::JournalRecord record;
  record.map = launch.map;
  record.seconds = launch.seconds;
  return MakeJournalEntry(0, {launch.at, 60}, std::move(record));
}

// Only level and time are set; the join cases rest on these two alone.
BenchmarkRun ChartOf(const Dumped& dump) {
  BenchmarkRun run;
  run.level = dump.level;
  run.time = dump.at;
  return run;
}

constexpr text::Timestamp At(int hour, int minute, int second = 0, int day = 14) {
  return {2026, 12, day, hour, minute, second};
}

TEST(JoinRuns, Table) {
  struct Case {
    const char* name;
    std::vector<Launched> launches;
    std::vector<Dumped> dumps;
    // Runs parallel to dumps: an index into launches, or nullopt for a dump that no launch claims.
    std::vector<std::optional<std::size_t>> expected;  // the launch of each dump
    std::vector<std::size_t> without_chart;
  };
  // Dumps need not come in time order: 20:07:06, 20:01:05 and 20:04:05 take launches 2, 0 and 1. A
  // launch is used up by its chart, so a dump at 20:05 stays unmatched although the window from
  // 20:00 runs to 20:16. With 600 seconds the window is 1500, up to 20:25.
  const Case cases[] = {
      {"a match", {{"CTF-Coret", At(20, 0)}}, {{"CTF-Coret", At(20, 1, 10)}}, {0}, {}},
      {"the map's letter case does not count", {{"ctf-coret", At(20, 0)}}, {{"CTF-Coret", At(20, 1, 10)}}, {0}, {}},
      {"at the edge: seconds plus 15 minutes", {{"CTF-Coret", At(20, 0)}}, {{"CTF-Coret", At(20, 16)}}, {0}, {}},
      {"a late dump, one second past it",
       {{"CTF-Coret", At(20, 0)}},
       {{"CTF-Coret", At(20, 16, 1)}},
       {std::nullopt},
       {0}},
      {"a longer run waits longer", {{"CTF-Coret", At(20, 0), "600"}}, {{"CTF-Coret", At(20, 24)}}, {0}, {}},
      {"two launches before one dump: the later one; the earlier never got its chart",
       {{"CTF-Coret", At(20, 0)}, {"CTF-Coret", At(20, 2)}},
       {{"CTF-Coret", At(20, 3, 5)}},
       {1},
       {0}},
      {"a dump before any launch", {{"CTF-Coret", At(20, 0)}}, {{"CTF-Coret", At(19, 59, 59)}}, {std::nullopt}, {0}},
      {"a dump in the launch's own second", {{"CTF-Coret", At(20, 0)}}, {{"CTF-Coret", At(20, 0)}}, {0}, {}},
      {"another map", {{"CTF-Coret", At(20, 0)}}, {{"DM-Deck", At(20, 1, 10)}}, {std::nullopt}, {0}},
      {"the same map minutes apart",
       {{"DM-Deck", At(20, 0)}, {"DM-Deck", At(20, 3)}, {"DM-Deck", At(20, 6)}},
       {{"DM-Deck", At(20, 7, 6)}, {"DM-Deck", At(20, 1, 5)}, {"DM-Deck", At(20, 4, 5)}},
       {2, 0, 1},
       {}},
      {"a second chart for one launch is a game Vantrel did not start",
       {{"DM-Deck", At(20, 0)}},
       {{"DM-Deck", At(20, 1, 5)}, {"DM-Deck", At(20, 5)}},
       {0, std::nullopt},
       {}},
      {"across midnight", {{"DM-Deck", At(23, 59, 30)}}, {{"DM-Deck", At(0, 0, 40, 15)}}, {0}, {}},
      {"a day later is not the same run",
       {{"DM-Deck", At(20, 0)}},
       {{"DM-Deck", At(20, 1, 0, 15)}},
       {std::nullopt},
       {0}},
      {"seconds that do not read: the quarter of an hour only",
       {{"DM-Deck", At(20, 0), "sixty"}},
       {{"DM-Deck", At(20, 15, 1)}},
       {std::nullopt},
       {0}},
      {"no journal", {}, {{"DM-Deck", At(20, 1)}}, {std::nullopt}, {}},
  };
  for (const Case& c : cases) {
    std::vector<JournalEntry> entries;
    for (const Launched& launch : c.launches) entries.push_back(Entry(launch));
    std::vector<BenchmarkRun> runs;
    for (const Dumped& dump : c.dumps) runs.push_back(ChartOf(dump));
    const RunJoin join = JoinRuns(runs, entries);
    // EXPECT rather than ASSERT, so a failing row still lets the later ones run; the row's name
    // tells which one failed.
    EXPECT_EQ(join.entry_of_run, c.expected) << c.name;
    EXPECT_EQ(join.entries_without_chart, c.without_chart) << c.name;
  }
}

// The differences catch a wrong leap day: 28 February to 1 March is two days in 2024 but one in
// 2023. The absolute values also pin the epoch, which differences cannot: 13893 days * 86400 +
// 73867 seconds = 1200429067.
TEST(SecondsOf, CountsDaysAcrossMonthsYearsAndLeapDays) {
  EXPECT_EQ(SecondsOf({1970, 1, 1, 0, 0, 0}), 0);
  EXPECT_EQ(SecondsOf({2024, 3, 1, 0, 0, 0}) - SecondsOf({2024, 2, 28, 0, 0, 0}), 2 * 86400);
  EXPECT_EQ(SecondsOf({2023, 3, 1, 0, 0, 0}) - SecondsOf({2023, 2, 28, 0, 0, 0}), 86400);
  EXPECT_EQ(SecondsOf({2027, 1, 1, 0, 0, 5}) - SecondsOf({2026, 12, 31, 23, 59, 55}), 10);
  EXPECT_EQ(SecondsOf({2008, 1, 15, 20, 31, 7}), 1200429067);  // date -u -d '2008-01-15 20:31:07' +%s
}

}  // namespace
}  // namespace vantrel::results
