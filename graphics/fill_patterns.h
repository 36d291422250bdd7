#pragma once

#include <cstdint>

#include "graphics/graph.h"

namespace vp {

// The 8 x 8 pattern of a fill style, row by row, bit 7 leftmost; a set bit
// takes the fill colour, a clear bit the background. User fill reads the
// pattern given to SetFillPattern.
FillPatternType PatternOfFill(std::uint16_t fill_style, const FillPatternType& user_pattern);

}  // namespace vp
