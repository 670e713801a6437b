#include "results/journal_reader.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <string>

#include "text/csv.h"

namespace vantrel::results {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string JournalFile() { return run::kJournalFileName; }

std::string run::JournalRecord::*KnownMember(std::string_view name) {
  for (const run::JournalField& field : run::kJournalFields) {
    if (field.name == name) return field.member;
  }
  return nullptr;
}

}  // namespace

// Where each field of a record goes: one of the known members, or the unknown ones by name. Worked
// out once for the header's fields; a field beyond them, rare, when it comes.
class JournalHeader {
 public:
  explicit JournalHeader(std::vector<std::string> names) : names_(std::move(names)) {
    for (const std::string& name : names_) members_.push_back(KnownMember(name));
    // The names are the first of this version's own, in its order: a version that knew more
    // fields wrote them after these.
    ours_in_order_ = names_.size() <= run::kJournalFields.size();
    for (std::size_t i = 0; i < names_.size() && ours_in_order_; ++i) {
      ours_in_order_ = names_[i] == run::kJournalFields[i].name;
    }
  }

  bool IsJournals() const {
    return std::find(names_.begin(), names_.end(), run::kJournalFields[0].name) != names_.end() &&
           std::find(names_.begin(), names_.end(), "map") != names_.end();
  }
  std::size_t size() const { return names_.size(); }

  void Place(std::size_t i, std::string&& value, run::JournalRecord& record) const {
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
    if (ours_in_order_ && i < run::kJournalFields.size()) {
      record.*run::kJournalFields[i].member = std::move(value);
    } else {
      record.other.emplace_back("field " + std::to_string(i + 1), std::move(value));
    }
  }

 private:
  std::vector<std::string> names_;
  std::vector<std::string run::JournalRecord::*> members_;
  bool ours_in_order_ = false;
};

namespace {

// The record, or what is wrong with it.
std::optional<std::pair<run::JournalRecord, text::LocalTime>> ReadRecord(const JournalHeader& header,
                                                                         std::vector<std::string>& fields,
                                                                         std::string& what) {
  if (fields.size() < header.size()) {
    what = "the line holds " + std::to_string(fields.size()) + " fields, the header " + std::to_string(header.size()) +
           "; it was not read";
    return std::nullopt;
  }
  run::JournalRecord record;
  for (std::size_t i = 0; i < fields.size(); ++i) header.Place(i, std::move(fields[i]), record);
  const auto launched = text::ReadLocalTime(record.launch_time);
  if (!launched) {
    what = "the launch time \"" + record.launch_time.substr(0, 40) + "\" could not be read; the line was not read";
    return std::nullopt;
  }
  if (record.map.empty()) {
    what = "the line names no map; it was not read";
    return std::nullopt;
  }
  return std::pair{std::move(record), *launched};
}

// The fields that make a record's settings, each with its length, so no byte of a field can pass
// for a separator.
std::string SettingsKey(const run::JournalRecord& record) {
  std::string key;
  const auto add = [&key](const std::string& text) {
    key += std::to_string(text.size());
    key += ':';
    key += text;
  };
  for (const run::JournalField& field : run::kJournalFields) add(record.*field.member);
  for (const auto& [name, value] : record.other) {
    add(name);
    add(value);
  }
  return key;
}

}  // namespace

run::JournalRecord JournalEntry::Record() const {
  run::JournalRecord record = *settings;
  record.launch_time = text::LocalTimeText(launched);
  return record;
}

JournalEntry MakeJournalEntry(std::size_t line, const text::LocalTime& launched, run::JournalRecord record) {
  record.launch_time.clear();
  return {line, launched, std::make_shared<const run::JournalRecord>(std::move(record))};
}

JournalReader::JournalReader(Journal& journal) : journal_(journal) {}

JournalReader::~JournalReader() = default;

