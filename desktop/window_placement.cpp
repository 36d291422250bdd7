/*
 * Sizes a 4:3 window by one whole factor, then centres window and frame together.
 */
#include "desktop/window_placement.h"

#include <algorithm>

namespace vp {

ViewRect PlaceWindow(ViewRect usable, FrameBorders frame) {
  // Room can be negative on a tiny screen; the floor of 1 on k covers that.
  const int room_w = usable.w - frame.left - frame.right;
  const int room_h = usable.h - frame.top - frame.bottom;
  // Sides of 4k x 3k keep the table's 4:3 exactly.
  const int k = std::max(1, std::min({room_w / 4, room_h / 3, kLargestWindow.w / 4}));
  ViewRect window;
  window.w = 4 * k;
  window.h = 3 * k;
  const int outer_w = window.w + frame.left + frame.right;
  const int outer_h = window.h + frame.top + frame.bottom;
  // Centres the outer box, then steps past the border: 1920 usable, borders of 5 and a 1280 window
  // give 315 + 5.
  window.x = usable.x + (usable.w - outer_w) / 2 + frame.left;
  window.y = usable.y + (usable.h - outer_h) / 2 + frame.top;
  return window;
}

}  // namespace vp
