#pragma once
// The fixed entries of the main window's choice lists.
#include <array>
#include <string>
#include <string_view>

#include "run/choice_lists.h"
#include "run/selections.h"

namespace vantrel::app {

// The lists themselves are the benchmark core's: the results program's sweeps offer them too.
using run::kLevels;
using run::kResolutions;

// Selected when the screen's own size is not in the list.
inline constexpr int kFallbackResolution = 2;  // "1024x768"

// The selected index is passed on, not the digit: "1" gives 0 and "5" gives 4.
inline constexpr std::array<std::string_view, 5> kTextureDetails{"1", "2", "3", "4", "5"};
inline constexpr std::array<std::string_view, 6> kLevelDetails{"1", "2", "3", "4", "5", run::kCustomizeEntry};
// cbLevelChange opens the customize window by position, so the build stops here if the entry moves
// away from it.
static_assert(kLevelDetails[run::kCustomizePosition] == run::kCustomizeEntry);

// The resolution entry that names the screen's size exactly, or the fallback.
inline int ResolutionIndexForScreen(int width, int height) {
  // 1920 by 1080 gives "1920x1080" and returns 9; 1366 by 768 matches no entry and returns the
  // fallback, 2.
  const std::string wanted = std::to_string(width) + "x" + std::to_string(height);
  for (int i = 0; i < static_cast<int>(kResolutions.size()); ++i) {
    if (kResolutions[i] == wanted) return i;
  }
  return kFallbackResolution;
}

}  // namespace vantrel::app
