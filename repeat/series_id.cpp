#include "repeat/series_id.h"

#include <set>

namespace vantrel::repeat {

std::string NewSeriesId(std::string_view started, const results::Journal& journal) {
  std::set<std::string_view> taken;
  for (const results::JournalEntry& entry : journal.entries) taken.insert(entry.settings->series);
  for (std::size_t counter = 1;; ++counter) {
    std::string id = std::string(started) + "#" + std::to_string(counter);
    if (!taken.contains(id)) return id;
  }
}

}  // namespace vantrel::repeat
