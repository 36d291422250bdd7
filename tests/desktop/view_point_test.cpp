// Where a click in the window lands on the table.

#include "desktop/view_point.h"

#include <gtest/gtest.h>

namespace vp::test {
namespace {

TEST(TablePointIn, MapsTheViewOntoTheWholeTable) {
  // A 1280 x 1024 window: the 4:3 view is 1280 x 960, 32 rows down.
  const ViewRect view{0, 32, 1280, 960};
  struct Case {
    int x, y, table_x, table_y;
  } cases[] = {
      {0, 32, 0, 0},
      {1279, 991, 639, 349},
      {160, 32 + 330, 80, 120},  // 330 / 960 * 350 = 120.3
      {640, 512, 320, 175},
  };
  for (const auto& c : cases) {
    const auto point = TablePointIn(view, c.x, c.y);
    ASSERT_TRUE(point) << c.x << "," << c.y;
    EXPECT_EQ(point->x, c.table_x) << c.x << "," << c.y;
    EXPECT_EQ(point->y, c.table_y) << c.x << "," << c.y;
  }
}

TEST(TablePointIn, NothingOnTheLetterboxOrAnEmptyView) {
  const ViewRect view{100, 0, 800, 600};
  EXPECT_FALSE(TablePointIn(view, 99, 300));
  EXPECT_FALSE(TablePointIn(view, 900, 300));
  EXPECT_FALSE(TablePointIn(view, 500, 600));
  EXPECT_FALSE(TablePointIn(view, 500, -1));
  EXPECT_FALSE(TablePointIn(ViewRect{}, 0, 0));
}

}  // namespace
}  // namespace vp::test
