/*
 * Setters and getters for the drawing state kept in Kernel().draw. A setter does nothing until
 * Started() holds, makes its checks before it writes, and on a bad value reports a result and
 * leaves the state as it was. The getters read the state without asking Started().
 */
#include "graphics/graph.h"
#include "graphics/kernel_state.h"
#include "graphics/stroke_font.h"

namespace vp {
namespace {

constexpr std::uint16_t LastFillPattern = UserFill;
constexpr std::uint16_t LastLineStyle = UserBitLn;
constexpr std::uint16_t LargestCharSize = 10;

bool ValidColour(std::uint16_t colour) {
  return colour < PaletteSize;
}

// The range test comes first because it guards the index into fonts.
bool FontRegistered(std::uint16_t font) {
  return font < NumFonts && Kernel().fonts[font] != nullptr;
}

}  // namespace

void SetColor(std::uint16_t colour) {
  if (!Started()) return;
  if (!ValidColour(colour)) return ReportResult(grBadParameter);
  Kernel().draw.color = colour;
}

std::uint16_t GetColor() {
  return Kernel().draw.color;
}

void SetFillStyle(std::uint16_t pattern, std::uint16_t colour) {
  if (!Started()) return;
  if (pattern > LastFillPattern || !ValidColour(colour)) return ReportResult(grBadParameter);
  Kernel().draw.fill = {pattern, colour};
}

FillSettingsType GetFillSettings() {
  return Kernel().draw.fill;
}

void SetFillPattern(const FillPatternType& pattern, std::uint16_t colour) {
  if (!Started()) return;
  if (!ValidColour(colour)) return ReportResult(grBadParameter);
  // Storing the pattern also selects UserFill, so it is in force at once; SetFillStyle with
  // UserFill can come back to it later.
  Kernel().draw.user_fill = pattern;
  Kernel().draw.fill = {UserFill, colour};
}

FillPatternType GetFillPattern() {
  return Kernel().draw.user_fill;
}

void SetLineStyle(std::uint16_t style, std::uint16_t pattern, std::uint16_t thickness) {
  if (!Started()) return;
  if (style > LastLineStyle || (thickness != NormWidth && thickness != ThickWidth)) {
    return ReportResult(grBadParameter);
  }
  Kernel().draw.line = {style, pattern, thickness};
}

LineSettingsType GetLineSettings() {
  return Kernel().draw.line;
}

void SetTextStyle(std::uint16_t font, std::uint16_t direction, std::uint16_t size) {
  if (!Started()) return;
  if (direction > VertDir || size < 1 || size > LargestCharSize) {
    return ReportResult(grBadParameter);
  }
  // Range errors are reported first, so a call with both a bad size and an unregistered font gives
  // grBadParameter, not grBadFont.
  if (!FontRegistered(font)) return ReportResult(grBadFont);
  TextSettingsType& text = Kernel().draw.text;
  // Field by field, so that the justification in Horiz and Vert survives a change of font.
  text.Font = font;
  text.Direction = direction;
  text.CharSize = size;
}

void SetTextJustify(std::uint16_t horiz, std::uint16_t vert) {
  if (!Started()) return;
  if (horiz > RightText || vert > TopText) return ReportResult(grBadParameter);
  Kernel().draw.text.Horiz = horiz;
  Kernel().draw.text.Vert = vert;
}

TextSettingsType GetTextSettings() {
  return Kernel().draw.text;
}

}  // namespace vp
