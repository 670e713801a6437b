#include "results/journal_reader.h"

#include <algorithm>
#include <optional>
#include <string>

#include "results/csv_scan.h"

namespace vantrel::results {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string JournalFile() { return kJournalFileName; }

std::string JournalRecord::*KnownMember(std::string_view name) {
  for (const JournalField& field : kJournalFields) {
    if (field.name == name) return field.member;
  }
  return nullptr;
}

// Where each field of a record goes: one of the known members, or the unknown ones by name. Worked
// out once for the header's fields; a field beyond them, rare, when it comes.
class Header {
 public:
  explicit Header(std::vector<std::string> names) : names_(std::move(names)) {
    for (const std::string& name : names_) members_.push_back(KnownMember(name));
    // The names are the first of this version's own, in its order: a version that knew more
    // fields wrote them after these.
    ours_in_order_ = names_.size() <= kJournalFields.size();
    for (std::size_t i = 0; i < names_.size() && ours_in_order_; ++i) {
      ours_in_order_ = names_[i] == kJournalFields[i].name;
    }
  }

  bool IsJournals() const {
    return std::find(names_.begin(), names_.end(), kJournalFields[0].name) != names_.end() &&
           std::find(names_.begin(), names_.end(), "map") != names_.end();
  }
  std::size_t size() const { return names_.size(); }

  void Place(std::size_t i, std::string&& value, JournalRecord& record) const {
    if (i < names_.size()) {
      if (members_[i]) {
        record.*members_[i] = std::move(value);
      } else {
        record.other.emplace_back(names_[i], std::move(value));
      }
      return;
    }
    // A field beyond the header stands where the version that wrote it keeps it in its own
    // order, which this version knows when the header is in its order too.
    if (ours_in_order_ && i < kJournalFields.size()) {
      record.*kJournalFields[i].member = std::move(value);
    } else {
      record.other.emplace_back("field " + std::to_string(i + 1), std::move(value));
    }
  }

 private:
  std::vector<std::string> names_;
  std::vector<std::string JournalRecord::*> members_;
  bool ours_in_order_ = false;
};

// The record, or what is wrong with it.
std::optional<JournalEntry> ReadEntry(const Header& header, std::vector<std::string>& fields, std::string& what) {
  if (fields.size() < header.size()) {
    what = "the line holds " + std::to_string(fields.size()) + " fields, the header " +
           std::to_string(header.size()) + "; it was not read";
    return std::nullopt;
  }
  JournalEntry entry;
  for (std::size_t i = 0; i < fields.size(); ++i) header.Place(i, std::move(fields[i]), entry.record);
  const auto launched = ReadLocalTime(entry.record.launch_time);
  if (!launched) {
    what = "the launch time \"" + entry.record.launch_time.substr(0, 40) + "\" could not be read; the line was not read";
    return std::nullopt;
  }
  if (entry.record.map.empty()) {
    what = "the line names no map; it was not read";
    return std::nullopt;
  }
  entry.launched = *launched;
  return entry;
}

}  // namespace

Journal ReadJournal(std::string_view bytes) {
  Journal journal;
  std::size_t at = bytes.substr(0, kBom.size()) == kBom ? kBom.size() : 0;
  std::size_t line = 1;
  std::optional<Header> header;
  const auto count_lines = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) line += bytes[i] == '\n';
  };
  const auto skip_line = [&](std::size_t start, std::string what) {
    journal.problems.push_back({JournalFile(), line, std::move(what), false});
    const std::size_t next = NextLine(bytes, start);
    count_lines(start, next);
    at = next;
  };

  while (at < bytes.size()) {
    const std::size_t start = at;
    CsvRecord csv = ReadCsvRecord(bytes, start);
    if (!csv.complete && NextLine(bytes, start) >= bytes.size()) {
      journal.problems.push_back({JournalFile(), line, "the last line was cut short; it was not read", false});
      break;
    }
    if (!csv.complete || !csv.well_formed) {
      skip_line(start, "the line is not a well-formed CSV record; it was not read");
      continue;
    }
    const bool blank = csv.fields.size() == 1 && csv.fields[0].empty();
    // A line of field names starts the file, and may stand again where journals were put together.
    if (!blank && (!header || csv.fields[0] == kJournalFields[0].name)) {
      Header candidate(std::move(csv.fields));
      if (candidate.IsJournals()) {
        header = std::move(candidate);
        count_lines(start, csv.next);
        at = csv.next;
      } else {
        skip_line(start, header ? "the line of field names lacks \"launch time\" or \"map\"; it was not read"
                                : "the file does not start with the journal's line of field names; the line was not read");
      }
      continue;
    }
    if (blank) {
      count_lines(start, csv.next);
      at = csv.next;
      continue;
    }
    std::string what;
    if (auto entry = ReadEntry(*header, csv.fields, what)) {
      entry->line = line;
      journal.entries.push_back(std::move(*entry));
      count_lines(start, csv.next);
      at = csv.next;
    } else {
      skip_line(start, std::move(what));
    }
  }
  return journal;
}

}  // namespace vantrel::results
