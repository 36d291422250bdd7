#pragma once

#include <cstdint>
#include <vector>

namespace vp::fair {

// Pearson's statistic of observed counts against one expected count per cell.
double PearsonStatistic(const std::vector<std::uint64_t>& observed, double expected);

// The quantile of the chi-square distribution with `degrees` of freedom at the
// standard normal quantile z, by the Wilson-Hilferty cube-root approximation.
double ChiSquareQuantile(double degrees, double z);

// The standard normal quantile of 0.999: a fair deal fails one run in a thousand.
inline constexpr double kZ999 = 3.090232306167813;

}  // namespace vp::fair
