#pragma once
// Reads the run journal. Any bytes are accepted: a damaged line, or one cut short when the writer
// was stopped, is skipped and reported, and reading goes on with the next line; nothing is guessed
// and nothing is repaired.
#include <cstddef>
#include <string_view>
#include <vector>

#include "results/chart.h"
#include "results/journal_record.h"

namespace vantrel::results {

struct JournalEntry {
  std::size_t line = 0;  // the record's first line in the file, from 1
  LocalTime launched;
  JournalRecord record;
};

struct Journal {
  std::vector<JournalEntry> entries;  // in the file's order
  std::vector<Problem> problems;      // by line
};

Journal ReadJournal(std::string_view bytes);

}  // namespace vantrel::results
