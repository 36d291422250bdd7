#pragma once

#include <cstdint>
#include <string>

namespace vp::test {

// The smallest box holding every pixel of a region that is not the
// background index 0.
struct InkBox {
  int left = 0, top = 0, right = -1, bottom = -1;
  bool Empty() const { return right < left; }
  bool Inside(int l, int t, int r, int b) const {
    return Empty() || (left >= l && top >= t && right <= r && bottom <= b);
  }
};
std::string Describe(const InkBox& box);

InkBox InkIn(int left, int top, int right, int bottom);
InkBox InkOnScreen();
int CountPixels(std::uint8_t colour);  // on the whole screen
int CountPixelsIn(int left, int top, int right, int bottom, std::uint8_t colour);

}  // namespace vp::test
