/*
 * Scales a point's offset in the view to the table's size; in a view 1280 wide, offset 639 gives
 * 639 * 640 / 1280, table x 319.
 */
#include "desktop/view_point.h"

#include "graphics/graph.h"

namespace vp {

std::optional<TablePoint> TablePointIn(ViewRect view, int x, int y) {
  if (view.w <= 0 || view.h <= 0 || x < view.x || y < view.y || x >= view.x + view.w ||
      y >= view.y + view.h) {
    return std::nullopt;
  }
  // Widened so the multiplication cannot overflow int.
  const long long into_x = x - view.x;
  const long long into_y = y - view.y;
  return TablePoint{static_cast<int>(into_x * ScreenWidth / view.w),
                    static_cast<int>(into_y * ScreenHeight / view.h)};
}

}  // namespace vp
