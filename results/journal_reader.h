#pragma once
// Reads the run journal. Any bytes are accepted: a damaged line, or one cut short when the writer
// was stopped, is skipped and reported, and reading goes on with the next line; nothing is guessed
// and nothing is repaired.
//
// What is kept is bounded by the records, not by the file: the file is read a piece at a time, and
// the launches of a journal repeat a few settings over and over, so each distinct record's settings
// are kept once and shared by every entry launched with them. An entry itself is its line, its
// launch time and a reference.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "results/chart.h"
#include "run/journal_record.h"

namespace vantrel::results {

// The longest record read: far more than any line the main program writes. A longer one is
// reported and skipped, so that a line without an end, or an open quote, holds no more than this.
inline constexpr std::size_t kLongestRecord = 64 * 1024;

struct JournalEntry {
  std::size_t line = 0;  // the record's first line in the file, from 1
  text::LocalTime launched;
  // Every field but the launch time (empty here: it is `launched`), shared with the entries
  // launched with the same settings.
  std::shared_ptr<const run::JournalRecord> settings;

  // The whole record, the launch time included (written as text::LocalTimeText writes it).
  run::JournalRecord Record() const;
};

// An entry of `record`, launched at `launched` (record.launch_time is not read).
JournalEntry MakeJournalEntry(std::size_t line, const text::LocalTime& launched, run::JournalRecord record);

struct Journal {
  std::vector<JournalEntry> entries;  // in the file's order
  std::vector<Problem> problems;      // by line
};

class JournalHeader;

// Reads one journal given in pieces of any size, adding to `journal`.
class JournalReader {
 public:
  explicit JournalReader(Journal& journal);
  ~JournalReader();
  JournalReader(const JournalReader&) = delete;
  JournalReader& operator=(const JournalReader&) = delete;

  void Add(std::string_view piece);
  // After the last piece.
  void End();

 private:
  void ReadRecords(bool at_end);
  void AddEntry(std::size_t line, const text::LocalTime& launched, run::JournalRecord&& record);

  Journal& journal_;
  std::string pending_;    // the start of a record whose end has not come yet
  bool started_ = false;   // the byte order mark is behind
  bool skipping_ = false;  // the rest of a line longer than kLongestRecord is passed over
  std::size_t line_ = 1;   // of pending_'s first byte
  std::unique_ptr<JournalHeader> header_;
  // The settings read so far, by their fields: each distinct one is kept once.
  std::unordered_map<std::string, std::shared_ptr<const run::JournalRecord>> known_;
};

// A whole journal at once.
Journal ReadJournal(std::string_view bytes);

}  // namespace vantrel::results
