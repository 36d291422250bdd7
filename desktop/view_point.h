#pragma once

#include <optional>

#include "desktop/view_geometry.h"
#include "frontend/tap_keys.h"

namespace vp {

// The table pixel under a point of the window's drawable, in the same
// pixels as the view; none outside the view. The view shows the whole
// 640 x 350 table stretched to its size.
std::optional<TablePoint> TablePointIn(ViewRect view, int x, int y);

}  // namespace vp
