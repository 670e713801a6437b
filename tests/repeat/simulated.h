#pragma once
// Simulated frame rates for the plan's statistics tests: a seeded generator whose normal deviates
// are made here (Box-Muller), so every library and system draws the same numbers.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace vantrel::repeat::simulated {

class Normal {
 public:
  explicit Normal(std::uint64_t seed) : bits_(seed) {}
  double operator()() {
    // Uniform in (0, 1]: never the log of zero.
    const double u = (static_cast<double>(bits_() >> 11) + 1) / 9007199254740992.0;
    const double v = static_cast<double>(bits_() >> 11) / 9007199254740992.0;
    return std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * v);
  }

 private:
  std::mt19937_64 bits_;
};

// A run's average frame rate: `fps` with a run-to-run spread of `spread` (0.02: 2 %), log-normal,
// as frame rates are ratios.
inline double Run(Normal& normal, double fps, double spread) { return fps * std::exp(spread * normal()); }

}  // namespace vantrel::repeat::simulated
