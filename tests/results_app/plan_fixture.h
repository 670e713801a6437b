#pragma once
// A plan's journal without a folder, for the plan report's tests and the pages a browser opens.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "results/plan_result.h"

namespace vantrel::results_app::plan_fixture {

inline constexpr const char* kPlan = "2026-12-14T20:15:03+01:00#1";
inline constexpr const char* kGamePath = R"(C:\Users\Jo Player\Games\UT3\Binaries\UT3.exe)";

struct Configuration {
  const char* resolution;
  const char* dx10;
  std::vector<double> averages;
};

// The journal of a plan whose configurations ran these averages, in rounds, each configuration's
// launches in turn.
inline results::PlanResult ResultOf(const std::vector<Configuration>& configurations) {
  std::vector<results::JournalEntry> entries;
  std::vector<std::optional<double>> averages;
  std::size_t most = 0;
  for (const Configuration& c : configurations) most = std::max(most, c.averages.size());
  for (std::size_t round = 0; round < most; ++round) {
    for (std::size_t c = 0; c < configurations.size(); ++c) {
      if (round >= configurations[c].averages.size()) continue;
      run::JournalRecord record;
      record.map = "DM-Deck";
      record.mode = "bot match";
      record.resolution = configurations[c].resolution;
      record.dx10 = configurations[c].dx10;
      record.texture_detail = record.level_detail = "3";
      record.game_path = kGamePath;
      record.game_version = "1.5.0.0";
      record.plan = kPlan;
      record.plan_configuration = std::to_string(c + 1);
      entries.push_back(results::MakeJournalEntry(entries.size() + 2, {}, record));
      averages.push_back(configurations[c].averages[round]);
    }
  }
  return results::PlanResultOf(entries, averages, kPlan);
}

// Three resolutions in three rounds: a sweep on the scale of pixels.
inline const results::PlanResult& Sweep() {
  static const results::PlanResult result = ResultOf(
      {{"1920x1080", "off", {60, 61.5, 58.5}}, {"800x600", "off", {100, 102, 98}}, {"1280x1024", "off", {80, 81, 79}}});
  return result;
}

// DX10 off against on at one resolution, the second with fewer runs: bars from zero.
inline results::PlanResult AAgainstB() {
  return ResultOf({{"1024x768", "off", {50, 51, 49, 50.5}}, {"1024x768", "on", {40, 41}}});
}

}  // namespace vantrel::results_app::plan_fixture
