#pragma once

#include <string>

#include "strategy/wide_int.h"

namespace vp {

// The decimals every value, probability and return is shown with, by the
// companion and by the coach alike.
inline constexpr int kDecimalsShown = 6;

// numerator / denominator written with the given number of decimals,
// rounded half up; numerator >= 0, denominator > 0.
std::string DecimalText(Wide numerator, Wide denominator, int decimals);

// The double nearest to numerator / denominator, ties to even, worked out
// exactly; numerator >= 0, 0 < denominator < 2^126.
double NearestDouble(Wide numerator, Wide denominator);

// The greatest common divisor of a and b, both >= 0; 1 when both are 0.
Wide GreatestCommonDivisor(Wide a, Wide b);

// "numerator/denominator" in lowest terms; both >= 0.
std::string FractionText(Wide numerator, Wide denominator);

// A Wide >= 0 in decimal digits.
std::string WideText(Wide value);

}  // namespace vp
