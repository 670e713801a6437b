#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::run {

struct ToggleDefault {
  std::string_view name;
  bool on;
};

struct ValueSettingChoices {
  std::string_view name;                  // also the caption beside the choice list and the key written
  std::vector<std::string_view> choices;  // the first is the default
};

// The 23 switches of the customize list, in list order, with their default states.
extern const std::array<ToggleDefault, 23> kCustomToggles;
// The six value settings, in order, with their choices.
const std::array<ValueSettingChoices, 6>& CustomValueSettings();

struct Toggle {
  std::string name;
  bool on = false;
};

// The custom level detail as the customize window holds it at one moment.
struct CustomDetailSettings {
  std::vector<Toggle> toggles;        // what the check list holds, in list order (empty until filled)
  std::array<std::string, 6> values;  // text of each setting's selected choice; empty when none
};

// The defaults: every toggle in its default state, every value at its first choice.
CustomDetailSettings DefaultCustomDetailSettings();

}  // namespace vantrel::run
