#include "repeat/plan_making.h"

#include <algorithm>
#include <optional>

#include "platform/error.h"
#include "results/plan_settings.h"
#include "run/choice_lists.h"
#include "run/record_selections.h"
#include "text/int_text.h"

namespace vantrel::repeat {
namespace {

constexpr std::string_view kBotMatch = "bot match";
constexpr std::string_view kFlyThrough = "fly-through";
// Counts of bots a sweep offers: the main program takes any, these span what players run.
constexpr std::array<std::string_view, 10> kBotCounts{"0", "2", "4", "6", "8", "10", "12", "16", "24", "32"};

struct Entry {
  std::string map;
  bool bot_match = false;
};

// As the Run splits a level entry: the map before the first "_", a bot match for "bot" after it.
Entry EntryOf(std::string_view level_entry) {
  const std::size_t at = level_entry.find('_');
  if (at == std::string_view::npos) return {std::string(level_entry), false};
  return {std::string(level_entry.substr(0, at)), level_entry.substr(at + 1) == "bot"};
}

std::string ModeWord(bool bot_match) { return std::string(bot_match ? kBotMatch : kFlyThrough); }

// The values the axes give one combination, applied to the base run's selections.
struct Combination {
  run::BenchmarkSelections selections;
  std::optional<std::string> map;
  std::optional<bool> bot_match;
};

int PresetIndex(const std::string& value) { return value[0] - '1'; }

void Apply(Combination& combination, SweepSetting setting, const std::string& value) {
  run::BenchmarkSelections& s = combination.selections;
  switch (setting) {
    case SweepSetting::kResolution: s.resolution = value; return;
    case SweepSetting::kTextureDetail: s.texture_detail = PresetIndex(value); return;
    case SweepSetting::kLevelDetail: s.level_detail = PresetIndex(value); return;
    case SweepSetting::kDx10: s.d3d10 = value == "on"; return;
    case SweepSetting::kSound: s.sound = value == "on"; return;
    case SweepSetting::kWindow: s.windowed = value == "windowed"; return;
    case SweepSetting::kBots: s.bots = text::ParseInt(value).value_or(0); return;
    case SweepSetting::kMode: combination.bot_match = value == kBotMatch; return;
    case SweepSetting::kLevel: combination.map = value; return;
  }
}

// The level entry of the main program's list for the map and mode asked for; the base's own when
// nothing of either was.
void ChooseLevel(Combination& combination) {
  if (!combination.map && !combination.bot_match) return;
  const Entry base = EntryOf(combination.selections.level);
  const std::string map = combination.map.value_or(base.map);
  const bool bot_match = combination.bot_match.value_or(base.bot_match);
  if (map == base.map && bot_match == base.bot_match) return;
  for (const std::string_view entry : run::kLevels) {
    const Entry each = EntryOf(entry);
    if (each.map == map && each.bot_match == bot_match) {
      combination.selections.level = std::string(entry);
      return;
    }
  }
  throw platform::Error("This sweep cannot be run: Vantrel's levels have no " + ModeWord(bot_match) + " of " + map +
                        ".");
}

bool SameSettings(const PlanConfiguration& a, const PlanConfiguration& b) {
  for (const auto member : run::kSettingFields) {
    if (a.record.*member != b.record.*member) return false;
  }
  return true;
}

}  // namespace

const SweepSettingInfo& InfoOf(SweepSetting setting) {
  return *std::find_if(kSweepSettings.begin(), kSweepSettings.end(),
                       [setting](const SweepSettingInfo& info) { return info.setting == setting; });
}

std::vector<std::string> SweepChoices(SweepSetting setting) {
  const auto all = [](const auto& list) { return std::vector<std::string>(list.begin(), list.end()); };
  switch (setting) {
    case SweepSetting::kResolution: return all(run::kResolutions);
    case SweepSetting::kTextureDetail:
    case SweepSetting::kLevelDetail: return {"1", "2", "3", "4", "5"};
    case SweepSetting::kDx10:
    case SweepSetting::kSound: return {"on", "off"};
    case SweepSetting::kWindow: return {"windowed", "full screen"};
    case SweepSetting::kBots: return all(kBotCounts);
    case SweepSetting::kMode: return {std::string(kBotMatch), std::string(kFlyThrough)};
    case SweepSetting::kLevel: break;
  }
  std::vector<std::string> maps;
  for (const std::string_view entry : run::kLevels) {
    const std::string map = EntryOf(entry).map;
    if (std::find(maps.begin(), maps.end(), map) == maps.end()) maps.push_back(map);
  }
  return maps;
}

std::string SettingValue(const run::JournalRecord& record, SweepSetting setting) {
  switch (setting) {
    case SweepSetting::kResolution: return record.resolution;
    case SweepSetting::kTextureDetail: return record.texture_detail;
    case SweepSetting::kLevelDetail: return record.level_detail;
    case SweepSetting::kDx10: return record.dx10;
    case SweepSetting::kSound: return record.sound;
    case SweepSetting::kWindow: return record.window;
    case SweepSetting::kBots: return record.bots;
    case SweepSetting::kMode: return record.mode;
    case SweepSetting::kLevel: return record.map;
  }
  return {};
}

Plan SweepPlan(const run::JournalRecord& base, std::span<const SweepAxis> axes, int runs) {
  const run::BenchmarkSelections selections = run::SelectionsToRepeat(base);
  if (axes.empty() || axes.size() > 2) throw platform::Error("A sweep varies one setting or two.");
  if (axes.size() == 2 && axes[0].setting == axes[1].setting) {
    throw platform::Error("A sweep varies two different settings: " + std::string(InfoOf(axes[0].setting).name) +
                          " is chosen twice.");
  }
  std::size_t combinations = 1;
  for (const SweepAxis& axis : axes) {
    const std::string name(InfoOf(axis.setting).name);
    if (axis.values.empty()) throw platform::Error("Pick at least one value of the " + name + ".");
    const std::vector<std::string> choices = SweepChoices(axis.setting);
    for (std::size_t i = 0; i < axis.values.size(); ++i) {
      const std::string& value = axis.values[i];
      if (std::find(choices.begin(), choices.end(), value) == choices.end()) {
        throw platform::Error("\"" + value + "\" is not a " + name + " a sweep can run.");
      }
      if (std::find(axis.values.begin(), axis.values.begin() + static_cast<std::ptrdiff_t>(i), value) !=
          axis.values.begin() + static_cast<std::ptrdiff_t>(i)) {
        throw platform::Error("The " + name + " " + value + " is chosen twice.");
      }
    }
    combinations *= axis.values.size();
  }
  if (combinations > static_cast<std::size_t>(kMostConfigurations)) {
    throw platform::Error("A plan holds at most " + std::to_string(kMostConfigurations) +
                          " configurations: these values make " + std::to_string(combinations) + ".");
  }
  if (combinations < 2) throw platform::Error("A sweep needs at least two configurations: pick more values.");
  Plan plan;
  for (std::size_t n = 0; n < combinations; ++n) {
    Combination combination{selections, std::nullopt, std::nullopt};
    // The last axis fastest: the first axis's value stays while the other's runs through.
    std::size_t rest = n;
    for (std::size_t a = axes.size(); a-- > 0;) {
      const std::size_t count = axes[a].values.size();
      Apply(combination, axes[a].setting, axes[a].values[rest % count]);
      rest /= count;
    }
    ChooseLevel(combination);
    PlanConfiguration configuration = ConfigurationFor(combination.selections, runs, base.game_path);
    for (std::size_t earlier = 0; earlier < plan.configurations.size(); ++earlier) {
      if (!SameSettings(plan.configurations[earlier], configuration)) continue;
      throw platform::Error("Configurations " + std::to_string(earlier + 1) + " and " + std::to_string(n + 1) +
                            " of this sweep would be the same" +
                            (configuration.record.mode == kFlyThrough ? " (a fly-through plays no bots)" : "") + ".");
    }
    plan.configurations.push_back(std::move(configuration));
  }
  return plan;
}

Plan ComparePlan(const run::JournalRecord& a, const run::JournalRecord& b, int runs) {
  Plan plan;
  plan.configurations = {ConfigurationOf(a, runs), ConfigurationOf(b, runs)};
  const PlanConfiguration& first = plan.configurations[0];
  const PlanConfiguration& second = plan.configurations[1];
  // A plan starts one game for all its launches; one that names none asks for it.
  const std::string game_a = first.record.game_path, game_b = second.record.game_path;
  if (!game_a.empty() && !game_b.empty() && game_a != game_b) {
    throw platform::Error("A and B were run by different games (" + game_a + ", " + game_b +
                          "): a plan starts one game for all its runs.");
  }
  if (SameSettings(first, second)) {
    throw platform::Error("A and B have the same settings: running them in turns compares nothing.");
  }
  for (PlanConfiguration& each : plan.configurations) each.record.game_path = game_a.empty() ? game_b : game_a;
  return plan;
}

std::vector<const run::JournalField*> DifferingFields(const Plan& plan) {
  std::vector<const run::JournalRecord*> records;
  for (const PlanConfiguration& configuration : plan.configurations) records.push_back(&configuration.record);
  return results::DifferingFields(records);
}

std::string GameText(const PlanConfiguration& configuration) {
  return configuration.record.game_path.empty() ? "the game Vantrel asks for when the plan starts"
                                                : configuration.record.game_path;
}

}  // namespace vantrel::repeat
