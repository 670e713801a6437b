#include "run/record_selections.h"

#include <algorithm>
#include <string_view>

#include "platform/error.h"
#include "run/presets.h"
#include "run/run_command.h"
#include "run/run_journal.h"
#include "text/int_text.h"
#include "text/split.h"

namespace vantrel::run {
namespace {

// A value from a journal is shown no longer than this in a message.
constexpr std::size_t kLongestShown = 80;

std::string Shown(const std::string& value) {
  return value.size() <= kLongestShown ? value : value.substr(0, kLongestShown) + "...";
}

[[noreturn]] void Unknown(std::string_view field, const std::string& value) {
  throw UnknownSetting(
      field, value,
      "This run cannot be repeated: its " + std::string(field) + " \"" + Shown(value) + "\" is not one Vantrel knows.");
}

std::int32_t Number(std::string_view field, const std::string& value) {
  const auto number = text::ParseInt(value);
  if (!number) Unknown(field, value);
  return *number;
}

bool Either(std::string_view field, const std::string& value, std::string_view yes, std::string_view no) {
  if (value != yes && value != no) Unknown(field, value);
  return value == yes;
}

// "1".."5" as 0..4, nothing selected as -1.
int Preset(std::string_view field, const std::string& value) {
  if (value.empty()) return -1;
  if (value.size() == 1 && value[0] >= '1' && value[0] <= '5') return value[0] - '1';
  Unknown(field, value);
}

// One "name=value" of the custom detail into `custom`.
void ReadCustomPart(const std::string& part, CustomDetailSettings& custom) {
  std::string value = part, name;
  text::SplitAtFirst(value, "=", name);
  const bool has_value = name.size() < part.size();
  const auto toggle = std::find_if(kCustomToggles.begin(), kCustomToggles.end(),
                                   [&name](const ToggleDefault& known) { return known.name == name; });
  if (has_value && toggle != kCustomToggles.end() && (value == "True" || value == "False")) {
    custom.toggles.push_back({name, value == "True"});
    return;
  }
  const auto& settings = CustomValueSettings();
  for (std::size_t i = 0; i < settings.size(); ++i) {
    if (settings[i].name != name || !has_value) continue;
    // Empty where the customize window had nothing selected.
    const auto& choices = settings[i].choices;
    if (!value.empty() && std::find(choices.begin(), choices.end(), value) == choices.end()) break;
    custom.values[i] = value;
    return;
  }
  Unknown("custom detail", part);
}

// "name=value; name=value...", as JournalRecordFor writes CustomWrites.
CustomDetailSettings CustomFrom(std::string text) {
  CustomDetailSettings custom;
  while (!text.empty()) {
    std::string part;
    text::SplitAtFirst(text, "; ", part);
    ReadCustomPart(part, custom);
  }
  return custom;
}

std::string Difference(const JournalField& field, const std::string& journal, const std::string& rebuilt) {
  if (field.member == &JournalRecord::command_line) {
    return "the command line this version builds differs from the one in the journal";
  }
  if (field.member == &JournalRecord::custom_detail) {
    return "the custom detail this version writes differs from the one in the journal";
  }
  return "its " + std::string(field.name) + " \"" + Shown(journal) + "\" is not the one its settings give (\"" +
         Shown(rebuilt) + "\")";
}

}  // namespace

BenchmarkSelections SelectionsFromRecord(const JournalRecord& record) {
  BenchmarkSelections selections;
  selections.level = record.level_entry;
  selections.bots = Number("bots", record.bots);
  selections.seconds = Number("seconds", record.seconds);
  selections.resolution = record.resolution;
  selections.sound = Either("sound", record.sound, "on", "off");
  selections.windowed = Either("window", record.window, "windowed", "full screen");
  selections.d3d10 = Either("DX10", record.dx10, "on", "off");
  selections.texture_detail = Preset("texture detail", record.texture_detail);
  if (record.level_detail == kCustomizeEntry) {
    selections.level_detail = kCustomizePosition;
    selections.custom = CustomFrom(record.custom_detail);
  } else {
    selections.level_detail = Preset("level detail", record.level_detail);
  }
  return selections;
}

const std::array<std::string JournalRecord::*, 13> kSettingFields = {
    &JournalRecord::level_entry,    &JournalRecord::map,          &JournalRecord::mode,
    &JournalRecord::bots,           &JournalRecord::seconds,      &JournalRecord::resolution,
    &JournalRecord::sound,          &JournalRecord::window,       &JournalRecord::dx10,
    &JournalRecord::texture_detail, &JournalRecord::level_detail, &JournalRecord::custom_detail,
    &JournalRecord::command_line,
};

std::vector<SettingDifference> SettingDifferences(const JournalRecord& record, const BenchmarkSelections& selections) {
  const JournalRecord rebuilt = JournalRecordFor(selections, LaunchFor(selections), {}, record.version);
  std::vector<SettingDifference> differences;
  for (const JournalField& field : kJournalFields) {
    if (std::find(kSettingFields.begin(), kSettingFields.end(), field.member) == kSettingFields.end()) continue;
    if (record.*field.member == rebuilt.*field.member) continue;
    differences.push_back({&field, record.*field.member, rebuilt.*field.member});
  }
  return differences;
}

BenchmarkSelections SelectionsToRepeat(const JournalRecord& record) {
  BenchmarkSelections selections = SelectionsFromRecord(record);
  std::string differences;
  for (const SettingDifference& difference : SettingDifferences(record, selections)) {
    differences += differences.empty() ? ": " : "; ";
    differences += Difference(*difference.field, difference.recorded, difference.rebuilt);
  }
  if (!differences.empty()) throw platform::Error("This run cannot be repeated exactly" + differences + ".");
  return selections;
}

}  // namespace vantrel::run
