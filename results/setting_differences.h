#pragma once
// A benchmark's settings in a few words: what a title, a legend or a dialog names, with the full
// list left to the details and the report's table. Custom detail is named by the level-detail
// preset its values come closest to and the values that differ from it ("custom (as 5 but
// MotionBlur off, MaxAnisotropy 8)"), or, beside another run, by the values that differ from that
// run's ("custom (MotionBlur off, MaxAnisotropy 8)").
#include <string>
#include <string_view>
#include <vector>

#include "run/journal_record.h"

namespace vantrel::results {

// One value of a custom detail as a player reads it: "MotionBlur off", "FoliageDrawRadiusMultiplier 0.5".
struct CustomValue {
  std::string name;
  std::string value;  // as the journal holds it: "True", "0.500000"
  friend bool operator==(const CustomValue&, const CustomValue&) = default;
};

// The journal's "name=value; name=value" in its order; a part without '=' is a name with no value.
std::vector<CustomValue> CustomValuesOf(std::string_view custom_detail);

struct ClosestPreset {
  int preset = 0;                      // 1..5; 0 when no value was known to any preset
  std::vector<CustomValue> differing;  // the values that differ from it, in the journal's order
};

// The level-detail preset with the fewest values different from `custom_detail`; on a tie the
// higher one, whose values the customize window starts from. Values no preset knows always differ.
ClosestPreset ClosestLevelDetail(std::string_view custom_detail);

// "custom (as 5 but MotionBlur off, MaxAnisotropy 8)", "custom (as 3)"; "custom" when nothing is known.
std::string CustomDetailInShort(std::string_view custom_detail);

// The benchmark's settings: "1024x768, texture 5, level detail custom (as 5 but MotionBlur off), 12
// bots, 60 s, sound on, windowed, DX10 off"; a field an older journal line lacks is left out.
std::string SettingsInShort(const run::JournalRecord& record);

// Only the settings in which `side` differs from `other`, each as SettingsInShort names it; custom
// detail by the values that differ from the other's (its custom values or its preset's): "level
// detail custom (MotionBlur off)". Empty when the settings are the same.
std::string SettingsApart(const run::JournalRecord& side, const run::JournalRecord& other);

// The custom detail of `side` as far as it differs from `other`'s custom values or preset
// ("MotionBlur off, MaxAnisotropy 8"); "none" when `side` has none; the journal's text when
// `other` has neither.
std::string CustomDetailApart(const run::JournalRecord& side, const run::JournalRecord& other);

// "DM-Deck, bot match, 1024x768, ...": the level, the mode and SettingsInShort.
std::string TitleInShort(const run::JournalRecord& record);
// "DM-Deck, bot match, level detail custom (MotionBlur off)": the level, the mode and SettingsApart.
std::string TitleApart(const run::JournalRecord& side, const run::JournalRecord& other);

}  // namespace vantrel::results
