#include "results/setting_differences.h"

#include <algorithm>
#include <array>
#include <optional>

#include "run/preset_tables.h"
#include "run/selections.h"

namespace vantrel::results {
namespace {

using R = run::JournalRecord;

// The settings a title names, in the order a player reads them.
struct Field {
  std::string R::*member;
  std::string_view before;
  std::string_view after;
};

constexpr std::array<Field, 8> kFields{{
    {&R::resolution, "", ""},
    {&R::texture_detail, "texture ", ""},
    {&R::level_detail, "level detail ", ""},
    {&R::bots, "", " bots"},
    {&R::seconds, "", " s"},
    {&R::sound, "sound ", ""},
    {&R::window, "", ""},
    {&R::dx10, "DX10 ", ""},
}};

bool IsCustom(const R& record) { return record.level_detail == run::kCustomizeEntry; }

// The preset's value of a custom detail's name; none for a name no preset writes.
const run::DetailRow* PresetRow(std::string_view name) {
  const auto row = std::find_if(run::DetailPresets.begin(), run::DetailPresets.end(),
                                [name](const run::DetailRow& each) { return each.key == name; });
  return row == run::DetailPresets.end() ? nullptr : &*row;
}

// "on" and "off" for the switches, a decimal without its trailing zeros ("0.500000" is 0.5).
std::string ValueText(const std::string& value) {
  if (value == "True") return "on";
  if (value == "False") return "off";
  const std::size_t point = value.find('.');
  if (point == std::string::npos || value.find_first_not_of("0123456789.-") != std::string::npos) return value;
  std::string trimmed = value.substr(0, value.find_last_not_of('0') + 1);
  if (trimmed.size() == point + 1) trimmed.pop_back();
  return trimmed;
}

std::string ValuesText(const std::vector<CustomValue>& values) {
  std::string text;
  for (const CustomValue& value : values) {
    if (!text.empty()) text += ", ";
    text += value.name;
    if (!value.value.empty()) text += " " + ValueText(value.value);
  }
  return text;
}

// The custom values of `custom_detail` that differ from preset `preset` (1..5).
std::vector<CustomValue> DifferingFromPreset(const std::vector<CustomValue>& values, int preset) {
  std::vector<CustomValue> differing;
  for (const CustomValue& value : values) {
    // A value the customize window left unselected is written by no one: nothing to differ.
    if (value.value.empty()) continue;
    const run::DetailRow* row = PresetRow(value.name);
    if (row == nullptr || row->values[static_cast<std::size_t>(preset - 1)] != value.value) differing.push_back(value);
  }
  return differing;
}

std::vector<CustomValue> DifferingFromOther(const std::vector<CustomValue>& values,
                                            const std::vector<CustomValue>& other) {
  std::vector<CustomValue> differing;
  for (const CustomValue& value : values) {
    const auto same = std::find(other.begin(), other.end(), value);
    if (same == other.end()) differing.push_back(value);
  }
  return differing;
}

std::string Custom(const std::vector<CustomValue>& differing) {
  return differing.empty() ? "custom" : "custom (" + ValuesText(differing) + ")";
}

bool IsPreset(const std::string& level_detail) {
  return level_detail.size() == 1 && level_detail[0] >= '1' && level_detail[0] <= '0' + run::kPresetCount;
}

// The custom values of `side` that differ from `other`'s custom values or preset; none when
// `other` is neither.
std::optional<std::vector<CustomValue>> DifferingValues(const R& side, const R& other) {
  const std::vector<CustomValue> values = CustomValuesOf(side.custom_detail);
  if (IsCustom(other)) return DifferingFromOther(values, CustomValuesOf(other.custom_detail));
  if (IsPreset(other.level_detail)) return DifferingFromPreset(values, other.level_detail[0] - '0');
  return std::nullopt;
}

// "custom (...)" of `side` beside `other`, which differs from it in the level detail.
std::string LevelDetailApart(const R& side, const R& other) {
  const auto differing = DifferingValues(side, other);
  if (!differing) return CustomDetailInShort(side.custom_detail);
  if (differing->empty() && !IsCustom(other)) return "custom (as " + other.level_detail + ")";
  return Custom(*differing);
}

std::string FieldText(const Field& field, const std::string& value) {
  return std::string(field.before) + value + std::string(field.after);
}

std::string Joined(const std::string& head, const std::string& tail) {
  if (tail.empty()) return head;
  return head.empty() ? tail : head + ", " + tail;
}

}  // namespace

std::vector<CustomValue> CustomValuesOf(std::string_view custom_detail) {
  std::vector<CustomValue> values;
  while (!custom_detail.empty()) {
    const std::size_t end = custom_detail.find("; ");
    const std::string_view part = custom_detail.substr(0, end);
    custom_detail = end == std::string_view::npos ? std::string_view() : custom_detail.substr(end + 2);
    if (part.empty()) continue;
    const std::size_t equals = part.find('=');
    values.push_back({std::string(part.substr(0, equals)),
                      equals == std::string_view::npos ? std::string() : std::string(part.substr(equals + 1))});
  }
  return values;
}

ClosestPreset ClosestLevelDetail(std::string_view custom_detail) {
  const std::vector<CustomValue> values = CustomValuesOf(custom_detail);
  const bool any_known = std::any_of(values.begin(), values.end(), [](const CustomValue& value) {
    return !value.value.empty() && PresetRow(value.name) != nullptr;
  });
  if (!any_known) return {0, DifferingFromPreset(values, 1)};
  ClosestPreset closest;
  for (int preset = run::kPresetCount; preset >= 1; --preset) {
    std::vector<CustomValue> differing = DifferingFromPreset(values, preset);
    if (closest.preset == 0 || differing.size() < closest.differing.size()) closest = {preset, std::move(differing)};
  }
  return closest;
}

std::string CustomDetailInShort(std::string_view custom_detail) {
  const ClosestPreset closest = ClosestLevelDetail(custom_detail);
  if (closest.preset == 0) return Custom(closest.differing);
  const std::string like = "as " + std::to_string(closest.preset);
  if (closest.differing.empty()) return "custom (" + like + ")";
  return "custom (" + like + " but " + ValuesText(closest.differing) + ")";
}

std::string SettingsInShort(const R& record) {
  std::string text;
  for (const Field& field : kFields) {
    const std::string& value = record.*field.member;
    // A field an older journal line lacks is left out rather than shown empty; so are the bots of
    // a fly-through.
    if (value.empty() || (field.member == &R::bots && value == "0")) continue;
    const bool custom = field.member == &R::level_detail && IsCustom(record);
    text = Joined(text, FieldText(field, custom ? CustomDetailInShort(record.custom_detail) : value));
  }
  return text;
}

std::string SettingsApart(const R& side, const R& other) {
  std::string text;
  for (const Field& field : kFields) {
    const std::string& value = side.*field.member;
    const bool level_detail = field.member == &R::level_detail;
    const bool differs = value != other.*field.member || (level_detail && side.custom_detail != other.custom_detail);
    if (!differs || value.empty()) continue;
    text = Joined(text, FieldText(field, level_detail && IsCustom(side) ? LevelDetailApart(side, other) : value));
  }
  return text;
}

std::string CustomDetailApart(const R& side, const R& other) {
  if (!IsCustom(side)) return "none";
  const auto differing = DifferingValues(side, other);
  return differing ? ValuesText(*differing) : side.custom_detail;
}

std::string TitleInShort(const R& record) { return Joined(record.map + ", " + record.mode, SettingsInShort(record)); }

std::string TitleApart(const R& side, const R& other) {
  return Joined(side.map + ", " + side.mode, SettingsApart(side, other));
}

}  // namespace vantrel::results
