#pragma once

// What the kernel remembers between calls: the screen, the palette, the one
// drawing state, and what start-up registered and opened.

#include <array>
#include <cstdint>
#include <string>

#include "graphics/graph.h"

namespace vp {

struct DrawState {
  std::uint16_t color = 15;
  FillSettingsType fill{SolidFill, 15};
  FillPatternType user_fill{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  LineSettingsType line{SolidLn, 0xFFFF, NormWidth};
  TextSettingsType text{TriplexFont, HorizDir, 1, LeftText, TopText};
  std::uint16_t bk_color = 0;
  bool operator==(const DrawState&) const = default;
};

using Screen = std::array<std::uint8_t, ScreenWidth * ScreenHeight>;
using Palette = std::array<std::uint8_t, PaletteSize>;

// The hardware colours the entries show at power-on.
constexpr Palette StandardPalette{0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

constexpr int NumFonts = 4;  // font numbers 1..3; 0 is never registered

struct KernelState {
  Screen screen{};
  Palette palette = StandardPalette;
  DrawState draw;
  GraphicsDriver* registered_driver = nullptr;
  GraphicsDriver* open_driver = nullptr;
  std::array<const StrokeFont*, NumFonts> fonts{};
  std::string driver_failure;  // why the last driver could not open
  std::int16_t result = grOk;
  bool active = false;
};

KernelState& Kernel();

// Records a failure for GraphResult; grOk never overwrites an earlier failure.
void ReportResult(std::int16_t code);

// True when graphics is on; otherwise records grNotStarted.
bool Started();

// Every pixel write of the kernel goes through here: points off the screen
// are dropped. The points come as 64-bit numbers, as the segments compute
// them, so none is cut where long has 32 bits.
inline bool OnScreen(long long x, long long y) {
  return x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight;
}
inline std::uint8_t& PixelAt(int x, int y) {
  return Kernel().screen[y * ScreenWidth + x];
}
inline void PlotClipped(long long x, long long y, std::uint8_t colour) {
  if (OnScreen(x, y)) PixelAt(static_cast<int>(x), static_cast<int>(y)) = colour;
}

}  // namespace vp
