#include <gtest/gtest.h>

#include <vector>

#include "repeat/series_id.h"

namespace vantrel::repeat {
namespace {

TEST(NewSeriesId, TheStartTimeAndACounterNoSeriesOfTheJournalHas) {
  constexpr const char* kStarted = "2026-12-14T20:15:03+01:00";
  const struct {
    const char* name;
    std::vector<const char*> taken;
    const char* expected;
  } cases[] = {
      {"a journal without series", {"", ""}, "2026-12-14T20:15:03+01:00#1"},
      {"another series started at another time", {"2026-12-14T20:15:04+01:00#1"}, "2026-12-14T20:15:03+01:00#1"},
      {"one started in the same second", {"2026-12-14T20:15:03+01:00#1"}, "2026-12-14T20:15:03+01:00#2"},
      {"a gap is taken first",
       {"2026-12-14T20:15:03+01:00#1", "2026-12-14T20:15:03+01:00#3"},
       "2026-12-14T20:15:03+01:00#2"},
  };
  for (const auto& c : cases) {
    results::Journal journal;
    for (const char* series : c.taken) {
      run::JournalRecord record;
      record.map = "DM-Deck";
      record.series = series;
      journal.entries.push_back(results::MakeJournalEntry(journal.entries.size() + 2, {}, record));
    }
    EXPECT_EQ(NewSeriesId(kStarted, journal), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace vantrel::repeat
