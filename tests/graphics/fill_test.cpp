/*
 * Paints bars through the kernel and reads the screen back, checking both where the paint lands
 * and which colour index it leaves. Bar takes its colour and pattern from the fill state, so each
 * test sets a style or pattern before it draws. Expected counts are worked out from inclusive
 * corners, and counts over the whole screen rely on the fixture starting a new screen for every
 * test.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "graphics/graph.h"
#include "tests/graphics/ink.h"
#include "tests/graphics/kernel_fixture.h"
#include "tests/support/case_names.h"

namespace vp {
namespace {

using FillTest = test::KernelTest;

struct Corners {
  std::int16_t x1, y1, x2, y2;
};

void PrintTo(const Corners& c, std::ostream* os) {
  *os << "(" << c.x1 << ", " << c.y1 << ")-(" << c.x2 << ", " << c.y2 << ")";
}

std::string CornersName(const ::testing::TestParamInfo<Corners>& info) {
  const Corners& c = info.param;
  return test::SpanName(c.x1, c.y1, c.x2, c.y2);
}

class BarCornersTest : public test::KernelTest, public ::testing::WithParamInterface<Corners> {};

TEST_P(BarCornersTest, FillsExactlyTheInclusiveBoxInTheFillColour) {
  SetColor(4);
  SetFillStyle(SolidFill, 9);
  Corners c = GetParam();
  Bar(c.x1, c.y1, c.x2, c.y2);
  test::InkBox ink = test::InkOnScreen();
  EXPECT_EQ(ink.left, 100);
  EXPECT_EQ(ink.top, 50);
  EXPECT_EQ(ink.right, 180);
  EXPECT_EQ(ink.bottom, 70);
  // Both edges count: 180 - 100 + 1 = 81 columns and 70 - 50 + 1 = 21 rows, 1701 pixels. With the
  // ink box above, a full count rules out holes.
  EXPECT_EQ(test::CountPixels(9), 81 * 21) << "every pixel of the box, no other colour";
  EXPECT_EQ(test::CountPixels(4), 0) << "a bar has no outline";
}

// One box named from each of its four corners, so a single set of expected edges serves every
// case.
INSTANTIATE_TEST_SUITE_P(Kernel, BarCornersTest,
                         ::testing::Values(Corners{100, 50, 180, 70}, Corners{180, 70, 100, 50},
                                           Corners{100, 70, 180, 50}, Corners{180, 50, 100, 70}),
                         CornersName);

TEST_F(FillTest, BarOfOnePixel) {
  SetFillStyle(SolidFill, 3);
  Bar(7, 9, 7, 9);
  EXPECT_EQ(test::CountPixels(3), 1);
  EXPECT_EQ(GetPixel(7, 9), 3);
}

TEST_F(FillTest, EmptyFillPaintsTheBackground) {
  SetFillStyle(SolidFill, 14);
  Bar(0, 0, 639, 349);
  SetFillStyle(EmptyFill, 14);
  Bar(10, 10, 19, 19);
  // Colour 14 is passed with the style yet must not be used: the 10 by 10 block turns to index 0,
  // and the second count shows nothing else was cleared.
  EXPECT_EQ(test::CountPixelsIn(10, 10, 19, 19, 0), 100);
  EXPECT_EQ(test::CountPixels(0), 100);
}

TEST_F(FillTest, UserFillRepeatsTheEightBytePatternOnTheScreenGrid) {
  FillPatternType pattern{0x80, 0x41, 0x22, 0x14, 0x08, 0xF0, 0x0F, 0xAA};
  SetFillStyle(SolidFill, 15);
  Bar(0, 0, 639, 349);
  SetFillPattern(pattern, 2);
  Bar(3, 5, 60, 40);
  for (int y = 5; y <= 40; ++y) {
    for (int x = 3; x <= 60; ++x) {
      // The phase comes from screen coordinates, not from the bar's corner. At (3, 5) byte 5 is
      // 0xF0, shifted right by 4 it ends in a 1 bit, so the pixel has colour 2.
      bool set = (pattern[y % 8] >> (7 - x % 8)) & 1;
      ASSERT_EQ(GetPixel(x, y), set ? 2 : 0) << x << "," << y;
    }
  }
  EXPECT_EQ(GetPixel(2, 5), 15);
  EXPECT_EQ(GetPixel(61, 40), 15);
}

TEST_F(FillTest, EveryHatchingIsItsOwnMixOfColourAndBackground) {
  std::set<std::vector<std::uint8_t>> looks;
  for (std::uint16_t style = 2; style <= 11; ++style) {
    SetFillStyle(style, 5);
    Bar(0, 0, 15, 15);
    int coloured = test::CountPixelsIn(0, 0, 15, 15, 5);
    EXPECT_GT(coloured, 0) << "hatching " << style;
    EXPECT_LT(coloured, 256) << "hatching " << style;
    EXPECT_EQ(coloured + test::CountPixelsIn(0, 0, 15, 15, 0), 256) << "hatching " << style;
    std::vector<std::uint8_t> look;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) look.push_back(GetPixel(x, y));
    }
    looks.insert(look);
  }
  // The set drops equal 8 by 8 samples, so ten entries mean that styles 2 to 11 all differ.
  EXPECT_EQ(looks.size(), 10u);
}

TEST_F(FillTest, BarDrawsNothingBeforeGraphicsStarts) {
  CloseGraph();
  SetFillStyle(SolidFill, 15);
  EXPECT_EQ(GraphResult(), grNotStarted);
  Bar(0, 0, 10, 10);
  EXPECT_EQ(GraphResult(), grNotStarted);
  EXPECT_EQ(test::CountPixels(15), 0);
}

}  // namespace
}  // namespace vp
