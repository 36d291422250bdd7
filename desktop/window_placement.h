#pragma once

#include "desktop/view_geometry.h"

namespace vp {

// The window manager's frame around a window, in pixels on each side.
struct FrameBorders {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  bool operator==(const FrameBorders&) const = default;
};

inline constexpr PixelSize kLargestWindow{1280, 960};

// Where the window goes when it leaves full screen: the largest 4:3 size, at
// most kLargestWindow, whose window and frame together fit the desktop's
// usable area (the screen less its panels), with the frame centred in that
// area. The result is the window's own area, frame not included; it is never
// smaller than 4 x 3, however small the screen.
ViewRect PlaceWindow(ViewRect usable, FrameBorders frame);

}  // namespace vp
