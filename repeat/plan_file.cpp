#include "repeat/plan_file.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "run/record_selections.h"
#include "run/run_command.h"
#include "text/csv.h"
#include "text/int_text.h"

namespace vantrel::repeat {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kWarmUpName = "warm-up";
constexpr std::string_view kPauseName = "pause seconds";
constexpr std::string_view kRunsName = "runs";
// A value from the file is shown no longer than this in a message.
constexpr std::size_t kLongestShown = 80;

enum class Column { kRequired, kFromSettings, kOptional };

struct PlanColumn {
  std::string_view name;
  std::string run::JournalRecord::*member;  // none for the count
  Column kind;
};

// In the order the file is written: the journal's, then the count.
constexpr PlanColumn kColumns[] = {
    {"level entry", &run::JournalRecord::level_entry, Column::kRequired},
    {"map", &run::JournalRecord::map, Column::kFromSettings},
    {"mode", &run::JournalRecord::mode, Column::kFromSettings},
    {"bots", &run::JournalRecord::bots, Column::kRequired},
    {"seconds", &run::JournalRecord::seconds, Column::kRequired},
    {"resolution", &run::JournalRecord::resolution, Column::kRequired},
    {"sound", &run::JournalRecord::sound, Column::kRequired},
    {"window", &run::JournalRecord::window, Column::kRequired},
    {"DX10", &run::JournalRecord::dx10, Column::kRequired},
    {"texture detail", &run::JournalRecord::texture_detail, Column::kRequired},
    {"level detail", &run::JournalRecord::level_detail, Column::kRequired},
    {"custom detail", &run::JournalRecord::custom_detail, Column::kFromSettings},
    {"command line", &run::JournalRecord::command_line, Column::kFromSettings},
    {"game path", &run::JournalRecord::game_path, Column::kOptional},
    {kRunsName, nullptr, Column::kRequired},
};

std::string Shown(std::string_view value) {
  return "\"" + std::string(value.substr(0, kLongestShown)) + (value.size() > kLongestShown ? "...\"" : "\"");
}

const PlanColumn* ColumnNamed(std::string_view name) {
  for (const PlanColumn& column : kColumns) {
    if (column.name == name) return &column;
  }
  return nullptr;
}

const PlanColumn& ColumnOf(std::string run::JournalRecord::*member) {
  return *std::find_if(std::begin(kColumns), std::end(kColumns),
                       [member](const PlanColumn& column) { return column.member == member; });
}

// A whole number from `low` to `high`, or nothing.
std::optional<int> Whole(const std::string& text, int low, int high) {
  const auto number = text::ParseInt(text);
  if (!number || *number < low || *number > high || std::to_string(*number) != text) return std::nullopt;
  return *number;
}

// The level and the resolution go into the game's command line as they stand: a blank or a quote
// there would give the game more arguments than the plan's settings.
bool OneWord(std::string_view text) {
  return !text.empty() && std::none_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) <= ' ' || c == '"' || c == 0x7F;
  });
}

