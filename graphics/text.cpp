/*
 * Draws and measures text as strokes in the current font. OutTextXY turns the text settings into a
 * scale, a starting pen position and a reference height; DrawGlyph then maps each glyph's points
 * through a TextFrame and joins them with DrawSegment. TextWidth and the justification rest on the
 * same sum of glyph widths by which the pen advances.
 */
#include <cmath>

#include "graphics/graph.h"
#include "graphics/kernel_state.h"
#include "graphics/segment.h"
#include "graphics/stroke_font.h"

namespace vp {
namespace {

constexpr std::uint16_t SolidPattern = 0xFFFF;

// Null when the font number is out of range or has no font registered; callers must check.
const StrokeFont* CurrentFont() {
  std::uint16_t font = Kernel().draw.text.Font;
  return font < NumFonts ? Kernel().fonts[font] : nullptr;
}

double WidthInPixels(const StrokeFont& font, StrokeScale scale, std::string_view text) {
  double width = 0;
  for (char c : text) {
    // Characters the font lacks add no width, just as OutTextXY skips them without moving the pen.
    if (const StrokeGlyph* glyph = font.Find(c)) width += (glyph->right - glyph->left) * scale.x;
  }
  return width;
}

// Where, in font units down the cell, the given y of the text lies.
double ReferenceUnits(const StrokeFont& font, std::uint16_t vert) {
  switch (vert) {
    case TopText:
      return font.CellTop();
    case CenterText:
      // Descenders do not count towards the centre. The division by 2.0 keeps halves: top -12 and
      // baseline 9 give -1.5.
      return (font.CellTop() + font.Baseline()) / 2.0;
    default:
      return font.Baseline();
  }
}

// Whole pixels, so that a text looks the same wherever it is placed.
double StartAlong(std::uint16_t horiz, double width) {
  switch (horiz) {
    case CenterText:
      // A width of 25 starts at -13, because std::round takes 12.5 away from zero.
      return -std::round(width / 2);
    case RightText:
      return -std::round(width);
    default:
      return 0;
  }
}

// Places glyph points on the screen: `along` runs with the text, `across`
// downwards through the glyph; vertical text reads upwards.
struct TextFrame {
  double x, y;
  bool vertical;
  void Map(double along, double across, long long& px, long long& py) const {
    // A quarter turn: from (100, 50), 10 along and 3 across lands on (103, 40) here and on (110,
    // 53) in horizontal text.
    if (vertical) {
      px = std::llround(x + across);
      py = std::llround(y - along);
    } else {
      px = std::llround(x + along);
      py = std::llround(y + across);
    }
  }
};

void DrawGlyph(const StrokeGlyph& glyph, const TextFrame& frame, double pen, double reference,
               StrokeScale scale, std::uint8_t colour) {
  for (const Stroke& stroke : glyph.strokes) {
    long long prev_x = 0;
    long long prev_y = 0;
    for (std::size_t i = 0; i < stroke.size(); ++i) {
      long long px = 0;
      long long py = 0;
      // The glyph's left bound falls on the pen and the reference height on the given y.
      frame.Map(pen + (stroke[i].x - glyph.left) * scale.x, (stroke[i].y - reference) * scale.y, px,
                py);
      // A stroke of one point has no second end to join, so it is drawn as a dot.
      if (i == 0 && stroke.size() == 1) DrawSegment(px, py, px, py, colour, SolidPattern, 1);
      if (i > 0) DrawSegment(prev_x, prev_y, px, py, colour, SolidPattern, 1);
      prev_x = px;
      prev_y = py;
    }
  }
}

}  // namespace

void OutTextXY(std::int16_t x, std::int16_t y, std::string_view text) {
  if (!Started()) return;
  const StrokeFont* font = CurrentFont();
  if (font == nullptr) return ReportResult(grBadFont);
  const TextSettingsType& settings = Kernel().draw.text;
  StrokeScale scale = font->Scale(settings.CharSize);
  TextFrame frame{static_cast<double>(x), static_cast<double>(y), settings.Direction == VertDir};
  double pen = StartAlong(settings.Horiz, WidthInPixels(*font, scale, text));
  double reference = ReferenceUnits(*font, settings.Vert);
  auto colour = static_cast<std::uint8_t>(Kernel().draw.color);
  for (char c : text) {
    const StrokeGlyph* glyph = font->Find(c);
    if (glyph == nullptr) continue;
    DrawGlyph(*glyph, frame, pen, reference, scale, colour);
    // The pen stays fractional and only Map rounds, so errors do not add up: two advances of 6.6
    // put the third glyph at 13.2, where whole-pixel steps would reach 14.
    pen += (glyph->right - glyph->left) * scale.x;
  }
}

std::int16_t TextWidth(std::string_view text) {
  const StrokeFont* font = CurrentFont();
  if (font == nullptr) return 0;
  StrokeScale scale = font->Scale(Kernel().draw.text.CharSize);
  return static_cast<std::int16_t>(std::lround(WidthInPixels(*font, scale, text)));
}

std::int16_t TextHeight(std::string_view) {
  const StrokeFont* font = CurrentFont();
  if (font == nullptr) return 0;
  StrokeScale scale = font->Scale(Kernel().draw.text.CharSize);
  // Counts both the top and the bottom row, hence the extra one: 30 units at scale 1 span 31 rows.
  // The height is the font's, whatever the text.
  return static_cast<std::int16_t>(std::lround((font->CellBottom() - font->CellTop()) * scale.y) +
                                   1);
}

}  // namespace vp
