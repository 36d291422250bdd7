/*
 * Draws lines and rectangles and checks them pixel by pixel against counts and positions derived
 * from their end points. Colour, line style and thickness are kernel state, so tests set what they
 * need before drawing. For the built-in dash styles the pattern is read back from the screen with
 * PatternDrawnAt and then used to predict the rest of the line, so the tests do not hold those
 * patterns themselves.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "graphics/graph.h"
#include "tests/graphics/ink.h"
#include "tests/graphics/kernel_fixture.h"
#include "tests/support/case_names.h"

namespace vp {
namespace {

using LineTest = test::KernelTest;

// Returns a copy, so the kept picture does not change when the test draws again.
std::vector<std::uint8_t> Snapshot() {
  const auto& s = ScreenIndices();
  return {s.begin(), s.end()};
}

struct Segment {
  std::int16_t x1, y1, x2, y2;
};

void PrintTo(const Segment& s, std::ostream* os) {
  *os << "(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ")";
}

std::string SegmentName(const ::testing::TestParamInfo<Segment>& info) {
  const Segment& s = info.param;
  return test::SpanName(s.x1, s.y1, s.x2, s.y2);
}

class LineEndsTest : public test::KernelTest, public ::testing::WithParamInterface<Segment> {};

TEST_P(LineEndsTest, IncludesBothEndsAndOnePixelPerStepOfTheLongerAxis) {
  Segment s = GetParam();
  SetColor(12);
  Line(s.x1, s.y1, s.x2, s.y2);
  EXPECT_EQ(GetPixel(s.x1, s.y1), 12);
  EXPECT_EQ(GetPixel(s.x2, s.y2), 12);
  // From (5, 100) to (600, 131) the longer axis takes 595 steps, hence 596 pixels. A line from a
  // point to itself takes 0 steps and must still draw one pixel.
  int steps = std::max(std::abs(s.x2 - s.x1), std::abs(s.y2 - s.y1));
  EXPECT_EQ(test::CountPixels(12), steps + 1);
  test::InkBox ink = test::InkOnScreen();
  EXPECT_EQ(ink.left, std::min(s.x1, s.x2));
  EXPECT_EQ(ink.right, std::max(s.x1, s.x2));
  EXPECT_EQ(ink.top, std::min(s.y1, s.y2));
  EXPECT_EQ(ink.bottom, std::max(s.y1, s.y2));
}

TEST_P(LineEndsTest, EitherOrderOfTheEndsDrawsTheSamePixels) {
  Segment s = GetParam();
  SetColor(7);
  Line(s.x1, s.y1, s.x2, s.y2);
  std::vector<std::uint8_t> forward = Snapshot();
  // Wipes the first line, so the second has to produce every pixel by itself; otherwise leftovers
  // would hide a difference. The drawing colour stays at 7.
  SetFillStyle(EmptyFill, 0);
  Bar(0, 0, 639, 349);
  Line(s.x2, s.y2, s.x1, s.y1);
  EXPECT_EQ(Snapshot(), forward);
}

// Covers flat, upright, diagonal, shallow and steep lines, some of them running leftwards or
// upwards, and a single point.
INSTANTIATE_TEST_SUITE_P(Kernel, LineEndsTest,
                         ::testing::Values(Segment{10, 10, 200, 10}, Segment{30, 300, 30, 20},
                                           Segment{0, 0, 349, 349}, Segment{5, 100, 600, 131},
                                           Segment{100, 5, 131, 340}, Segment{400, 50, 20, 61},
                                           Segment{50, 50, 50, 50}, Segment{0, 349, 639, 0}),
                         SegmentName);

TEST_F(LineTest, DiagonalStepsOneByOne) {
  SetColor(15);
  Line(20, 30, 60, 70);
  for (int i = 0; i <= 40; ++i) EXPECT_EQ(GetPixel(20 + i, 30 + i), 15) << i;
  // The loop proves the diagonal is there; the count proves there are no extra pixels beside it.
  EXPECT_EQ(test::CountPixels(15), 41);
}

// The pattern is compared with the drawing only for UserBitLn; the other cases pass 0.
struct StyleCase {
  std::uint16_t style;
  std::uint16_t user_pattern;
};

void PrintTo(const StyleCase& c, std::ostream* os) {
  *os << "style " << c.style << ", pattern " << std::hex << std::uppercase << c.user_pattern
      << std::dec << std::nouppercase;
}

// "dashed", or "user_A5C3" for a pattern of one's own.
std::string StyleName(const ::testing::TestParamInfo<StyleCase>& info) {
  const char* const names[] = {"solid", "dotted", "center", "dashed"};
  // The built-in styles index the array by value, so UserBitLn must take the other branch.
  if (info.param.style != UserBitLn) return names[info.param.style];
  char pattern[8];
  std::snprintf(pattern, sizeof pattern, "%04X", static_cast<unsigned>(info.param.user_pattern));
  return std::string("user_") + pattern;
}

class LineStyleTest : public test::KernelTest, public ::testing::WithParamInterface<StyleCase> {};

// Reads the 16-pixel pattern back from the start of a long horizontal line.
std::uint16_t PatternDrawnAt(int x0, int y) {
  // The first pixel ends up in the highest bit after sixteen shifts. A line that starts on, off,
  // on, off gives a value whose top digit is 0xA. The result is the true pattern only if x0 is
  // where the line starts.
  std::uint16_t bits = 0;
  for (int i = 0; i < 16; ++i)
    bits = static_cast<std::uint16_t>(bits << 1 | (GetPixel(x0 + i, y) != 0));
  return bits;
}

TEST_P(LineStyleTest, RepeatsItsSixteenPixelPatternAlongTheLine) {
  StyleCase c = GetParam();
  SetLineStyle(c.style, c.user_pattern, NormWidth);
  SetColor(10);
  Line(100, 40, 300, 40);
  std::uint16_t pattern = PatternDrawnAt(100, 40);
  if (c.style == UserBitLn) {
    EXPECT_EQ(pattern, c.user_pattern);
  }
  if (c.style == SolidLn) {
    EXPECT_EQ(pattern, 0xFFFF);
  } else {
    EXPECT_NE(pattern, 0xFFFF);
  }
  EXPECT_NE(pattern, 0) << "a style that draws nothing";
  for (int x = 100; x <= 300; ++x) {
    // Step 17, at x = 117, falls on place 1 of the repeat and so on bit 14.
    bool on = (pattern >> (15 - (x - 100) % 16)) & 1;
    ASSERT_EQ(GetPixel(x, 40), on ? 10 : 0) << x;
  }
  EXPECT_EQ(test::InkIn(0, 0, 639, 39).Empty(), true);
  EXPECT_EQ(test::InkIn(0, 41, 639, 349).Empty(), true);
}

TEST_P(LineStyleTest, KeepsItsPatternWhereTheLineIsClipped) {
  StyleCase c = GetParam();
  SetLineStyle(c.style, c.user_pattern, NormWidth);
  SetColor(10);
  Line(100, 40, 300, 40);
  std::uint16_t pattern = PatternDrawnAt(100, 40);
  // Starts 37 pixels left of the screen, so its first part is clipped.
  Line(-37, 60, 300, 60);
  for (int x = 0; x <= 300; ++x) {
    // The pattern counts from the line's real start, not from the first visible pixel: x = 0 is
    // step 37, which is place 5 and bit 10.
    bool on = (pattern >> (15 - (x + 37) % 16)) & 1;
    ASSERT_EQ(GetPixel(x, 60), on ? 10 : 0) << x;
  }
}

INSTANTIATE_TEST_SUITE_P(Kernel, LineStyleTest,
                         ::testing::Values(StyleCase{SolidLn, 0}, StyleCase{DottedLn, 0},
                                           StyleCase{CenterLn, 0}, StyleCase{DashedLn, 0},
                                           StyleCase{UserBitLn, 0xA5C3},
                                           StyleCase{UserBitLn, 0x8001}),
                         StyleName);

TEST_F(LineTest, BuiltInStylesDifferFromEachOther) {
  std::vector<std::uint16_t> seen;
  for (std::uint16_t style : {DottedLn, CenterLn, DashedLn}) {
    SetLineStyle(style, 0, NormWidth);
    // The style's value serves as the row, so each line lies on its own row and cannot disturb
    // another's pattern.
    Line(0, style, 100, style);
    std::uint16_t p = PatternDrawnAt(0, style);
    for (std::uint16_t other : seen) EXPECT_NE(p, other);
    seen.push_back(p);
  }
}

TEST_F(LineTest, ThickLinesAreThreePixelsAcross) {
  SetLineStyle(SolidLn, 0, ThickWidth);
  SetColor(1);
  Line(50, 100, 250, 100);
  // The line is 201 pixels long on each of rows 99, 100 and 101. The thickness adds nothing beyond
  // the ends.
  EXPECT_EQ(test::CountPixels(1), 201 * 3);
  test::InkBox ink = test::InkOnScreen();
  EXPECT_EQ(ink.top, 99);
  EXPECT_EQ(ink.bottom, 101);
  SetColor(2);
  Line(400, 20, 400, 300);
  EXPECT_EQ(test::CountPixels(2), 281 * 3);
  // The horizontal line stops at x 250, so ink in column 398 could only come from the upright line
  // being too wide.
  EXPECT_EQ(test::InkIn(398, 0, 398, 349).Empty(), true);
  EXPECT_EQ(GetPixel(399, 20), 2);
  EXPECT_EQ(GetPixel(401, 300), 2);
}

TEST_F(LineTest, ThickLineOnTheScreenEdgeKeepsItsVisibleRows) {
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(0, 0, 639, 0);
  // Centred on row 0, the line loses the row above the screen and keeps rows 0 and 1. No colour is
  // set, so the test relies on a new screen drawing in 15.
  EXPECT_EQ(test::CountPixels(15), 640 * 2);
}

class RectangleCornersTest : public test::KernelTest,
                             public ::testing::WithParamInterface<Segment> {};

TEST_P(RectangleCornersTest, OutlinesTheInclusiveBoxInTheCurrentColour) {
  Segment c = GetParam();
  // A fill style is set so that a rectangle wrongly using it would leave ink in the interior
  // checked at the end.
  SetFillStyle(SolidFill, 9);
  SetColor(6);
  Rectangle(c.x1, c.y1, c.x2, c.y2);
  for (int x = 320; x <= 633; ++x) {
    ASSERT_EQ(GetPixel(x, 265), 6) << x;
    ASSERT_EQ(GetPixel(x, 346), 6) << x;
  }
  for (int y = 265; y <= 346; ++y) {
    ASSERT_EQ(GetPixel(320, y), 6) << y;
    ASSERT_EQ(GetPixel(633, y), 6) << y;
  }
  // Top and bottom are 314 pixels each, corners included. The sides add only rows 266 to 345, 80
  // each, so no corner is counted twice: 788 in all.
  EXPECT_EQ(test::CountPixels(6), 2 * 314 + 2 * 80);
  EXPECT_EQ(test::InkIn(321, 266, 632, 345).Empty(), true) << "a rectangle is not filled";
}

INSTANTIATE_TEST_SUITE_P(Kernel, RectangleCornersTest,
                         ::testing::Values(Segment{320, 265, 633, 346}, Segment{633, 346, 320, 265},
                                           Segment{320, 346, 633, 265}),
                         SegmentName);

TEST_F(LineTest, RectangleUsesTheLineStyle) {
  SetLineStyle(DashedLn, 0, ThickWidth);
  SetColor(3);
  Rectangle(100, 100, 200, 150);
  EXPECT_EQ(GetPixel(150, 99), 3) << "thick outline reaches outwards";
  EXPECT_EQ(GetPixel(150, 101), 3) << "and inwards";
  int top_row = test::CountPixelsIn(100, 100, 200, 100, 3);
  EXPECT_GT(top_row, 0);
  // A solid edge from x 100 to 200 would fill all 101 pixels of this row.
  EXPECT_LT(top_row, 101) << "dashed, not solid";
}

TEST_F(LineTest, WholeScreenFrame) {
  Rectangle(0, 0, 639, 349);
  // The sides leave out the two corner rows, 350 - 2 = 348, which the 640-pixel edges already
  // cover.
  EXPECT_EQ(test::CountPixels(15), 2 * 640 + 2 * 348);
  EXPECT_EQ(GetPixel(639, 349), 15);
}

}  // namespace
}  // namespace vp
