// The segment under every line and every stroke of text takes its ends as
// 64-bit numbers and clips them to the screen wherever they lie, on a machine
// whose long has 32 bits as much as on one whose long has 64.

#include "graphics/segment.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "graphics/graph.h"
#include "tests/graphics/ink.h"
#include "tests/graphics/kernel_fixture.h"

namespace vp {
namespace {

constexpr long long TwoTo32 = 1LL << 32;
constexpr long long TwoTo40 = 1LL << 40;
constexpr std::uint16_t Solid = 0xFFFF;

using SegmentTest = test::KernelTest;

TEST_F(SegmentTest, RowsPastThirtyTwoBitsStayOffTheScreen) {
  // Cut to 32 bits these would be rows 3 and 3..103 and columns 7 and 7..57.
  DrawSegment(0, TwoTo32 + 3, 639, TwoTo32 + 3, 14, Solid, 1);
  DrawSegment(0, TwoTo32 + 3, 639, TwoTo32 + 103, 14, Solid, 3);
  DrawSegment(TwoTo32 + 7, 0, TwoTo32 + 7, 349, 14, Solid, 1);
  DrawSegment(TwoTo32 + 7, 0, TwoTo32 + 57, 349, 14, Solid, 3);
  DrawSegment(0, -TwoTo32 + 3, 639, -TwoTo32 + 3, 14, Solid, 1);
  DrawSegment(-TwoTo32 + 7, 0, -TwoTo32 + 7, 349, 14, Solid, 1);
  EXPECT_TRUE(test::InkOnScreen().Empty()) << test::Describe(test::InkOnScreen());
}

TEST_F(SegmentTest, EndsFarPastThirtyTwoBitsKeepWhatCrossesTheScreen) {
  DrawSegment(-TwoTo40, 5, TwoTo40, 5, 14, Solid, 1);
  EXPECT_EQ(test::CountPixels(14), ScreenWidth);
  EXPECT_EQ(test::CountPixelsIn(0, 5, ScreenWidth - 1, 5, 14), ScreenWidth);
  DrawSegment(9, TwoTo40, 9, -TwoTo40, 13, Solid, 1);
  EXPECT_EQ(test::CountPixelsIn(9, 0, 9, ScreenHeight - 1, 13), ScreenHeight);
}

}  // namespace
}  // namespace vp
