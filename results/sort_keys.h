#pragma once
// Sorting a long run list by keys computed once per run: a comparison of two runs' texts or of
// numbers read out of their texts, made at every step of a sort, costs a list of tens of thousands
// of runs far more than the sort itself.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <numeric>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vantrel::results {

// Each text's rank among the distinct texts in the order `less` gives them; texts that `less` holds
// equivalent share a rank. Lists hold few distinct texts (levels, settings) among many runs, so
// `less` runs only on those few.
template <typename Less>
std::vector<int> TextRanks(const std::vector<std::string_view>& texts, Less less) {
  std::unordered_map<std::string_view, int> ids;
  std::vector<std::string_view> distinct;
  std::vector<int> ranks(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto [found, added] = ids.try_emplace(texts[i], static_cast<int>(distinct.size()));
    if (added) distinct.push_back(texts[i]);
    ranks[i] = found->second;
  }
  std::vector<int> in_order(distinct.size());
  std::iota(in_order.begin(), in_order.end(), 0);
  std::sort(in_order.begin(), in_order.end(), [&](int a, int b) { return less(distinct[a], distinct[b]); });
  std::vector<int> rank_of(distinct.size());
  int rank = 0;
  for (std::size_t k = 0; k < in_order.size(); ++k) {
    if (k > 0 && less(distinct[in_order[k - 1]], distinct[in_order[k]])) ++rank;
    rank_of[in_order[k]] = rank;
  }
  for (int& id : ranks) id = rank_of[id];
  return ranks;
}

// Thrown out of a sort told to stop by its `stop` flag; the order it had is then lost.
struct SortStopped {};

// Counts the steps of a sort and throws SortStopped, every few thousand of them, once `stop` says
// so: a sort of a million runs can be stopped at once, at no cost worth naming to one that cannot.
class SortSteps {
 public:
  explicit SortSteps(const std::atomic<bool>* stop) : stop_(stop) {}
  void Step() {
    if (stop_ != nullptr && (++steps_ & 0xFFF) == 0 && stop_->load(std::memory_order_relaxed)) throw SortStopped();
  }

 private:
  const std::atomic<bool>* stop_;
  std::size_t steps_ = 0;
};

// A run's key: runs marked `last` go after all others in either direction, in the order they had.
template <typename Value>
struct SortKey {
  SortKey(bool last_of_all, Value key_value) : last(last_of_all), value(key_value) {}
  bool last;
  Value value;
};

// Sorts the places in `order` stably by `key_of(place)`, a SortKey computed once for each place.
// With `stop`, throws SortStopped once it says so (`order` is then as it was).
template <typename KeyOf>
void SortPlacesByKey(std::vector<std::size_t>& order, bool descending, KeyOf key_of,
                     const std::atomic<bool>* stop = nullptr) {
  using Key = decltype(key_of(std::size_t{}));
  SortSteps steps(stop);
  std::vector<std::pair<Key, std::size_t>> keyed;
  keyed.reserve(order.size());
  for (const std::size_t at : order) {
    steps.Step();
    keyed.emplace_back(key_of(at), at);
  }
  const auto before = [descending](const auto& a, const auto& b) {
    if (a.first.last != b.first.last) return b.first.last;
    return descending ? b.first.value < a.first.value : a.first.value < b.first.value;
  };
  // A sort that cannot be stopped does not count its steps.
  if (stop == nullptr) {
    std::stable_sort(keyed.begin(), keyed.end(), before);
  } else {
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
      steps.Step();
      return before(a, b);
    });
  }
  for (std::size_t i = 0; i < keyed.size(); ++i) order[i] = keyed[i].second;
}

// Sorts the places in `order` stably by `text_of(place)` (a text or a view of one) in the order
// `less` gives texts; places `last_of(place)` holds true for go after all others either way. Each
// text is made once and `less` compares only distinct texts.
template <typename TextOf, typename Less, typename LastOf>
void SortPlacesByText(std::vector<std::size_t>& order, bool descending, TextOf text_of, Less less, LastOf last_of,
                      const std::atomic<bool>* stop = nullptr) {
  SortSteps steps(stop);
  std::vector<std::decay_t<decltype(text_of(std::size_t{}))>> texts;
  texts.reserve(order.size());
  for (const std::size_t at : order) {
    steps.Step();
    texts.push_back(text_of(at));
  }
  const std::vector<int> ranks = TextRanks(std::vector<std::string_view>(texts.begin(), texts.end()), less);
  std::vector<int> rank_of(order.empty() ? 0 : *std::max_element(order.begin(), order.end()) + 1);
  for (std::size_t i = 0; i < order.size(); ++i) rank_of[order[i]] = ranks[i];
  SortPlacesByKey(
      order, descending,
      [&](std::size_t at) {
        return SortKey{static_cast<bool>(last_of(at)), rank_of[at]};
      },
      stop);
}

}  // namespace vantrel::results
