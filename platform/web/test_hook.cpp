// Test-only: lets a test in the browser read the kernel's own screen and
// palette, to compare with what the canvas shows. The game never calls these.

#include <emscripten.h>

#include <cstdint>

#include "graphics/graph.h"

extern "C" {

EMSCRIPTEN_KEEPALIVE const std::uint8_t* vp_test_screen_indices() {
  return vp::ScreenIndices().data();
}

// 0xRRGGBB of what a palette entry shows.
EMSCRIPTEN_KEEPALIVE std::uint32_t vp_test_palette_rgb(std::uint16_t entry) {
  const vp::Rgb rgb = vp::HardwareRgb(vp::PaletteEntry(entry));
  return (std::uint32_t{rgb.r} << 16) | (std::uint32_t{rgb.g} << 8) | rgb.b;
}
}