bool IsResolution(std::string_view text) {
  const std::size_t x = text.find('x');
  const auto digits = [](std::string_view part) {
    return !part.empty() && part.size() <= 5 &&
           std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  return x != std::string_view::npos && digits(text.substr(0, x)) && digits(text.substr(x + 1));
}

// The file's records one at a time, with the line each starts on; blank lines passed over.
class Records {
 public:
  explicit Records(std::string_view bytes) : bytes_(bytes) {
    if (bytes_.substr(0, kBom.size()) == kBom) bytes_.remove_prefix(kBom.size());
  }

  // The next record, or none at the end of the file; throws on one that is not well formed.
  std::optional<std::vector<std::string>> Next() {
    while (at_ < bytes_.size()) {
      const std::size_t start = at_;
      line_ = next_line_;
      text::CsvRecord csv = text::ReadCsvRecord(bytes_, start);
      at_ = csv.next;
      for (std::size_t i = start; i < at_; ++i) next_line_ += bytes_[i] == '\n';
      // A last line may lack its line end; one whose quotes are still open at the end of the file
      // was cut short or never closed.
      if (!csv.complete && !text::ReadCsvRecord(std::string(bytes_.substr(start)) + "\r\n", 0).complete) {
        throw PlanFileError(line_, "", "a quoted field is not closed before the end of the file");
      }
      if (!csv.well_formed) throw PlanFileError(line_, "", "it is not a well-formed CSV line");
      if (csv.fields.size() == 1 && csv.fields[0].empty()) continue;
      return std::move(csv.fields);
    }
    line_ = next_line_;
    return std::nullopt;
  }
  // The line of the record Next() gave last; at the end, the line after the last.
  std::size_t line() const { return line_; }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
  std::size_t line_ = 1;
  std::size_t next_line_ = 1;
};

struct Header {
  std::vector<const PlanColumn*> columns;  // by field
  bool Has(const PlanColumn& column) const {
    return std::find(columns.begin(), columns.end(), &column) != columns.end();
  }
};

Header ReadHeader(const std::vector<std::string>& names, std::size_t line) {
  Header header;
  for (const std::string& name : names) {
    const PlanColumn* column = ColumnNamed(name);
    if (!column) throw PlanFileError(line, name, "it is not a field of a plan");
    if (header.Has(*column)) throw PlanFileError(line, name, "it stands twice in the line of field names");
    header.columns.push_back(column);
  }
  for (const PlanColumn& column : kColumns) {
    if (column.kind == Column::kRequired && !header.Has(column)) {
      throw PlanFileError(line, std::string(column.name), "the line of field names lacks it");
    }
  }
  return header;
}

PlanConfiguration ReadConfiguration(const Header& header, std::vector<std::string>& fields, std::size_t line) {
  if (fields.size() != header.columns.size()) {
    throw PlanFileError(line, "",
                        "it holds " + std::to_string(fields.size()) + " fields, the line of field names " +
                            std::to_string(header.columns.size()));
  }
  PlanConfiguration configuration;
  std::string runs;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const PlanColumn& column = *header.columns[i];
    (column.member ? configuration.record.*column.member : runs) = std::move(fields[i]);
  }
  run::JournalRecord& record = configuration.record;
  const auto wrong = [line](const PlanColumn& column, const std::string& what) {
    return PlanFileError(line, std::string(column.name), what);
  };
  if (!OneWord(record.level_entry)) {
    throw wrong(ColumnOf(&run::JournalRecord::level_entry), Shown(record.level_entry) + " is not a level entry");
  }
  if (!IsResolution(record.resolution)) {
    throw wrong(ColumnOf(&run::JournalRecord::resolution),
                Shown(record.resolution) + " is not a resolution (width x height, \"1280x720\")");
  }
  const auto count = Whole(runs, 1, kMostRuns);
  if (!count) {
    throw wrong(*ColumnNamed(kRunsName),
                Shown(runs) + " is not a count of runs from 1 to " + std::to_string(kMostRuns));
  }
  configuration.runs = *count;

  run::BenchmarkSelections selections;
  try {
    selections = run::SelectionsFromRecord(record);
  } catch (const run::UnknownSetting& unknown) {
    throw PlanFileError(line, unknown.field(), Shown(unknown.value()) + " is not one Vantrel knows");
  }
  // What the settings give stands in the fields left out; a field given must be it exactly.
  for (const run::SettingDifference& difference : run::SettingDifferences(record, selections)) {
    const PlanColumn& column = ColumnOf(difference.field->member);
    if (!header.Has(column)) {
      record.*column.member = difference.rebuilt;
      continue;
    }
    throw wrong(column, Shown(difference.recorded) + " is not what the line's settings give (" +
                            Shown(difference.rebuilt) + ")");
  }
  return configuration;
}

