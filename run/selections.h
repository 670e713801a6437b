#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "run/custom_detail.h"

namespace vantrel::run {

// What the Run command reads, taken from the controls at the moment Run is pressed.
struct BenchmarkSelections {
  std::string level = "CTF-Coret_bot";  // the selected level entry; empty when none is selected
  std::int32_t bots = 12;
  std::int32_t seconds = 60;
  std::string resolution = "1024x768";  // "<width>x<height>"; empty when none is selected
  bool sound = false;
  bool windowed = true;
  bool d3d10 = false;
  int texture_detail = 0;       // 0..4 for "1".."5"; -1 when none is selected
  int level_detail = 0;         // 0..4 for "1".."5", 5 for "Customize..."; -1 when none is selected
  CustomDetailSettings custom;  // read only when level_detail is "Customize..."
};

// The level-detail entry that takes the customize window's settings, and its place in the list.
inline constexpr std::string_view kCustomizeEntry = "Customize...";
inline constexpr int kCustomizePosition = 5;

}  // namespace vantrel::run
