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
// major0 to major0 + length, `minor` follows, rounded half up. The rounded
// minor is kept as quotient and remainder of (2 i delta + length) / 2 length,
// so one division places the first visible pixel and the rest only add.
class AxisWalk {
 public:
  AxisWalk(long long minor0, long long length, long long minor_delta, long long first)
      : minor0_(minor0), denominator_(2 * std::max(length, 1LL)), step_(2 * minor_delta) {
    long long numerator = first * step_ + std::max(length, 1LL);
    quotient_ = FloorDiv(numerator, denominator_);
    remainder_ = numerator - quotient_ * denominator_;
  }
  long long Minor() const { return minor0_ + quotient_; }
  void Advance() {
    remainder_ += step_;
    if (remainder_ >= denominator_) {
      remainder_ -= denominator_;
      ++quotient_;
    } else if (remainder_ < 0) {
      remainder_ += denominator_;
      --quotient_;
    }
  }

 private:
  long long minor0_, denominator_, step_, quotient_ = 0, remainder_ = 0;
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
  long long length = x1 - x0;
  long long major_limit = x_major ? ScreenWidth : ScreenHeight;
  long long first = std::max(0LL, -x0);
  long long last = std::min(length, major_limit - 1 - x0);
  if (first > last) return;
  AxisWalk walk(y0, length, y1 - y0, first);
  int spread = thickness / 2;
  for (long long i = first; i <= last; ++i, walk.Advance()) {
    long long step = reversed ? length - i : i;
    if (((pattern >> (15 - step % 16)) & 1) == 0) continue;
    for (int d = -spread; d <= spread; ++d) Plot(x_major, x0 + i, walk.Minor() + d, colour);
  }
}

}  // namespace vp
