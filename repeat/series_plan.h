#pragma once
// What the player asks of a series that runs itself: how many runs, whether to go on until the
// series has settled and up to how many, a warm-up first, and the pause between launches.
namespace vantrel::repeat {

inline constexpr int kMostRuns = 50;
inline constexpr int kLongestPauseSeconds = 300;

struct SeriesPlan {
  int runs = 3;               // counted runs, 1..kMostRuns
  bool until_settled = true;  // then more, while the series is not settled, up to the cap
  int cap = 9;                // counted runs of this series at most: runs..kMostRuns
  bool warm_up = true;        // a run first that no series counts
  int pause_seconds = 10;     // between launches, 0..kLongestPauseSeconds
};

// Three times the runs, at most kMostRuns.
int DefaultCap(int runs);
SeriesPlan DefaultSeriesPlan();
// The plan with each figure brought into its range (the cap never below the runs).
SeriesPlan ClampedPlan(SeriesPlan plan);

}  // namespace vantrel::repeat
