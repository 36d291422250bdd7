#pragma once

#include <cstdint>
#include <string>

namespace vp {

// The stake in dollars with exactly two decimals, a leading "-" when it is
// negative: 40 quarters is "10.00", -3 is "-0.75".
std::string StakeText(std::int32_t quarters);

}  // namespace vp
