#include "desktop/view_geometry.h"

#include <algorithm>

#include "graphics/graph.h"

namespace vp {

namespace {

int CeilDiv(int a, int b) {
  return a / b + (a % b != 0 ? 1 : 0);
}

ViewRect Largest4By3(int window_w, int window_h) {
  ViewRect view;
  // Compare w * 3 with h * 4 in 64 bits so that huge sizes cannot overflow.
  if (static_cast<long long>(window_w) * 3 >= static_cast<long long>(window_h) * 4) {
    view.h = window_h;
    view.w = static_cast<int>((static_cast<long long>(window_h) * 4 + 1) / 3);
    view.w = std::min(view.w, window_w);
  } else {
    view.w = window_w;
    view.h = static_cast<int>((static_cast<long long>(window_w) * 3 + 2) / 4);
    view.h = std::min(view.h, window_h);
  }
  view.x = (window_w - view.w) / 2;
  view.y = (window_h - view.h) / 2;
  return view;
}

}  // namespace

ViewLayout FitView(int window_w, int window_h, PixelSize largest_screen) {
  ViewLayout layout;
  if (window_w <= 0 || window_h <= 0) {
    return layout;
  }
  layout.view = Largest4By3(window_w, window_h);
  if (largest_screen.w <= 0 || largest_screen.h <= 0) {
    largest_screen = kLargestKnownScreen;
  }
  const ViewRect screen_view = Largest4By3(largest_screen.w, largest_screen.h);
  const int w = std::min(layout.view.w, screen_view.w);
  const int h = std::min(layout.view.h, screen_view.h);
  layout.scale_x = std::max(1, CeilDiv(w, ScreenWidth));
  layout.scale_y = std::max(1, CeilDiv(h, ScreenHeight));
  return layout;
}

PixelSize ShownSize(PixelSize output, std::optional<PixelSize> real_window) {
  if (!real_window || real_window->w <= 0 || real_window->h <= 0) {
    return output;
  }
  return PixelSize{std::min(output.w, real_window->w), std::min(output.h, real_window->h)};
}

}  // namespace vp
