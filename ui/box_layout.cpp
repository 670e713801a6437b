#include "ui/box_layout.h"

#include <algorithm>

namespace vantrel::ui {

int BoxLayout::Least() const {
  int least = 0;
  for (const Part& part : parts_) least += part.weight > 0 ? part.least : part.size;
  return least;
}

std::vector<Span> BoxLayout::Place() const {
  int fixed = 0, weights = 0, last_stretch = -1;
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    fixed += parts_[i].weight > 0 ? 0 : parts_[i].size;
    weights += parts_[i].weight;
    if (parts_[i].weight > 0) last_stretch = static_cast<int>(i);
  }
  const int left = std::max(length_ - fixed, 0);
  std::vector<int> sizes(parts_.size());
  int shared = 0;
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    if (parts_[i].weight == 0) {
      sizes[i] = parts_[i].size;
      continue;
    }
    sizes[i] = static_cast<int>(static_cast<long long>(left) * parts_[i].weight / weights);
    shared += sizes[i];
  }
  if (last_stretch >= 0) sizes[last_stretch] += left - shared;
  std::vector<Span> spans;
  int at = start_;
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const int size = std::max(sizes[i], parts_[i].weight > 0 ? parts_[i].least : 0);
    spans.push_back({at, size});
    at += size;
  }
  return spans;
}

}  // namespace vantrel::ui
