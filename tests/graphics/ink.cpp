/*
 * Measures the screen by reading it back pixel by pixel, as a bounding box of non-zero ink or a
 * count of one colour, with inclusive region edges.
 */
#include "tests/graphics/ink.h"

#include <algorithm>

#include "graphics/graph.h"

namespace vp::test {

std::string Describe(const InkBox& box) {
  if (box.Empty()) return "no ink";
  return "ink " + std::to_string(box.left) + ".." + std::to_string(box.right) + " x " +
         std::to_string(box.top) + ".." + std::to_string(box.bottom);
}

InkBox InkIn(int left, int top, int right, int bottom) {
  // Starts inside out, so the first inked pixel sets all four edges.
  InkBox box{ScreenWidth, ScreenHeight, -1, -1};
  bool any = false;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      if (GetPixel(x, y) == 0) continue;
      any = true;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  // The default box has right below left, which is what Empty tests for.
  return any ? box : InkBox{};
}

InkBox InkOnScreen() {
  return InkIn(0, 0, ScreenWidth - 1, ScreenHeight - 1);
}

int CountPixelsIn(int left, int top, int right, int bottom, std::uint8_t colour) {
  int count = 0;
  for (int y = top; y <= bottom; ++y) {
    // The comparison adds 1 for a match and 0 otherwise.
    for (int x = left; x <= right; ++x) count += GetPixel(x, y) == colour;
  }
  return count;
}

int CountPixels(std::uint8_t colour) {
  return CountPixelsIn(0, 0, ScreenWidth - 1, ScreenHeight - 1, colour);
}

}  // namespace vp::test
