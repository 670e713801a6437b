#include "repeat/plan_rounds.h"

#include <algorithm>

namespace vantrel::repeat {

std::vector<Slot> BalancedOrder(std::span<const int> runs) {
  const int k = static_cast<int>(runs.size());
  const int rounds = runs.empty() ? 0 : *std::max_element(runs.begin(), runs.end());
  std::vector<Slot> order;
  for (int round = 0; round < rounds; ++round) {
    const int rotation = (round / 2) % k;
    const bool backwards = round % 2 == 1;
    for (int place = 0; place < k; ++place) {
      const int i = backwards ? k - 1 - place : place;
      const int configuration = (i + rotation) % k;
      if (round < runs[configuration]) order.push_back({configuration, round + 1});
    }
  }
  return order;
}

}  // namespace vantrel::repeat
