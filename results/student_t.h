#pragma once
// Student's t distribution, computed here: the regularized incomplete beta function by its
// continued fraction, and the quantile found by bisection on the distribution function.

namespace vantrel::results {

// P(T <= t) for `degrees_of_freedom` > 0 (not necessarily whole, as Welch's test gives them).
double StudentTDistribution(double t, double degrees_of_freedom);
// The t with P(T <= t) = p, for 0 < p < 1.
double StudentTQuantile(double p, double degrees_of_freedom);

}  // namespace vantrel::results