void ReadSetting(Plan& plan, const std::vector<std::string>& fields, std::size_t line, bool& warm_up_read,
                 bool& pause_read) {
  const std::string& name = fields[0];
  if (fields.size() != 2) throw PlanFileError(line, name, "a setting of the plan is its name and one value");
  const std::string& value = fields[1];
  if (name == kWarmUpName) {
    if (warm_up_read) throw PlanFileError(line, name, "it is given twice");
    if (value != "yes" && value != "no") throw PlanFileError(line, name, Shown(value) + " is neither yes nor no");
    plan.warm_up = value == "yes";
    warm_up_read = true;
    return;
  }
  if (pause_read) throw PlanFileError(line, name, "it is given twice");
  const auto seconds = Whole(value, 0, kLongestPauseSeconds);
  if (!seconds) {
    throw PlanFileError(line, name,
                        Shown(value) + " is not a number of seconds from 0 to " + std::to_string(kLongestPauseSeconds));
  }
  plan.pause_seconds = *seconds;
  pause_read = true;
}

std::string WhatText(std::size_t line, const std::string& field, const std::string& what) {
  std::string text = "This plan cannot be run: line " + std::to_string(line);
  if (!field.empty()) text += ", field " + Shown(field);
  return text + ": " + what + ".";
}

}  // namespace

PlanFileError::PlanFileError(std::size_t line, std::string field, const std::string& what)
    : platform::Error(WhatText(line, field, what)), line_(line), field_(std::move(field)) {}

std::string PlanFileText(const Plan& plan) {
  std::string text = text::CsvLine(std::vector<std::string>{std::string(kPlanFormat), std::string(kPlanVersion)});
  text += text::CsvLine(std::vector<std::string>{std::string(kWarmUpName), plan.warm_up ? "yes" : "no"});
  text += text::CsvLine(std::vector<std::string>{std::string(kPauseName), std::to_string(plan.pause_seconds)});
  std::vector<std::string> names;
  for (const PlanColumn& column : kColumns) names.emplace_back(column.name);
  text += text::CsvLine(names);
  for (const PlanConfiguration& configuration : plan.configurations) {
    std::vector<std::string> fields;
    for (const PlanColumn& column : kColumns) {
      fields.push_back(column.member ? configuration.record.*column.member : std::to_string(configuration.runs));
    }
    text += text::CsvLine(fields);
  }
  return text;
}

Plan ReadPlanFile(std::string_view bytes) {
  if (bytes.size() > kLargestPlanFile) {
    throw PlanFileError(
        1, "", "the file is larger than " + std::to_string(kLargestPlanFile / 1024) + " KiB: it is not a plan");
  }
  Records records(bytes);
  auto fields = records.Next();
  if (!fields || fields->at(0) != kPlanFormat) {
    throw PlanFileError(records.line(), "", "the file does not start with \"Vantrel plan,1\": it is not a plan");
  }
  if (fields->size() != 2 || fields->at(1) != kPlanVersion) {
    throw PlanFileError(records.line(), std::string(kPlanFormat),
                        "its version is not one this version of Vantrel reads (1)");
  }
  Plan plan;
  bool warm_up_read = false, pause_read = false;
  while ((fields = records.Next()) && (fields->at(0) == kWarmUpName || fields->at(0) == kPauseName)) {
    ReadSetting(plan, *fields, records.line(), warm_up_read, pause_read);
  }
  if (!fields) throw PlanFileError(records.line(), "", "the file ends before the line of field names");
  const Header header = ReadHeader(*fields, records.line());
  while ((fields = records.Next())) {
    if (plan.configurations.size() == static_cast<std::size_t>(kMostConfigurations)) {
      throw PlanFileError(records.line(), "",
                          "a plan holds at most " + std::to_string(kMostConfigurations) + " configurations");
    }
    plan.configurations.push_back(ReadConfiguration(header, *fields, records.line()));
  }
  if (plan.configurations.empty()) throw PlanFileError(records.line(), "", "the plan holds no configuration");
  return plan;
}

}  // namespace vantrel::repeat
