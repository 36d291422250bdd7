#include "desktop/window_placement.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "tests/support/case_names.h"

namespace vp {

void PrintTo(const ViewRect& r, std::ostream* out) {
  *out << r.w << " x " << r.h << " at (" << r.x << ", " << r.y << ")";
}

namespace {

// The frame openbox draws with its default theme: a title bar above, a
// handle below.
constexpr FrameBorders kOpenbox{20, 1, 5, 1};
constexpr FrameBorders kNoFrame{};

struct PlaceCase {
  const char* name;
  ViewRect usable;
  FrameBorders frame;
  ViewRect expected;
};

std::ostream& operator<<(std::ostream& out, const PlaceCase& c) {
  return out << c.name;
}

class PlaceWindowTable : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceWindowTable, FitsWindowAndFrameInTheUsableArea) {
  const PlaceCase& c = GetParam();
  EXPECT_EQ(PlaceWindow(c.usable, c.frame), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, PlaceWindowTable,
    ::testing::Values(
        // The laptop screen where the 1280 x 960 window hung over both edges.
        PlaceCase{"1366x768 with a frame", {0, 0, 1366, 768}, kOpenbox, {189, 21, 988, 741}},
        PlaceCase{"1366x768 with a top panel", {0, 27, 1366, 741}, kNoFrame, {189, 27, 988, 741}},
        // Room enough: the largest window, no larger.
        PlaceCase{"1920x1080 with a frame", {0, 0, 1920, 1080}, kOpenbox, {320, 67, 1280, 960}},
        PlaceCase{
            "second display to the right", {1920, 0, 1280, 1024}, kNoFrame, {1920, 32, 1280, 960}},
        PlaceCase{"640x480 with a frame", {0, 0, 640, 480}, kOpenbox, {18, 21, 604, 453}},
        PlaceCase{"320x200", {0, 0, 320, 200}, kNoFrame, {28, 1, 264, 198}},
        // No room at all: still a window to be seen and made larger.
        PlaceCase{"2x2", {0, 0, 2, 2}, kNoFrame, {-1, 0, 4, 3}}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) {
      return test::CaseName(info.param.name);
    });

TEST(PlaceWindow, IsTheLargestCentredFourByThreeWindowWhoseFrameFits) {
  const FrameBorders frames[] = {kNoFrame, kOpenbox, {30, 4, 4, 4}, {0, 0, 48, 0}};
  for (const FrameBorders& frame : frames) {
    for (int w = 40; w <= 2600; w += 53) {
      for (int h = 40; h <= 1700; h += 47) {
        const ViewRect usable{100, 50, w, h};
        const bool room = w - frame.left - frame.right >= 4 && h - frame.top - frame.bottom >= 3;
        if (!room) continue;  // the smallest window then, as in the table above
        const ViewRect window = PlaceWindow(usable, frame);
        SCOPED_TRACE(::testing::Message()
                     << "usable " << w << " x " << h << ", frame " << frame.top << " " << frame.left
                     << " " << frame.bottom << " " << frame.right);
        const int left = window.x - frame.left;
        const int top = window.y - frame.top;
        const int right = window.x + window.w + frame.right;
        const int bottom = window.y + window.h + frame.bottom;
        ASSERT_EQ(window.w * 3, window.h * 4);
        ASSERT_LE(window.w, 1280);
        ASSERT_GE(left, usable.x);
        ASSERT_GE(top, usable.y);
        ASSERT_LE(right, usable.x + usable.w);
        ASSERT_LE(bottom, usable.y + usable.h);
        ASSERT_LE(std::abs((left - usable.x) - (usable.x + usable.w - right)), 1);
        ASSERT_LE(std::abs((top - usable.y) - (usable.y + usable.h - bottom)), 1);
        // One step larger would not fit, or would pass the largest window.
        const bool wider_fits = right + 4 <= usable.x + usable.w;
        const bool taller_fits = bottom + 3 <= usable.y + usable.h;
        ASSERT_FALSE(wider_fits && taller_fits && window.w < 1280);
      }
    }
  }
}

}  // namespace
}  // namespace vp
