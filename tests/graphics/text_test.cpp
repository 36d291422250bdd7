/*
 * Draws text into the memory screen and measures the ink, the box around the pixels that are not
 * background, instead of comparing with stored pictures. InkOf clears the screen, sets the
 * justification, draws and measures, so results can be compared for the same text at different
 * settings. The JustifyTest cases run for several fonts and sizes, and therefore compare edges and
 * allow a pixel or so for rounding. The other tests cover colour, unknown characters, text size
 * and vertical text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "graphics/graph.h"
#include "tests/graphics/ink.h"
#include "tests/graphics/kernel_fixture.h"

namespace vp {
namespace {

using TextTest = test::KernelTest;

// Wipes the pixels with an empty bar, which changes the fill settings but leaves text style,
// justification and colour for the next drawing.
void ClearScreen() {
  SetFillStyle(EmptyFill, 0);
  Bar(0, 0, 639, 349);
}

// A copy, because ScreenIndices refers to the live screen, which the next drawing changes.
std::vector<std::uint8_t> Snapshot() {
  const auto& s = ScreenIndices();
  return {s.begin(), s.end()};
}

// Leaves its justification and its ink in place afterwards. The font, size and direction are
// whatever the caller set last.
test::InkBox InkOf(std::uint16_t horiz, std::uint16_t vert, int x, int y, std::string_view text) {
  ClearScreen();
  SetTextJustify(horiz, vert);
  OutTextXY(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), text);
  return test::InkOnScreen();
}

struct FontCase {
  std::uint16_t font;
  std::uint16_t size;
};

const char* FontName(std::uint16_t font) {
  switch (font) {
    case TriplexFont:
      return "triplex";
    case SmallFont:
      return "small";
    case SansSerifFont:
      return "sans_serif";
  }
  return "other_font";
}

void PrintTo(const FontCase& c, std::ostream* os) {
  *os << FontName(c.font) << " size " << c.size;
}

class JustifyTest : public test::KernelTest, public ::testing::WithParamInterface<FontCase> {
 protected:
  // The base comes first: it starts graphics, and without that SetTextStyle would be refused.
  void SetUp() override {
    test::KernelTest::SetUp();
    SetTextStyle(GetParam().font, HorizDir, GetParam().size);
  }
};

TEST_P(JustifyTest, BottomPutsTheFootOfTheCapitalsOnY) {
  test::InkBox ink = InkOf(LeftText, BottomText, 100, 150, "HELLO");
  // Exact, with no pixel of tolerance, and the word has no letter that goes below the baseline.
  EXPECT_EQ(ink.bottom, 150) << test::Describe(ink);
  EXPECT_LT(ink.top, 150);
}

TEST_P(JustifyTest, TopPutsTheCellTopOnYSoInkStartsAtOrJustBelow) {
  test::InkBox caps = InkOf(LeftText, TopText, 100, 150, "HELLO");
  int cap_height = caps.bottom - caps.top;
  EXPECT_GE(caps.top, 150) << test::Describe(caps);
  // Capitals may start below the cell top, because brackets and bars are taller. The tall glyphs
  // in the second half must begin on row 150 or 151.
  EXPECT_LE(caps.top, 150 + cap_height / 2) << test::Describe(caps);
  test::InkBox tall = InkOf(LeftText, TopText, 100, 150, "()[]{}|$");
  EXPECT_GE(tall.top, 150) << "the tallest glyphs stay in the cell: " << test::Describe(tall);
  EXPECT_LE(tall.top, 151) << test::Describe(tall);
}

TEST_P(JustifyTest, TopAndBottomDifferOnlyByTheAscent) {
  test::InkBox bottom = InkOf(LeftText, BottomText, 100, 150, "Jacks");
  test::InkBox top = InkOf(LeftText, TopText, 100, 150, "Jacks");
  EXPECT_EQ(top.left, bottom.left);
  EXPECT_EQ(top.right, bottom.right);
  // The baseline falls on another row in each case, so rounding may change the height by one. Left
  // and right do not depend on it and must agree exactly.
  EXPECT_NEAR(top.bottom - top.top, bottom.bottom - bottom.top, 1);
  // Rows grow downwards: hung from row 150 the ink lies lower than when it stands on that row.
  EXPECT_GT(top.top, bottom.top);
}

TEST_P(JustifyTest, RightEndsWhereLeftWouldEndAfterTheTextWidth) {
  std::int16_t width = TextWidth("Full house");
  ASSERT_GT(width, 0);
  SetTextJustify(RightText, BottomText);
  OutTextXY(400, 200, "Full house");
  // Has to be taken before the clearing, as the second drawing goes to the same screen.
  std::vector<std::uint8_t> right = Snapshot();
  ClearScreen();
  SetTextJustify(LeftText, BottomText);
  // Right-justified text at 400 should start where left-justified text starts at 400 - width. A
  // width of 150 would give 250.
  OutTextXY(static_cast<std::int16_t>(400 - width), 200, "Full house");
  test::InkBox ink = test::InkOnScreen();
  EXPECT_LE(ink.right, 400);
  EXPECT_GE(ink.left, 400 - width);
  int differing = 0;
  const auto& now = ScreenIndices();
  for (std::size_t i = 0; i < now.size(); ++i) differing += now[i] != right[i];
  // Counts the pixels that differ between the two drawings; more than two would mean that the text
  // was shifted or shaped differently.
  EXPECT_LE(differing, 2) << "the same text, rounding aside";
}

TEST_P(JustifyTest, CentreBalancesTheTextOnX) {
  std::int16_t width = TextWidth("VIDEO");
  test::InkBox left = InkOf(LeftText, BottomText, 320 - width / 2, 100, "VIDEO");
  test::InkBox centre = InkOf(CenterText, BottomText, 320, 100, "VIDEO");
  EXPECT_NEAR(centre.left, left.left, 1);
  EXPECT_NEAR(centre.right, left.right, 1);
  EXPECT_EQ(centre.top, left.top);
  EXPECT_EQ(centre.bottom, left.bottom);
  // Only roughly equal, since the blank margins of the first and last letter need not match. With
  // a width of 100 the two sides may differ by 25.
  EXPECT_NEAR(320 - centre.left, centre.right - 320, width / 4) << test::Describe(centre);
}

TEST_P(JustifyTest, VerticalCentreLiesBetweenTopAndBottom) {
  test::InkBox top = InkOf(LeftText, TopText, 100, 150, "H");
  test::InkBox centre = InkOf(LeftText, CenterText, 100, 150, "H");
  test::InkBox bottom = InkOf(LeftText, BottomText, 100, 150, "H");
  // The top-justified letter is the lowest on the screen and the bottom-justified one the highest,
  // so the centred one has a row number between them.
  EXPECT_LT(centre.top, top.top);
  EXPECT_GT(centre.top, bottom.top);
}

INSTANTIATE_TEST_SUITE_P(Kernel, JustifyTest,
                         ::testing::Values(FontCase{TriplexFont, 2}, FontCase{TriplexFont, 4},
                                           FontCase{TriplexFont, 7}, FontCase{SmallFont, 4},
                                           FontCase{SansSerifFont, 1}, FontCase{SansSerifFont, 5}),
                         [](const ::testing::TestParamInfo<FontCase>& info) {
                           // Gives names such as triplex_4. They must be unique, so a font may be
                           // listed twice only with different sizes.
                           return FontName(info.param.font) + std::string("_") +
                                  std::to_string(info.param.size);
                         });

TEST_F(TextTest, DrawsOnlyInTheCurrentColour) {
  SetColor(13);
  SetTextStyle(TriplexFont, HorizDir, 4);
  OutTextXY(10, 10, "Sorry, friend, you're busted!");
  int coloured = test::CountPixels(13);
  EXPECT_GT(coloured, 100);
  // Together the two colours fill all 224000 pixels, so no pixel has a third one.
  EXPECT_EQ(coloured + test::CountPixels(0), ScreenWidth * ScreenHeight);
}

TEST_F(TextTest, CharactersOutsideTheFontDrawAndAdvanceNothing) {
  SetTextStyle(SansSerifFont, HorizDir, 2);
  OutTextXY(50, 50, "\x03\x04\x05\x06\x7f\n");
  EXPECT_TRUE(test::InkOnScreen().Empty());
  // Characters without a glyph have no width either, so the letters after them do not move.
  EXPECT_EQ(TextWidth("\x03\x7f"), 0);
  OutTextXY(50, 50, "AB");
  std::vector<std::uint8_t> plain = Snapshot();
  ClearScreen();
  // Split in two literals because B is a hexadecimal digit and would be read as part of the escape
  // before it.
  OutTextXY(50, 50,
            "A\x03\xff"
            "B");
  EXPECT_EQ(Snapshot(), plain);
  ClearScreen();
  OutTextXY(50, 50, "");
  EXPECT_TRUE(test::InkOnScreen().Empty());
}

TEST_F(TextTest, WidthAndHeightGrowWithTextAndSize) {
  SetTextStyle(TriplexFont, HorizDir, 2);
  std::int16_t w2 = TextWidth("POKER");
  std::int16_t h2 = TextHeight("POKER");
  EXPECT_GT(w2, TextWidth("POKE"));
  // Measuring in parts rounds twice and measuring the whole rounds once, hence the one pixel
  // allowed.
  EXPECT_NEAR(TextWidth("PO") + TextWidth("KER"), w2, 1);
  SetTextStyle(TriplexFont, HorizDir, 7);
  EXPECT_GT(TextWidth("POKER"), w2);
  EXPECT_GT(TextHeight("POKER"), h2);
  test::InkBox ink = InkOf(LeftText, TopText, 10, 10, "Jy|");
  // The text hangs from row 10 and both end rows count, so ink down to row 49 would be 40 rows
  // high.
  EXPECT_LE(ink.bottom - 10 + 1, TextHeight("Jy|")) << "the cell holds the descenders";
}

TEST_F(TextTest, VerticalTextReadsUpwards) {
  SetTextStyle(TriplexFont, VertDir, 2);
  SetTextJustify(LeftText, BottomText);
  OutTextXY(300, 300, "VIDEO POKER");
  test::InkBox ink = test::InkOnScreen();
  // Eleven letters in a row are far longer than one is high, so the long side shows that the text
  // was turned.
  EXPECT_GT(ink.bottom - ink.top, 3 * (ink.right - ink.left)) << test::Describe(ink);
  // Starts at row 300 and runs upwards, so nothing but a pixel of rounding may lie below it.
  EXPECT_LE(ink.bottom, 301);
  EXPECT_LE(ink.right, 301) << "glyph tops lie to the left of the baseline";
}

}  // namespace
}  // namespace vp
