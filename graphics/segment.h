#pragma once

#include <cstdint>

namespace vp {

// One straight segment from (x0, y0) to (x1, y1), both ends included, clipped
// to the screen. Pixel i from the first end is drawn when bit 15 - i % 16 of
// `pattern` is set; thickness 3 adds the neighbours across the line. The
// pixels do not depend on which end comes first. The work is bounded by the
// visible part, however far outside the ends lie.
void DrawSegment(long long x0, long long y0, long long x1, long long y1, std::uint8_t colour,
                 std::uint16_t pattern, int thickness);

}  // namespace vp
