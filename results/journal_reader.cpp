#include "results/journal_reader.h"

#include <optional>
#include <string>

#include "results/csv_scan.h"

namespace vantrel::results {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string JournalFile() { return kJournalFileName; }

// Where each field of a record goes: one of the known members, or the unknown ones by name.
struct Header {
  std::vector<std::string> names;
  // The names are the first of this version's own, in its order: a version that knew more fields
  // wrote them after these.
  bool OursInOrder() const {
    if (names.size() > kJournalFields.size()) return false;
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] != kJournalFields[i].name) return false;
    }
    return true;
  }
  bool IsJournals() const {
    bool time = false, map = false;
    for (const std::string& name : names) {
      time = time || name == kJournalFields[0].name;
      map = map || name == "map";
    }
    return time && map;
  }
};

std::string JournalRecord::*KnownMember(std::string_view name) {
  for (const JournalField& field : kJournalFields) {
    if (field.name == name) return field.member;
  }
  return nullptr;
}

// A field beyond the header stands where the version that wrote it keeps it in its own order,
// which this version knows when the header is in its order too.
std::string NameOf(const Header& header, bool ours_in_order, std::size_t i) {
  if (i < header.names.size()) return header.names[i];
  if (ours_in_order && i < kJournalFields.size()) return std::string(kJournalFields[i].name);
  return "field " + std::to_string(i + 1);
}

// The record, or what is wrong with it.
std::optional<JournalEntry> ReadEntry(const Header& header, std::vector<std::string>& fields, std::string& what) {
  if (fields.size() < header.names.size()) {
    what = "the line holds " + std::to_string(fields.size()) + " fields, the header " +
           std::to_string(header.names.size()) + "; it was not read";
    return std::nullopt;
  }
  JournalEntry entry;
  const bool ours_in_order = fields.size() > header.names.size() && header.OursInOrder();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string name = NameOf(header, ours_in_order, i);
    if (auto member = KnownMember(name)) {
      entry.record.*member = std::move(fields[i]);
    } else {
      entry.record.other.emplace_back(name, std::move(fields[i]));
    }
  }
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
      Header candidate{std::move(csv.fields)};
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