void JournalReader::Add(std::string_view piece) {
  if (skipping_) {
    const std::size_t lf = piece.find('\n');
    if (lf == std::string_view::npos) return;
    piece.remove_prefix(lf + 1);
    ++line_;
    skipping_ = false;
  }
  pending_.append(piece);
  if (!started_) {
    // The byte order mark may come in pieces too.
    if (pending_.size() < kBom.size() && kBom.substr(0, pending_.size()) == pending_) return;
    if (std::string_view(pending_).substr(0, kBom.size()) == kBom) pending_.erase(0, kBom.size());
    started_ = true;
  }
  ReadRecords(false);
}

void JournalReader::End() {
  if (!started_ && pending_ == kBom) pending_.clear();
  started_ = true;
  if (!skipping_) ReadRecords(true);
  pending_.clear();
  pending_.shrink_to_fit();
  known_.clear();
}

void JournalReader::AddEntry(std::size_t line, const text::LocalTime& launched, run::JournalRecord&& record) {
  record.launch_time.clear();
  auto [at, added] = known_.try_emplace(SettingsKey(record));
  if (added) at->second = std::make_shared<const run::JournalRecord>(std::move(record));
  journal_.entries.push_back({line, launched, at->second});
}

// Reads every whole record of pending_, and at the end of the file what is left; the start of a
// record whose end has not come yet stays in pending_.
void JournalReader::ReadRecords(bool at_end) {
  const std::string_view bytes = pending_;
  std::size_t at = 0;
  const auto count_lines = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) line_ += bytes[i] == '\n';
  };
  const auto problem = [&](std::string what) {
    journal_.problems.push_back({JournalFile(), line_, std::move(what), false});
  };
  const auto skip_line = [&](std::size_t start, std::string what) {
    problem(std::move(what));
    const std::size_t next = text::NextLine(bytes, start);
    count_lines(start, next);
    at = next;
  };

  while (at < bytes.size()) {
    const std::size_t start = at;
    text::CsvRecord csv = text::ReadCsvRecord(bytes, start);
    const bool too_long = (csv.complete ? csv.next : bytes.size()) - start > kLongestRecord;
    if (!csv.complete && !too_long && !at_end) break;  // its end is still to come
    if (too_long) {
      const std::string what =
          "the record is longer than " + std::to_string(kLongestRecord) + " bytes; it was not read";
      if (text::NextLine(bytes, start) < bytes.size() || at_end) {
        skip_line(start, what);
      } else {
        // Not even its first line has ended: the rest of that line is passed over as it comes.
        problem(what);
        skipping_ = true;
        at = bytes.size();
      }
      continue;
    }
    if (!csv.complete && text::NextLine(bytes, start) >= bytes.size()) {
      problem("the last line was cut short; it was not read");
      at = bytes.size();
      break;
    }
    if (!csv.complete || !csv.well_formed) {
      skip_line(start, "the line is not a well-formed CSV record; it was not read");
      continue;
    }
    const bool blank = csv.fields.size() == 1 && csv.fields[0].empty();
    // A line of field names starts the file, and may stand again where journals were put together.
    if (!blank && (!header_ || csv.fields[0] == run::kJournalFields[0].name)) {
      auto candidate = std::make_unique<JournalHeader>(std::move(csv.fields));
      if (candidate->IsJournals()) {
        header_ = std::move(candidate);
        count_lines(start, csv.next);
        at = csv.next;
      } else {
        skip_line(start, header_
                             ? "the line of field names lacks \"launch time\" or \"map\"; it was not read"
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
    if (auto record = ReadRecord(*header_, csv.fields, what)) {
      AddEntry(line_, record->second, std::move(record->first));
      count_lines(start, csv.next);
      at = csv.next;
    } else {
      skip_line(start, std::move(what));
    }
  }
  pending_.erase(0, at);
}

Journal ReadJournal(std::string_view bytes) {
  Journal journal;
  JournalReader reader(journal);
  reader.Add(bytes);
  reader.End();
  return journal;
}

}  // namespace vantrel::results
