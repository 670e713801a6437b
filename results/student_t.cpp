/*
 * Turns a t value into a probability through the incomplete beta function, and a probability back
 * into a t by calling that distribution at each step of a search; nothing is kept between calls.
 */
#include "results/student_t.h"

#include <cmath>

namespace vantrel::results {
namespace {

// The continued fraction of the incomplete beta function (modified Lentz's method).
double BetaFraction(double a, double b, double x) {
  constexpr double kTiny = 1e-300;
  constexpr double kEpsilon = 1e-15;
  double c = 1;
  double d = 1 - (a + b) * x / (a + 1);
  // Both c and d are divided by, so one that comes out near 0 is replaced by a tiny value.
  if (std::fabs(d) < kTiny) d = kTiny;
  d = 1 / d;
  double h = d;
  for (int m = 1; m <= 500; ++m) {
    const double m2 = 2.0 * m;
    double aa = m * (b - m) * x / ((a + m2 - 1) * (a + m2));
    d = 1 + aa * d;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = 1 + aa / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1 / d;
    h *= d * c;
    aa = -(a + m) * (a + b + m) * x / ((a + m2) * (a + m2 + 1));
    d = 1 + aa * d;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = 1 + aa / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1 / d;
    const double step = d * c;
    h *= step;
    if (std::fabs(step - 1) < kEpsilon) break;
  }
  return h;
}

// I_x(a, b).
double RegularizedBeta(double a, double b, double x) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  const double front =
      std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x));
  // The fraction converges quickly on this side of the mean; the other side by symmetry.
  if (x < (a + 1) / (a + b + 2)) return front * BetaFraction(a, b, x) / a;
  return 1 - front * BetaFraction(b, a, 1 - x) / b;
}

}  // namespace

double StudentTDistribution(double t, double degrees_of_freedom) {
  const double v = degrees_of_freedom;
  // The square drops the sign of t, so this is the tail beyond |t|: at t = 0 the last argument is
  // 1 and the tail 0.5.
  const double tail = 0.5 * RegularizedBeta(v / 2, 0.5, v / (v + t * t));
  return t >= 0 ? 1 - tail : tail;
}

double StudentTQuantile(double p, double degrees_of_freedom) {
  if (p == 0.5) return 0;
  // The search below starts at 0 and finds upper quantiles; the lower half mirrors them.
  if (p < 0.5) return -StudentTQuantile(1 - p, degrees_of_freedom);
  double low = 0, high = 1;
  while (StudentTDistribution(high, degrees_of_freedom) < p && high < 1e12) high *= 2;
  // For p = 0.975 and 10 degrees of freedom, high has doubled from 1 to 4, and halving closes in
  // on about 2.228.
  for (int i = 0; i < 200 && high - low > 1e-12 * high; ++i) {
    const double middle = (low + high) / 2;
    (StudentTDistribution(middle, degrees_of_freedom) < p ? low : high) = middle;
  }
  return (low + high) / 2;
}

}  // namespace vantrel::results
