#pragma once
// What the native benchmarks share: the medians and spreads of their rounds, their clock, and the
// reference they are measured against, a memchr count of the same bytes' lines; and their inputs'
// pseudo-random numbers.
#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace vantrel::results {

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

inline double Spread(const std::vector<double>& v) {
  return *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
}

// A fixed pseudo-random sequence from `seed`, so every run of a benchmark times the same input.
class Numbers {
 public:
  explicit Numbers(unsigned long long seed) : state_(seed) {}
  unsigned Next(unsigned below) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<unsigned>(state_ >> 33) % below;
  }

 private:
  unsigned long long state_;
};

// Processor time of this program: on a shared machine the wall clock also counts the time others
// had the processor, and both parts of a figure are single-threaded work.
inline double NowMs() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

inline std::size_t CountLines(const std::vector<std::string>& files) {
  std::size_t lines = 0;
  for (const std::string& bytes : files) {
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    while (const void* found = std::memchr(p, '\n', static_cast<std::size_t>(end - p))) {
      ++lines;
      p = static_cast<const char*>(found) + 1;
    }
  }
  return lines;
}

}  // namespace vantrel::results
