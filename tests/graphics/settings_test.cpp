/*
 * Sets the colour, fill, line and text settings of the kernel and reads them back through the
 * matching getters. Valid values must come back as given and leave GraphResult at grOk. Invalid
 * ones, listed in a table of small functions, must report a fault and leave the earlier settings
 * as they were. The settings are state shared by the whole kernel, and GraphResult clears itself
 * when read, so the order of the reads matters.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "graphics/graph.h"
#include "tests/graphics/kernel_fixture.h"

namespace vp {
namespace {

using SettingsTest = test::KernelTest;

TEST_F(SettingsTest, ColourReadsBackEveryValue) {
  for (std::uint16_t c = 0; c < 16; ++c) {
    SetColor(c);
    EXPECT_EQ(GetColor(), c);
  }
  EXPECT_EQ(GraphResult(), grOk);
}

TEST_F(SettingsTest, FillStyleReadsBackEveryPatternAndColour) {
  for (std::uint16_t p = EmptyFill; p <= UserFill; ++p) {
    for (std::uint16_t c = 0; c < 16; ++c) {
      SetFillStyle(p, c);
      EXPECT_EQ(GetFillSettings(), (FillSettingsType{p, c}));
    }
  }
  EXPECT_EQ(GraphResult(), grOk);
}

TEST_F(SettingsTest, FillPatternReadsBackAndSelectsUserFill) {
  FillPatternType pattern{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
  // Setting a pattern does two things at once: it stores the eight bytes and makes UserFill the
  // current style. The stored bytes outlast a later change of style, as the last check shows.
  SetFillPattern(pattern, 9);
  EXPECT_EQ(GetFillPattern(), pattern);
  EXPECT_EQ(GetFillSettings(), (FillSettingsType{UserFill, 9}));
  SetFillStyle(SolidFill, 3);
  EXPECT_EQ(GetFillPattern(), pattern) << "another fill style keeps the user pattern";
}

TEST_F(SettingsTest, LineSettingsReadBackPatternAsGiven) {
  for (std::uint16_t style = SolidLn; style <= UserBitLn; ++style) {
    for (std::uint16_t thickness : {NormWidth, ThickWidth}) {
      // The pattern is kept for the built-in styles too, not just for UserBitLn, so a caller can
      // save and restore the line settings without looking at the style.
      SetLineStyle(style, 0x1234, thickness);
      EXPECT_EQ(GetLineSettings(), (LineSettingsType{style, 0x1234, thickness}));
    }
  }
  EXPECT_EQ(GraphResult(), grOk);
}

TEST_F(SettingsTest, TextSettingsReadBack) {
  for (std::uint16_t font : {TriplexFont, SmallFont, SansSerifFont}) {
    for (std::uint16_t size : {1, 2, 4, 7, 10}) {
      SetTextStyle(font, HorizDir, size);
      SetTextJustify(RightText, BottomText);
      EXPECT_EQ(GetTextSettings(), (TextSettingsType{font, HorizDir, size, RightText, BottomText}));
    }
  }
  // The loop above keeps to HorizDir and one justification; this covers the vertical direction and
  // both centres.
  SetTextStyle(SmallFont, VertDir, 3);
  SetTextJustify(CenterText, CenterText);
  EXPECT_EQ(GetTextSettings(), (TextSettingsType{SmallFont, VertDir, 3, CenterText, CenterText}));
  EXPECT_EQ(GraphResult(), grOk);
}

// This is the way a drawing routine can borrow the kernel: save with the getters, draw with its
// own settings, then put the saved ones back.
TEST_F(SettingsTest, SettingBackWhatWasReadRestoresTheWholeState) {
  SetColor(4);
  SetFillPattern({1, 2, 3, 4, 5, 6, 7, 8}, 11);
  SetTextStyle(SansSerifFont, HorizDir, 1);
  SetTextJustify(CenterText, TopText);
  SetLineStyle(UserBitLn, 0xF0F0, ThickWidth);
  auto colour = GetColor();
  auto fill = GetFillSettings();
  auto pattern = GetFillPattern();
  auto text = GetTextSettings();
  auto line = GetLineSettings();

  // Values that differ from the saved ones, so that a restoring call without effect would be
  // noticed. The user pattern and the text direction stay the same.
  SetColor(15);
  SetFillStyle(SolidFill, 2);
  SetTextStyle(TriplexFont, HorizDir, 7);
  SetTextJustify(LeftText, BottomText);
  SetLineStyle(DottedLn, 0, NormWidth);

  SetTextJustify(text.Horiz, text.Vert);
  SetTextStyle(text.Font, text.Direction, text.CharSize);
  SetFillStyle(fill.Pattern, fill.Color);
  // Comes after SetFillStyle and selects UserFill again, which fits here because the saved style
  // was UserFill. After a save of another style, this call would replace it.
  SetFillPattern(pattern, fill.Color);
  SetColor(colour);
  SetLineStyle(line.LineStyle, line.Pattern, line.Thickness);
  EXPECT_EQ(GetColor(), 4);
  EXPECT_EQ(GetFillSettings(), (FillSettingsType{UserFill, 11}));
  EXPECT_EQ(GetFillPattern(), (FillPatternType{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(GetTextSettings(), (TextSettingsType{SansSerifFont, HorizDir, 1, CenterText, TopText}));
  EXPECT_EQ(GetLineSettings(), (LineSettingsType{UserBitLn, 0xF0F0, ThickWidth}));
}

// One faulty call with the result it must give. The call is a plain function pointer, which the
// lambdas in the table convert to because they capture nothing.
struct BadSetting {
  const char* name;
  void (*apply)();
  std::int16_t expected;
};

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const BadSetting& setting, std::ostream* os) {
  *os << setting.name;
}

// WithParamInterface only adds the parameter, so it can be joined to a fixture that is already a
// test; TestWithParam would bring in a second test base.
class InvalidSettingTest : public test::KernelTest,
                           public ::testing::WithParamInterface<BadSetting> {};

TEST_P(InvalidSettingTest, ReportsTheFaultAndKeepsEverySetting) {
  // Mostly values other than the defaults, so a faulty call that reset a setting would be caught
  // as well as one that stored its bad value.
  SetColor(5);
  SetFillStyle(3, 6);
  SetLineStyle(DashedLn, 7, ThickWidth);
  SetTextStyle(SmallFont, HorizDir, 4);
  SetTextJustify(CenterText, BottomText);
  SetBkColor(2);
  // Proves that the setup was valid and also clears the result, so what is read later comes from
  // the faulty call alone.
  ASSERT_EQ(GraphResult(), grOk);

  GetParam().apply();

  EXPECT_EQ(GraphResult(), GetParam().expected);
  // The first read took the code away, so the second must give grOk.
  EXPECT_EQ(GraphResult(), grOk) << "reading the result resets it";
  EXPECT_EQ(GetColor(), 5);
  EXPECT_EQ(GetFillSettings(), (FillSettingsType{3, 6}));
  EXPECT_EQ(GetLineSettings(), (LineSettingsType{DashedLn, 7, ThickWidth}));
  EXPECT_EQ(GetTextSettings(), (TextSettingsType{SmallFont, HorizDir, 4, CenterText, BottomText}));
  EXPECT_EQ(GetBkColor(), 2);
  EXPECT_EQ(PaletteEntry(0), 2);
  // The two palette cases aim at entry 15, which must still hold its default of 63.
  EXPECT_EQ(PaletteEntry(15), 63);
}

// The numeric cases mostly sit one step outside the range: colours and palette entries are 0..15,
// hardware colours 0..63 and sizes 1..10. A bad font number has a code of its own, grBadFont,
// while a bad direction or size with a good font is grBadParameter. The names become part of the
// test names, where GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kernel, InvalidSettingTest,
    ::testing::Values(
        BadSetting{"colour16", [] { SetColor(16); }, grBadParameter},
        BadSetting{"fillPattern13", [] { SetFillStyle(13, 1); }, grBadParameter},
        BadSetting{"fillColour16", [] { SetFillStyle(SolidFill, 16); }, grBadParameter},
        BadSetting{"userFillColour", [] { SetFillPattern({}, 99); }, grBadParameter},
        BadSetting{"lineStyle5", [] { SetLineStyle(5, 0, NormWidth); }, grBadParameter},
        BadSetting{"lineWidth2", [] { SetLineStyle(SolidLn, 0, 2); }, grBadParameter},
        BadSetting{"font4", [] { SetTextStyle(4, HorizDir, 1); }, grBadFont},
        BadSetting{"font0", [] { SetTextStyle(0, HorizDir, 1); }, grBadFont},
        BadSetting{"direction2", [] { SetTextStyle(TriplexFont, 2, 1); }, grBadParameter},
        BadSetting{"size0", [] { SetTextStyle(TriplexFont, HorizDir, 0); }, grBadParameter},
        BadSetting{"size11", [] { SetTextStyle(TriplexFont, HorizDir, 11); }, grBadParameter},
        BadSetting{"horiz3", [] { SetTextJustify(3, TopText); }, grBadParameter},
        BadSetting{"vert3", [] { SetTextJustify(LeftText, 3); }, grBadParameter},
        BadSetting{"bkColour16", [] { SetBkColor(16); }, grBadParameter},
        BadSetting{"paletteEntry16", [] { SetPalette(16, 1); }, grBadParameter},
        BadSetting{"hardwareColour64", [] { SetPalette(15, 64); }, grBadParameter},
        BadSetting{"hardwareColourNegative", [] { SetPalette(15, -1); }, grBadParameter},
        BadSetting{"putMode5", [] { PutImage(0, 0, "\0\0\0\0\0\0\0\0", 5); }, grBadParameter},
        BadSetting{"noImage", [] { PutImage(0, 0, nullptr, CopyPut); }, grBadParameter}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vp
