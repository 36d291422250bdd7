#include <algorithm>
#include <array>
#include <cstring>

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

using PatternLine = std::array<std::uint8_t, ScreenWidth>;

// One screen row of the pattern, so that a bar row is a single copy.
PatternLine LineOf(std::uint8_t pattern_row, std::uint8_t colour) {
  PatternLine line;
  for (int x = 0; x < ScreenWidth; ++x) line[x] = (pattern_row >> (7 - (x & 7))) & 1 ? colour : 0;
  return line;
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
  std::array<PatternLine, 8> lines;
  for (int r = 0; r < 8; ++r) lines[r] = LineOf(pattern[r], colour);
  auto width = static_cast<std::size_t>(xs.last - xs.first + 1);
  for (int y = ys.first; y <= ys.last; ++y) {
    std::memcpy(&PixelAt(xs.first, y), &lines[y & 7][xs.first], width);
  }
}

}  // namespace vp
