/*
 * Maps colour indices to hardware colours and those to RGB, through the palette that the setters
 * change.
 */
#include "graphics/graph.h"
#include "graphics/kernel_state.h"

namespace vp {
namespace {

constexpr std::int16_t HardwareColours = 64;

std::uint8_t Level(std::uint8_t high_bit, std::uint8_t low_bit) {
  static constexpr std::uint8_t Levels[4] = {0x00, 0x55, 0xAA, 0xFF};
  return Levels[2 * high_bit + low_bit];
}

}  // namespace

void SetBkColor(std::uint16_t entry) {
  if (!Started()) return;
  if (entry >= PaletteSize) return ReportResult(grBadParameter);
  KernelState& k = Kernel();
  // Copies the colour, not a link: changing `entry` later leaves the background as it is.
  k.palette[0] = k.palette[entry];
  k.draw.bk_color = entry;
}

std::uint16_t GetBkColor() {
  return Kernel().draw.bk_color;
}

void SetPalette(std::uint16_t entry, std::int16_t colour) {
  if (!Started()) return;
  if (entry >= PaletteSize || colour < 0 || colour >= HardwareColours) {
    return ReportResult(grBadParameter);
  }
  Kernel().palette[entry] = static_cast<std::uint8_t>(colour);
}

std::uint8_t PaletteEntry(std::uint16_t entry) {
  return entry < PaletteSize ? Kernel().palette[entry] : 0;
}

// Each primary pairs its high bit with the low bit three places up. Hardware colour 20 has bits 4
// and 2 set, giving red 0xAA, green 0x55 and blue 0.
Rgb HardwareRgb(std::uint8_t hw) {
  auto bit = [hw](int n) -> std::uint8_t { return (hw >> n) & 1; };
  return {Level(bit(2), bit(5)), Level(bit(1), bit(4)), Level(bit(0), bit(3))};
}

Rgb PixelRgb(int x, int y) {
  return HardwareRgb(PaletteEntry(GetPixel(x, y)));
}

}  // namespace vp
