#include "graphics/segment.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "graphics/graph.h"
#include "graphics/kernel_state.h"

namespace vp {
namespace {

long long FloorDiv(long long a, long long b) {
  long long q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// A segment seen along its longer axis: `major` steps one by one from
// major0 to major0 + length, `minor` follows rounded.
struct AxisSegment {
  long long major0, minor0, length, minor_delta;
  long long MinorAt(long long i) const {
    if (length == 0) return minor0;
    return minor0 + FloorDiv(2 * i * minor_delta + length, 2 * length);
  }
};

void Plot(bool x_major, long long major, long long minor, std::uint8_t colour) {
  if (x_major) {
    PlotClipped(major, minor, colour);
  } else {
    PlotClipped(minor, major, colour);
  }
}

}  // namespace

void DrawSegment(long long x0, long long y0, long long x1, long long y1, std::uint8_t colour,
                 std::uint16_t pattern, int thickness) {
  bool x_major = std::llabs(x1 - x0) >= std::llabs(y1 - y0);
  if (!x_major) {
    std::swap(x0, y0);
    std::swap(x1, y1);
  }
  bool reversed = x1 < x0;
  if (reversed) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  AxisSegment seg{x0, y0, x1 - x0, y1 - y0};
  long long major_limit = x_major ? ScreenWidth : ScreenHeight;
  long long first = std::max(0LL, -seg.major0);
  long long last = std::min(seg.length, major_limit - 1 - seg.major0);
  int spread = thickness / 2;
  for (long long i = first; i <= last; ++i) {
    long long step = reversed ? seg.length - i : i;
    if (((pattern >> (15 - step % 16)) & 1) == 0) continue;
    long long minor = seg.MinorAt(i);
    for (int d = -spread; d <= spread; ++d) Plot(x_major, seg.major0 + i, minor + d, colour);
  }
}

}  // namespace vp
