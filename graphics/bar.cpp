#include <algorithm>

#include "graphics/fill_patterns.h"
#include "graphics/graph.h"
#include "graphics/kernel_state.h"

namespace vp {
namespace {

struct Span {
  int first;
  int last;
  bool Empty() const { return first > last; }
};

// The part of [a, b] (either order) that lies on [0, limit).
Span ClipSpan(int a, int b, int limit) {
  return {std::max(std::min(a, b), 0), std::min(std::max(a, b), limit - 1)};
}

void FillRow(int y, Span xs, std::uint8_t pattern_row, std::uint8_t colour) {
  std::uint8_t* row = &PixelAt(0, y);
  for (int x = xs.first; x <= xs.last; ++x) {
    bool set = (pattern_row >> (7 - (x & 7))) & 1;
    row[x] = set ? colour : 0;
  }
}

}  // namespace

void Bar(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  if (!Started()) return;
  Span xs = ClipSpan(x1, x2, ScreenWidth);
  Span ys = ClipSpan(y1, y2, ScreenHeight);
  if (xs.Empty() || ys.Empty()) return;
  const DrawState& draw = Kernel().draw;
  FillPatternType pattern = PatternOfFill(draw.fill.Pattern, draw.user_fill);
  auto colour = static_cast<std::uint8_t>(draw.fill.Color);
  for (int y = ys.first; y <= ys.last; ++y) FillRow(y, xs, pattern[y & 7], colour);
}

}  // namespace vp
