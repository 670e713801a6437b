#include "results/plan_settings.h"

#include <algorithm>
#include <string_view>

namespace vantrel::results {
namespace {

constexpr std::string_view kShownFields[] = {"map",           "mode",     "bots", "seconds",        "resolution",
                                             "sound",         "window",   "DX10", "texture detail", "level detail",
                                             "custom detail", "game path"};

const run::JournalField& FieldNamed(std::string_view name) {
  return *std::find_if(run::kJournalFields.begin(), run::kJournalFields.end(),
                       [name](const run::JournalField& field) { return field.name == name; });
}

}  // namespace

std::vector<const run::JournalField*> DifferingFields(std::span<const run::JournalRecord* const> records) {
  std::vector<const run::JournalField*> fields;
  if (records.empty()) return fields;
  for (const std::string_view name : kShownFields) {
    const run::JournalField& field = FieldNamed(name);
    const bool differs = std::any_of(records.begin(), records.end(), [&](const run::JournalRecord* each) {
      return each->*field.member != records.front()->*field.member;
    });
    if (differs) fields.push_back(&field);
  }
  return fields;
}

std::string ValueWords(const run::JournalField& field, const std::string& value) {
  const std::string_view name = field.name;
  if (value.empty()) return std::string(name) + " none";
  if (name == "map" || name == "mode" || name == "resolution" || name == "window" || name == "game path") return value;
  if (name == "bots") return value + (value == "1" ? " bot" : " bots");
  if (name == "seconds") return value + " s";
  return std::string(name) + " " + value;
}

std::string ConfigurationName(const run::JournalRecord& record, std::span<const run::JournalField* const> fields) {
  std::string name;
  for (const run::JournalField* field : fields) {
    if (field->member == &run::JournalRecord::game_path) continue;
    if (!name.empty()) name += ", ";
    name += ValueWords(*field, record.*field->member);
  }
  if (!name.empty()) return name;
  return record.map + ", " + record.mode + ", " + record.resolution + ", texture detail " + record.texture_detail +
         ", level detail " + record.level_detail;
}

}  // namespace vantrel::results
