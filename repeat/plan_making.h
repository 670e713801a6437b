#pragma once
// Plans made from the results window: two runs (or series) against each other, or a sweep, in which
// one or two settings of a run take each of the values chosen, every combination a configuration.
// Each configuration is the run's journal record with those settings changed and rebuilt as a
// launch of them writes it, so its command line is the one the game will be started with.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "repeat/plan.h"
#include "run/journal_record.h"

namespace vantrel::repeat {

enum class SweepSetting { kResolution, kTextureDetail, kLevelDetail, kDx10, kSound, kWindow, kBots, kMode, kLevel };

struct SweepSettingInfo {
  SweepSetting setting;
  std::string_view name;  // as the journal names it ("resolution"), the level as "level"
  bool numeric;           // its values stand on a scale (a chart of the plan puts them on its axis)
};
inline constexpr std::array<SweepSettingInfo, 9> kSweepSettings{{
    {SweepSetting::kResolution, "resolution", true},
    {SweepSetting::kTextureDetail, "texture detail", true},
    {SweepSetting::kLevelDetail, "level detail", true},
    {SweepSetting::kDx10, "DX10", false},
    {SweepSetting::kSound, "sound", false},
    {SweepSetting::kWindow, "window", false},
    {SweepSetting::kBots, "bots", true},
    {SweepSetting::kMode, "mode", false},
    {SweepSetting::kLevel, "level", false},
}};

const SweepSettingInfo& InfoOf(SweepSetting setting);

// The values a sweep offers for the setting, in the journal's words: the main program's
// resolutions, "1".."5", "on"/"off", "windowed"/"full screen", counts of bots, "bot match" /
// "fly-through", and the maps of its levels.
std::vector<std::string> SweepChoices(SweepSetting setting);

// The setting's value in a journal record, in the same words ("DM-Deck" for the level).
std::string SettingValue(const run::JournalRecord& record, SweepSetting setting);

struct SweepAxis {
  SweepSetting setting = SweepSetting::kResolution;
  std::vector<std::string> values;  // from SweepChoices, in the order to run them
};

// The configurations of a sweep from `base`, a run of the journal: the first axis's values slowest,
// `runs` counted runs each, the game of `base`. Throws platform::Error with the player's message
// when `base` cannot be repeated, an axis has no value or names the setting of the other, there
// would be more than kMostConfigurations, a combination has no level entry (a fly-through of a
// level that has none), or two combinations make the same configuration (the bots of a
// fly-through, which plays none).
Plan SweepPlan(const run::JournalRecord& base, std::span<const SweepAxis> axes, int runs);

// A against B, `runs` counted runs each, with the game they ran (a plan starts one). Throws
// platform::Error when one cannot be repeated, they ran different games, or have the same settings.
Plan ComparePlan(const run::JournalRecord& a, const run::JournalRecord& b, int runs);

// The setting fields in which the plan's configurations differ (results::DifferingFields).
std::vector<const run::JournalField*> DifferingFields(const Plan& plan);

// The game a configuration starts, for the dialog: its path, or that Vantrel asks for it.
std::string GameText(const PlanConfiguration& configuration);

}  // namespace vantrel::repeat
