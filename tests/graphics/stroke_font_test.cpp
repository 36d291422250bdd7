/*
 * Tests the parser that turns lines of glyph text into bounds and strokes, and the three built-in
 * fonts. In the text a glyph has a number in five columns, a count of letter pairs in three, then
 * the pairs: the first holds the bounds, the others are points or pen-ups. The font tests run once
 * for each built-in font and check its characters, its cell and its scaling, with y growing
 * downwards.
 */
#include "graphics/stroke_font.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vp {
namespace {

TEST(StrokeGlyphParserTest, ReadsBoundsStrokesAndPenUps) {
  // Bounds -5..5; a stroke (0,-9)->(-5,0), pen up, a dot at (2,3).
  auto glyphs = ParseStrokeGlyphs("   65  5MWRIMR RTU\n");
  ASSERT_TRUE(glyphs);
  ASSERT_EQ(glyphs->size(), 1u);
  const StrokeGlyph& g = (*glyphs)[0];
  EXPECT_EQ(g.left, -5);
  EXPECT_EQ(g.right, 5);
  ASSERT_EQ(g.strokes.size(), 2u);
  EXPECT_EQ(g.strokes[0], (Stroke{{0, -9}, {-5, 0}}));
  EXPECT_EQ(g.strokes[1], (Stroke{{2, 3}}));
}

TEST(StrokeGlyphParserTest, GlyphsMayRunOverSeveralLines) {
  auto one_line = ParseStrokeGlyphs("    1  6JZRFRTLT RNP\n    2  1LX\n");
  // The count decides where a glyph ends, not the line: 6 pairs are still owed when the first line
  // breaks after RT. The second glyph has a count of 1, so it is all bounds and no strokes, and
  // its carriage return is ignored.
  auto wrapped = ParseStrokeGlyphs("    1  6JZRFRT\nLT RNP\n    2  1LX\r\n");
  ASSERT_TRUE(one_line);
  ASSERT_TRUE(wrapped);
  ASSERT_EQ(wrapped->size(), 2u);
  EXPECT_EQ((*wrapped)[0].strokes, (*one_line)[0].strokes);
  EXPECT_EQ((*wrapped)[1].left, -6);
  EXPECT_EQ((*wrapped)[1].right, 6);
  EXPECT_TRUE((*wrapped)[1].strokes.empty());
}

// In order: no text, a header cut short, a count of 3 with two pairs, a count that is no number, a
// count with no room for the bounds, a glyph number that is no number, and a coordinate below the
// printable range.
TEST(StrokeGlyphParserTest, RefusesMalformedText) {
  for (const char* text :
       {"", "   1", "    1  3JZRF", "    1  xJZ", "    1  0", "abcde  1JZ", "    1  2JZR\x01\n"}) {
    EXPECT_FALSE(ParseStrokeGlyphs(text)) << '"' << text << '"';
  }
}

// A font by name: the name keeps the case's name and printout the same from
// run to run, where the address of the function would not be.
struct BuiltInFont {
  const char* name;
  const StrokeFont& (*strokes)();
  const StrokeFont& operator()() const { return strokes(); }
};

void PrintTo(const BuiltInFont& font, std::ostream* os) {
  *os << font.name;
}

class BuiltInFontTest : public ::testing::TestWithParam<BuiltInFont> {};

TEST_P(BuiltInFontTest, HasAGlyphForEveryPrintableCharacter) {
  // The first call gets the parameter, the second calls the font function it holds.
  const StrokeFont& font = GetParam()();
  EXPECT_TRUE(font.Valid());
  for (char c = ' '; c <= '~'; ++c) {
    const StrokeGlyph* glyph = font.Find(c);
    ASSERT_NE(glyph, nullptr) << c;
    // Holds for the space too: it has no strokes, but its bounds still give it a width.
    EXPECT_LT(glyph->left, glyph->right) << c;
    EXPECT_EQ(glyph->strokes.empty(), c == ' ') << c;
  }
  EXPECT_EQ(font.Find('\x7f'), nullptr);
  EXPECT_EQ(font.Find('\x03'), nullptr);
  EXPECT_EQ(font.Find('\n'), nullptr);
  // Negative where char is signed, so the lookup must not use it as an index as it stands.
  EXPECT_EQ(font.Find(static_cast<char>(0xE9)), nullptr);
}

TEST_P(BuiltInFontTest, CellHoldsTheCapitalsAboveTheDescenders) {
  const StrokeFont& font = GetParam()();
  EXPECT_LT(font.CellTop(), font.Baseline());
  EXPECT_LT(font.Baseline(), font.CellBottom());
  for (char c : std::string_view("ABHXZ")) {
    // Starts above any point of a glyph; since y grows downwards, the largest y is the foot of the
    // letter.
    int low = -100;
    for (const Stroke& s : font.Find(c)->strokes) {
      for (StrokePoint p : s) low = std::max<int>(low, p.y);
    }
    EXPECT_EQ(low, font.Baseline()) << c << " stands on the baseline";
  }
}

TEST_P(BuiltInFontTest, GrowsWithTheSize) {
  const StrokeFont& font = GetParam()();
  // Starts at 2 because each size is compared with the one below it, and 1 is the smallest.
  for (std::uint16_t size = 2; size <= 10; ++size) {
    EXPECT_GT(font.Scale(size).y, font.Scale(size - 1).y) << size;
    EXPECT_GT(font.Scale(size).x, font.Scale(size - 1).x) << size;
  }
}

INSTANTIATE_TEST_SUITE_P(Kernel, BuiltInFontTest,
                         ::testing::Values(BuiltInFont{"triplex", &TriplexStrokes},
                                           BuiltInFont{"small", &SmallStrokes},
                                           BuiltInFont{"sans_serif", &SansSerifStrokes}),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain test, because it compares the fonts with one another and need run only once.
TEST(BuiltInFontTest, NumbersAndShapesDiffer) {
  EXPECT_EQ(TriplexStrokes().Number(), 1);
  EXPECT_EQ(SmallStrokes().Number(), 2);
  EXPECT_EQ(SansSerifStrokes().Number(), 3);
  EXPECT_NE(TriplexStrokes().Find('A')->strokes, SansSerifStrokes().Find('A')->strokes);
  EXPECT_NE(TriplexStrokes().Find('A')->strokes, SmallStrokes().Find('A')->strokes);
}

}  // namespace
}  // namespace vp
