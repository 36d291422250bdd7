#include "desktop/view_geometry.h"

#include <algorithm>

#include "graphics/graph.h"

namespace vp {

namespace {

int CeilDiv(int a, int b) {
  return a / b + (a % b != 0 ? 1 : 0);
}

// The size of the largest 4:3 rectangle in a box of w x h.
PixelSize Largest4By3(int w, int h) {
  // Compare w * 3 with h * 4 in 64 bits so that huge sizes cannot overflow.
  if (static_cast<long long>(w) * 3 >= static_cast<long long>(h) * 4) {
    return {std::min(w, static_cast<int>((static_cast<long long>(h) * 4 + 1) / 3)), h};
  }
  return {w, std::min(h, static_cast<int>((static_cast<long long>(w) * 3 + 2) / 4))};
}

PixelSize OrDefault(PixelSize size, PixelSize fallback) {
  return size.w > 0 && size.h > 0 ? size : fallback;
}

// The smallest factor whose blow-up of `length` pixels covers `covered`, but
// no more than `most` pixels hold.
int Factor(int covered, int length, int most) {
  return std::max(1, std::min(CeilDiv(covered, length), most / length));
}

}  // namespace

ViewLayout FitView(int window_w, int window_h, PixelSize largest_screen,
                   PixelSize largest_picture) {
  ViewLayout layout;
  if (window_w <= 0 || window_h <= 0) {
    return layout;
  }
  const PixelSize picture = OrDefault(largest_picture, kLargestPicture);
  const PixelSize view = Largest4By3(std::min(window_w, picture.w), std::min(window_h, picture.h));
  layout.view = {(window_w - view.w) / 2, (window_h - view.h) / 2, view.w, view.h};
  const PixelSize screen = OrDefault(largest_screen, kLargestKnownScreen);
  const PixelSize screen_view = Largest4By3(screen.w, screen.h);
  layout.scale_x = Factor(std::min(view.w, screen_view.w), ScreenWidth, picture.w);
  layout.scale_y = Factor(std::min(view.h, screen_view.h), ScreenHeight, picture.h);
  return layout;
}

PixelSize ShownSize(PixelSize output, std::optional<PixelSize> real_window) {
  if (!real_window || real_window->w <= 0 || real_window->h <= 0) {
    return output;
  }
  return PixelSize{std::min(output.w, real_window->w), std::min(output.h, real_window->h)};
}

}  // namespace vp
