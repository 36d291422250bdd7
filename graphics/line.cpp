/*
 * Draws lines and rectangles by passing DrawSegment the current colour, thickness and a 16-bit
 * pattern chosen from the line style.
 */
#include "graphics/graph.h"
#include "graphics/kernel_state.h"
#include "graphics/segment.h"

namespace vp {
namespace {

// The stored Pattern counts only for UserBitLn. 0xCCCC, for example, is 1100 repeated: two bits
// set, two clear.
std::uint16_t PatternOfLine(const LineSettingsType& line) {
  switch (line.LineStyle) {
    case DottedLn:
      return 0xCCCC;
    case CenterLn:
      return 0xFC78;
    case DashedLn:
      return 0xF8F8;
    case UserBitLn:
      return line.Pattern;
    default:
      return 0xFFFF;
  }
}

void DrawStyledLine(long long x1, long long y1, long long x2, long long y2) {
  const DrawState& draw = Kernel().draw;
  DrawSegment(x1, y1, x2, y2, static_cast<std::uint8_t>(draw.color), PatternOfLine(draw.line),
              draw.line.Thickness);
}

}  // namespace

void Line(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  if (!Started()) return;
  DrawStyledLine(x1, y1, x2, y2);
}

void Rectangle(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  if (!Started()) return;
  // The sides run head to tail round the rectangle, so each corner is an end of two sides.
  DrawStyledLine(x1, y1, x2, y1);
  DrawStyledLine(x2, y1, x2, y2);
  DrawStyledLine(x2, y2, x1, y2);
  DrawStyledLine(x1, y2, x1, y1);
}

}  // namespace vp
