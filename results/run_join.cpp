#include "results/run_join.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <string>
#include <unordered_map>

#include "text/ascii.h"

namespace vantrel::results {
namespace {

// Map names are file names on Windows: letter case does not tell two apart.
std::string MapKey(std::string_view map) { return text::Lower(map); }

long long RunSeconds(const run::JournalRecord& record) {
  long long seconds = 0;
  const auto* end = record.seconds.data() + record.seconds.size();
  const auto result = std::from_chars(record.seconds.data(), end, seconds);
  return result.ec == std::errc() && result.ptr == end && seconds > 0 ? seconds : 0;
}

struct Launch {
  long long at = 0;
  std::size_t entry = 0;
};

}  // namespace

long long SecondsOf(const text::Timestamp& time) {
  // Days from the civil date (proleptic Gregorian), after H. Hinnant's algorithm.
  const long long y = time.year - (time.month <= 2 ? 1 : 0);
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long year_of_era = y - era * 400;
  const long long month = time.month + (time.month > 2 ? -3 : 9);
  const long long day_of_year = (153 * month + 2) / 5 + time.day - 1;
  const long long day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  const long long days = era * 146097 + day_of_era - 719468;
  return days * 86400 + time.hour * 3600LL + time.minute * 60LL + time.second;
}

RunJoin JoinRuns(std::span<const BenchmarkRun> runs, std::span<const JournalEntry> entries) {
  std::unordered_map<std::string, std::vector<Launch>> launches;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    launches[MapKey(entries[i].settings->map)].push_back({SecondsOf(entries[i].launched.local), i});
  }
  // By time; of two launches in the same second, the later line is the later launch.
  for (auto& [map, list] : launches) {
    std::stable_sort(list.begin(), list.end(), [](const Launch& a, const Launch& b) { return a.at < b.at; });
  }

  std::vector<std::size_t> by_dump(runs.size());
  std::iota(by_dump.begin(), by_dump.end(), std::size_t{0});
  // Runs with the same dump time keep their given order, which decides who claims a launch first.
  std::stable_sort(by_dump.begin(), by_dump.end(),
                   [&runs](std::size_t a, std::size_t b) { return runs[a].time < runs[b].time; });

  RunJoin join;
  join.entry_of_run.resize(runs.size());
  std::vector<bool> taken(entries.size(), false);
  for (const std::size_t r : by_dump) {
    const auto found = launches.find(MapKey(runs[r].level));
    if (found == launches.end()) continue;
    const std::vector<Launch>& list = found->second;
    const long long dump = SecondsOf(runs[r].time);
    // Finds the first launch strictly later than the dump, so the one before it may fall in the
    // same second as the dump.
    const auto after = std::upper_bound(list.begin(), list.end(), dump,
                                        [](long long at, const Launch& launch) { return at < launch.at; });
    if (after == list.begin()) continue;  // a dump before any launch of the map
    const Launch& latest = *(after - 1);
    // With 60 seconds the limit is 60 + 900 = 960: a dump 961 seconds after the launch stays
    // unmatched. Older launches are not tried, here or when the entry is taken.
    if (dump - latest.at > RunSeconds(*entries[latest.entry].settings) + kDumpGraceSeconds) continue;
    if (taken[latest.entry]) continue;
    taken[latest.entry] = true;
    join.entry_of_run[r] = latest.entry;
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!taken[i]) join.entries_without_chart.push_back(i);
  }
  return join;
}

}  // namespace vantrel::results
