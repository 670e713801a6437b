// A benchmark's settings in a few words: custom detail by its closest preset, and two sides by what
// sets each apart.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "results/machine_fields.h"
#include "results/setting_differences.h"
#include "run/custom_detail.h"
#include "run/preset_tables.h"

namespace vantrel::results {
namespace {

// The custom detail as the journal holds it when every value is preset `preset`'s (1..5), then
// with `changes` ("name", "value") put over it; a change to a name not in it is added at the end.
std::string CustomOf(int preset, std::vector<CustomValue> changes = {}) {
  std::vector<std::string_view> names;
  for (const auto& toggle : run::kCustomToggles) names.push_back(toggle.name);
  for (const auto& setting : run::CustomValueSettings()) names.push_back(setting.name);
  std::vector<CustomValue> values;
  for (const std::string_view name : names) {
    for (const run::DetailRow& row : run::DetailPresets) {
      if (row.key == name) values.push_back({std::string(name), std::string(row.values[preset - 1])});
    }
  }
  for (const CustomValue& change : changes) {
    const auto at =
        std::find_if(values.begin(), values.end(), [&](const CustomValue& v) { return v.name == change.name; });
    if (at == values.end()) {
      values.push_back(change);
    } else {
      at->value = change.value;
    }
  }
  std::string text;
  for (const CustomValue& value : values) text += (text.empty() ? "" : "; ") + value.name + "=" + value.value;
  return text;
}

TEST(CustomDetailInShort, NamesTheClosestPresetAndWhatDiffersFromIt) {
  ASSERT_EQ(CustomValuesOf(CustomOf(5)).size(), 29u);
  struct Case {
    const char* name;
    std::string custom;
    std::string expected;
  };
  const Case cases[] = {
      {"a preset's values exactly", CustomOf(5), "custom (as 5)"},
      {"two values changed", CustomOf(5, {{"MotionBlur", "False"}, {"MaxAnisotropy", "8"}}),
       "custom (as 5 but MotionBlur off, MaxAnisotropy 8)"},
      {"near a lower preset", CustomOf(2, {{"Bloom", "False"}}), "custom (as 2 but Bloom off)"},
      {"a decimal without its trailing zeros", CustomOf(5, {{"FoliageDrawRadiusMultiplier", "0.500000"}}),
       "custom (as 5 but FoliageDrawRadiusMultiplier 0.5)"},
      {"a tie goes to the higher preset", "MotionBlur=False", "custom (as 4)"},
      {"a value left unselected differs from nothing", CustomOf(3, {{"MaxAnisotropy", ""}}), "custom (as 3)"},
      {"a value of a later version always differs", CustomOf(5, {{"Gamma", "True"}}), "custom (as 5 but Gamma on)"},
      {"nothing a preset knows, and a name without a value", "Gamma=True; Other", "custom (Gamma on)"},
      {"an empty custom detail", "", "custom"},
  };
  for (const Case& c : cases) EXPECT_EQ(CustomDetailInShort(c.custom), c.expected) << c.name;
}

run::JournalRecord Base() {
  run::JournalRecord record;
  record.map = "DM-Deck";
  record.mode = "bot match";
  record.resolution = "1024x768";
  record.texture_detail = "5";
  record.level_detail = "5";
  record.bots = "12";
  record.seconds = "60";
  record.sound = "on";
  record.window = "windowed";
  record.dx10 = "off";
  return record;
}

run::JournalRecord Edited(const std::function<void(run::JournalRecord&)>& edit) {
  run::JournalRecord record = Base();
  edit(record);
  return record;
}

auto Custom(std::string custom) {
  return [custom](run::JournalRecord& r) {
    r.level_detail = "Customize...";
    r.custom_detail = custom;
  };
}

TEST(SettingsInShort, NamesEverySettingAndCustomDetailInShort) {
  EXPECT_EQ(SettingsInShort(Base()),
            "1024x768, texture 5, level detail 5, 12 bots, 60 s, sound on, windowed, DX10 off");
  EXPECT_EQ(SettingsInShort(Edited(Custom(CustomOf(5, {{"MotionBlur", "False"}})))),
            "1024x768, texture 5, level detail custom (as 5 but MotionBlur off), 12 bots, 60 s, sound on, windowed, "
            "DX10 off");
  // A fly-through's bots and the fields an older line lacks are left out.
  EXPECT_EQ(TitleInShort(Edited([](run::JournalRecord& r) {
              r.mode = "fly-through";
              r.bots = "0";
              r.sound = r.window = r.dx10 = "";
            })),
            "DM-Deck, fly-through, 1024x768, texture 5, level detail 5, 60 s");
}

TEST(SettingsApart, NamesOnlyWhatSetsOneSideApartFromTheOther) {
  const std::string five_8 = CustomOf(5, {{"MaxAnisotropy", "8"}});
  struct Case {
    const char* name;
    run::JournalRecord side, other;
    std::string apart;  // of `side`
    std::string other_apart;
  };
  const Case cases[] = {
      {"the same settings", Base(), Base(), "", ""},
      {"one field", Edited([](auto& r) { r.resolution = "800x600"; }), Base(), "800x600", "1024x768"},
      {"two fields, in the order of a title", Edited([](auto& r) { r.dx10 = "on", r.texture_detail = "3"; }), Base(),
       "texture 3, DX10 on", "texture 5, DX10 off"},
      {"no bots against some", Edited([](auto& r) { r.bots = "0"; }), Base(), "0 bots", "12 bots"},
      {"two custom details: each by its own values", Edited(Custom(CustomOf(5, {{"MotionBlur", "False"}}))),
       Edited(Custom(CustomOf(5))), "level detail custom (MotionBlur off)", "level detail custom (MotionBlur on)"},
      {"custom beside a preset: what differs from that preset", Edited(Custom(CustomOf(3, {{"Bloom", "False"}}))),
       Edited([](auto& r) { r.level_detail = "3"; }), "level detail custom (Bloom off)", "level detail 3"},
      {"custom beside its closest preset", Edited(Custom(five_8)), Base(), "level detail custom (MaxAnisotropy 8)",
       "level detail 5"},
      {"custom that is a preset's values", Edited(Custom(CustomOf(5))), Base(), "level detail custom (as 5)",
       "level detail 5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SettingsApart(c.side, c.other), c.apart) << c.name;
    EXPECT_EQ(SettingsApart(c.other, c.side), c.other_apart) << c.name;
  }
  EXPECT_EQ(TitleApart(Base(), Base()), "DM-Deck, bot match");
  EXPECT_EQ(TitleApart(Edited([](auto& r) { r.resolution = "800x600"; }), Base()), "DM-Deck, bot match, 800x600");
}

// A comparison's "what differs" names the custom values that differ, not all 29 of each side.
TEST(Differences, NameOnlyTheCustomValuesThatDiffer) {
  const run::JournalRecord five = Edited(Custom(CustomOf(5)));
  EXPECT_EQ(WhatDiffers(Differences(five, Edited(Custom(CustomOf(5, {{"MotionBlur", "False"}}))))),
            "custom detail: MotionBlur on -> MotionBlur off");
  EXPECT_EQ(WhatDiffers(Differences(Base(), Edited(Custom(CustomOf(5, {{"MaxAnisotropy", "8"}}))))),
            "level detail: 5 -> Customize...; custom detail: none -> MaxAnisotropy 8");
}

}  // namespace
}  // namespace vantrel::results
