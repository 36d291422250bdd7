#pragma once

#include <string>

#include "strategy/wide_int.h"

namespace vp {

// numerator / denominator written with the given number of decimals,
// rounded half up; denominator > 0.
std::string DecimalText(Wide numerator, Wide denominator, int decimals);

// "numerator/denominator" in lowest terms.
std::string FractionText(Wide numerator, Wide denominator);

// A Wide in decimal digits.
std::string WideText(Wide value);

}  // namespace vp
