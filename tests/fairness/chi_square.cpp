/*
 * Sums squared deviations scaled by one shared expected count, which must not be zero, and
 * approximates chi-square quantiles by cubing a shifted normal quantile; neither keeps state.
 */
#include "tests/fairness/chi_square.h"

#include <cmath>

namespace vp::fair {

double PearsonStatistic(const std::vector<std::uint64_t>& observed, double expected) {
  double sum = 0;
  for (std::uint64_t count : observed) {
    const double d = static_cast<double>(count) - expected;
    sum += d * d / expected;
  }
  return sum;
}

double ChiSquareQuantile(double degrees, double z) {
  const double s = 2.0 / (9.0 * degrees);
  const double root = 1.0 - s + z * std::sqrt(s);
  return degrees * root * root * root;
}

}  // namespace vp::fair
