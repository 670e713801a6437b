#pragma once
// Configurations for the plan's tests.
#include "repeat/plan.h"

namespace vantrel::repeat::test_plans {

inline run::BenchmarkSelections Selections(const char* level, const char* resolution, int texture_detail) {
  run::BenchmarkSelections selections;
  selections.level = level;
  selections.resolution = resolution;
  selections.texture_detail = texture_detail;
  return selections;
}

// Configurations that differ in the resolution only: 1024x768, 1280x720, 1600x900, ...
inline Plan PlanOf(int configurations, int runs, bool warm_up = false, int pause_seconds = 0) {
  static const char* const kResolutions[] = {"1024x768", "1280x720", "1600x900", "1920x1080", "2560x1440", "800x600"};
  Plan plan;
  plan.warm_up = warm_up;
  plan.pause_seconds = pause_seconds;
  for (int c = 0; c < configurations; ++c)
    plan.configurations.push_back(
        repeat::ConfigurationFor(Selections("DM-Deck_bot", kResolutions[c % 6], c / 6), runs));
  return plan;
}

}  // namespace vantrel::repeat::test_plans
