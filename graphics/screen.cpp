/*
 * Read access to the screen's palette indices; a pixel off the screen reads as 0.
 */
#include "graphics/graph.h"
#include "graphics/kernel_state.h"

namespace vp {

std::uint8_t GetPixel(int x, int y) {
  return OnScreen(x, y) ? PixelAt(x, y) : 0;
}

const std::array<std::uint8_t, ScreenWidth * ScreenHeight>& ScreenIndices() {
  return Kernel().screen;
}

}  // namespace vp
