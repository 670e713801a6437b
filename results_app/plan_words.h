#pragma once
// A plan in words, for its dialog: each configuration with its settings, the exact command line it
// runs, the game it starts and its count; the runs and the time in all; the count the question
// asks for.
#include <span>
#include <string>
#include <vector>

#include "repeat/plan.h"

namespace vantrel::results_app {

// "1. 1280x1024: 8 runs\n   DM-Deck?numplay=12...\n   The game: C:\...\UT3.exe", a configuration
// after another.
std::string ConfigurationsText(const repeat::Plan& plan);

// Two lines: "48 runs of 6 configurations, 6 warm-ups first: about 1 h 05 min", then what the time
// counts and leaves out.
std::string PlanTimeText(const repeat::Plan& plan);

// The counted runs of each configuration that tell apart a difference of `margin_percent` from the
// spreads seen so far (each series the plan starts from; the largest count of them), or a pilot's
// when none has enough runs yet; and the same in words.
struct PlannedCount {
  int runs = repeat::kPilotRuns;
  std::string words;
};
PlannedCount PlanCount(std::span<const std::vector<double>> seen, double margin_percent);

}  // namespace vantrel::results_app
