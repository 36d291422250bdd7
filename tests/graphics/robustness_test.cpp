// Drawing anywhere in the coordinate range must never write outside the
// screen; run under AddressSanitizer this also catches stray writes.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "graphics/graph.h"
#include "tests/graphics/ink.h"
#include "tests/graphics/kernel_fixture.h"

namespace vp {
namespace {

constexpr std::int16_t Min = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t Max = std::numeric_limits<std::int16_t>::max();

// Both ends of the 16-bit range, the last column and row with their neighbours just outside (639
// and 640, 349 and 350), and some values between. The tests combine the 15 values on both axes,
// which gives 225 points.
const std::vector<std::int16_t>& FarCoordinates() {
  static const std::vector<std::int16_t> values{Min, Min + 1, -20000, -641, -1,    0,       1,  320,
                                                349, 350,     639,    640,  20000, Max - 1, Max};
  return values;
}

using RobustnessTest = test::KernelTest;

TEST_F(RobustnessTest, BarsAnywhereFillOnlyTheirVisiblePart) {
  SetFillStyle(SolidFill, 9);
  for (std::int16_t a : FarCoordinates()) {
    for (std::int16_t b : FarCoordinates()) {
      // The first call takes its corners in opposite order on the two axes, so unless a equals b
      // one axis runs backwards; the second runs both axes the same way.
      Bar(a, b, b, a);
      Bar(a, a, b, b);
    }
  }
  EXPECT_GT(test::CountPixels(9), 0);
  SetFillStyle(EmptyFill, 0);
  // The span from Min to Max is 65535, more than a 16-bit signed number holds. The bars above left
  // colour 9 behind, so an empty screen shows that this one reached everywhere.
  Bar(Min, Min, Max, Max);
  EXPECT_TRUE(test::InkOnScreen().Empty()) << "the widest bar covers the whole screen";
}

TEST_F(RobustnessTest, LinesAndRectanglesAnywhereInEveryStyle) {
  for (std::uint16_t thickness : {NormWidth, ThickWidth}) {
    for (std::uint16_t style = SolidLn; style <= UserBitLn; ++style) {
      SetLineStyle(style, 0x9249, thickness);
      for (std::int16_t x1 : FarCoordinates()) {
        for (std::int16_t y1 : FarCoordinates()) {
          // The subtraction is done in int and the cast wraps: for y1 = Min it gives 65535, which
          // becomes -1. Likewise -x1 below turns Min into Min again, so the ends stay in the
          // 16-bit range.
          Line(x1, y1, static_cast<std::int16_t>(Max - y1), x1);
          Line(x1, y1, Min, Max);
          Line(x1, y1, y1, x1);
          Rectangle(x1, y1, static_cast<std::int16_t>(-x1), Max);
        }
      }
    }
  }
  // A line wholly or partly off the screen is no error; clipping leaves the result at grOk.
  EXPECT_EQ(GraphResult(), grOk);
}

TEST_F(RobustnessTest, FarLinesAreClippedToWhatCrossesTheScreen) {
  SetColor(14);
  Line(Min, 175, Max, 175);
  // Counted before the diagonal is drawn, because that takes over the pixel at (175, 175).
  EXPECT_EQ(test::CountPixels(14), ScreenWidth);
  SetColor(13);
  Line(Min, Min, Max, Max);
  // A line of slope one through (Min, Min) must still pass exactly through (i, i) after clipping;
  // a cut that rounded its new end would shift it.
  for (int i = 0; i < ScreenHeight; ++i) ASSERT_EQ(GetPixel(i, i), 13) << i;
  SetColor(12);
  Line(Min, 0, Min, 349);
  Line(700, Min, 700, Max);
  EXPECT_EQ(test::CountPixels(12), 0);
}

// Places along one axis that a text of the given reach cannot touch.
std::vector<std::int16_t> PlacesBeyondReach(int reach, int screen_size) {
  // Justification can put the text on either side of its point, so the reach counts both ways.
  // With a reach of 1000 on a 640 wide screen, -641 is left out because the text might still touch
  // the screen, while 20000 is kept.
  std::vector<std::int16_t> places;
  for (std::int16_t v : FarCoordinates()) {
    if (v < -reach || v >= screen_size + reach) places.push_back(v);
  }
  return places;
}

TEST_F(RobustnessTest, TextFarOffTheScreenDrawsNothing) {
  for (const std::string& text : {std::string(255, 'W'), std::string("Royal Flush!")}) {
    for (std::uint16_t font : {TriplexFont, SmallFont, SansSerifFont}) {
      for (std::uint16_t direction : {HorizDir, VertDir}) {
        SetTextStyle(font, direction, 10);
        // Width plus height is a bound for both directions, since vertical text swaps the two
        // axes.
        int reach = TextWidth(text) + TextHeight(text);
        std::vector<std::int16_t> xs = PlacesBeyondReach(reach, ScreenWidth);
        std::vector<std::int16_t> ys = PlacesBeyondReach(reach, ScreenHeight);
        // Keeps the loops below from passing with nothing to draw. The rows need no check of their
        // own: the screen is lower than it is wide, so a place beyond reach in x is also beyond
        // reach in y.
        ASSERT_GE(xs.size(), 2u);
        for (std::uint16_t horiz : {LeftText, CenterText, RightText}) {
          SetTextJustify(horiz, TopText);
          for (std::int16_t x : xs) {
            for (std::int16_t y : ys) {
              OutTextXY(x, 100, text);
              OutTextXY(100, y, text);
              OutTextXY(x, y, text);
            }
          }
        }
      }
    }
  }
  EXPECT_TRUE(test::InkOnScreen().Empty()) << test::Describe(test::InkOnScreen());
}

TEST_F(RobustnessTest, TextAcrossTheEdgesIsCut) {
  SetTextStyle(TriplexFont, HorizDir, 10);
  SetColor(11);
  for (std::uint16_t horiz : {LeftText, CenterText, RightText}) {
    SetTextJustify(horiz, BottomText);
    // At x = 0 right-justified text runs off to the left, and at x = 639 left-justified text runs
    // off to the right. The bars at y = 0 stand on the top row, so they are cut from above.
    OutTextXY(0, 10, "Sorry, friend, you're busted!");
    OutTextXY(639, 349, "Sorry, friend, you're busted!");
    OutTextXY(320, 0, "|||");
  }
  EXPECT_GT(test::CountPixels(11), 0);
}

TEST_F(RobustnessTest, ImagesStraddlingEveryEdge) {
  // A header of 4 bytes, then 40 rows of four bit planes, each 5 bytes because 39 pixels do not
  // fit in 4. With the bits all set, the pixels have colour 15.
  std::vector<std::uint8_t> block(4 + 40 * 4 * 5, 0xFF);
  // The header holds width and height less one, each as a 16-bit number with the low byte first.
  block[0] = 38;  // 39 wide, 40 high
  block[1] = 0;
  block[2] = 39;
  block[3] = 0;
  for (std::uint16_t mode : {CopyPut, XorPut, OrPut, AndPut, NotPut}) {
    for (std::int16_t x : FarCoordinates()) {
      for (std::int16_t y : FarCoordinates()) {
        PutImage(x, y, block.data(), mode);
        PutImage(static_cast<std::int16_t>(x - 20), static_cast<std::int16_t>(y - 20), block.data(),
                 mode);
      }
    }
  }
  // The modes above leave ink all over the screen, so it is cleared before pixels are counted.
  SetFillStyle(EmptyFill, 0);
  Bar(0, 0, 639, 349);
  PutImage(-20, -20, block.data(), CopyPut);
  PutImage(620, 330, block.data(), CopyPut);
  // The image at (620, 330) shows columns 620..639 and rows 330..349, 20 by 20. The one at (-20,
  // -20) shows columns 0..18 and rows 0..19, 19 by 20, since it is only 39 wide.
  EXPECT_EQ(test::CountPixels(15), 20 * 20 + 19 * 20);
}

}  // namespace
}  // namespace vp
