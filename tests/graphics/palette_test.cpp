/*
 * Checks the two steps from a pixel to its colour: the screen holds an index 0..15, the palette
 * maps that to a hardware colour 0..63, and HardwareRgb turns the hardware colour into RGB. The
 * later tests change the palette or the background and read the effect back through PaletteEntry,
 * GetPixel and PixelRgb. They need a fixture that has graphics started with a fresh palette, as
 * the first test reads the default entries without setting anything.
 */
#include <gtest/gtest.h>

#include "graphics/graph.h"
#include "tests/graphics/kernel_fixture.h"

namespace vp {
namespace {

using PaletteTest = test::KernelTest;

struct StandardEntry {
  std::uint16_t entry;
  std::uint8_t hardware;
  Rgb rgb;
};

TEST_F(PaletteTest, StartsWithTheStandardSixteenColours) {
  const StandardEntry table[] = {
      {0, 0, {0x00, 0x00, 0x00}},   {1, 1, {0x00, 0x00, 0xAA}},   {2, 2, {0x00, 0xAA, 0x00}},
      {3, 3, {0x00, 0xAA, 0xAA}},   {4, 4, {0xAA, 0x00, 0x00}},   {5, 5, {0xAA, 0x00, 0xAA}},
      {6, 20, {0xAA, 0x55, 0x00}},  {7, 7, {0xAA, 0xAA, 0xAA}},   {8, 56, {0x55, 0x55, 0x55}},
      {9, 57, {0x55, 0x55, 0xFF}},  {10, 58, {0x55, 0xFF, 0x55}}, {11, 59, {0x55, 0xFF, 0xFF}},
      {12, 60, {0xFF, 0x55, 0x55}}, {13, 61, {0xFF, 0x55, 0xFF}}, {14, 62, {0xFF, 0xFF, 0x55}},
      {15, 63, {0xFF, 0xFF, 0xFF}},
  };
  for (const StandardEntry& e : table) {
    EXPECT_EQ(PaletteEntry(e.entry), e.hardware) << "entry " << e.entry;
    EXPECT_EQ(HardwareRgb(e.hardware), e.rgb) << "entry " << e.entry;
  }
  EXPECT_EQ(GetBkColor(), 0);
}

TEST_F(PaletteTest, HardwareColourLevelsAreTwiceHighPlusLow) {
  for (int hw = 0; hw < 64; ++hw) {
    // Two bits pick one of four levels, the high bit counting two steps of 0x55 and the low bit
    // one. Hardware colour 20 is 0b010100: bit 2 makes red 0xAA, bit 4 makes green 0x55 and blue
    // has neither bit, which gives entry 6 its {0xAA, 0x55, 0x00}.
    auto level = [hw](int high, int low) {
      static const std::uint8_t levels[] = {0x00, 0x55, 0xAA, 0xFF};
      return levels[2 * ((hw >> high) & 1) + ((hw >> low) & 1)];
    };
    Rgb rgb = HardwareRgb(static_cast<std::uint8_t>(hw));
    EXPECT_EQ(rgb.r, level(2, 5)) << hw;
    EXPECT_EQ(rgb.g, level(1, 4)) << hw;
    EXPECT_EQ(rgb.b, level(0, 3)) << hw;
  }
  EXPECT_EQ(HardwareRgb(0b100100), (Rgb{0xFF, 0, 0})) << "both red bits";
  EXPECT_EQ(HardwareRgb(0b100000), (Rgb{0x55, 0, 0})) << "low red only";
}

TEST_F(PaletteTest, SetPaletteRecoloursPixelsAlreadyDrawn) {
  SetFillStyle(SolidFill, 6);
  Bar(10, 10, 20, 20);
  ASSERT_EQ(PixelRgb(15, 15), (Rgb{0xAA, 0x55, 0x00}));
  SetPalette(6, 0);
  EXPECT_EQ(GetPixel(15, 15), 6) << "the screen keeps the index";
  EXPECT_EQ(PixelRgb(15, 15), (Rgb{0, 0, 0}));
  EXPECT_EQ(PaletteEntry(6), 0);
  SetPalette(6, 63);
  // A corner of the bar this time, so the bar must include its left column and its bottom row.
  EXPECT_EQ(PixelRgb(10, 20), (Rgb{0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(PixelRgb(30, 30), (Rgb{0, 0, 0})) << "other pixels keep their colour";
}

TEST_F(PaletteTest, SetBkColorShowsThatEntryUnderTheWholeBackground) {
  SetColor(15);
  Line(0, 5, 639, 5);
  SetBkColor(1);
  EXPECT_EQ(GetBkColor(), 1);
  EXPECT_EQ(PaletteEntry(0), 1);
  EXPECT_EQ(PixelRgb(100, 100), (Rgb{0, 0, 0xAA}));
  EXPECT_EQ(PixelRgb(639, 349), (Rgb{0, 0, 0xAA}));
  EXPECT_EQ(PixelRgb(100, 5), (Rgb{0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(PaletteEntry(1), 1) << "the entry itself is unchanged";
}

TEST_F(PaletteTest, SetBkColorTakesWhatTheEntryShowsNow) {
  SetPalette(9, 20);
  SetBkColor(9);
  // Entry 9 starts as 57 but was just set to 20, so entry 0 takes 20, while GetBkColor still gives
  // the index 9.
  EXPECT_EQ(PaletteEntry(0), 20);
  EXPECT_EQ(GetBkColor(), 9);
}

TEST_F(PaletteTest, PixelRgbOutsideTheScreenIsTheBackground) {
  SetBkColor(4);
  EXPECT_EQ(GetPixel(-1, 0), 0);
  EXPECT_EQ(GetPixel(640, 349), 0);
  EXPECT_EQ(PixelRgb(0, 350), (Rgb{0xAA, 0, 0}));
  // An entry past 15 reads as plain 0; it does not fall back to entry 0, which holds 4 by now.
  EXPECT_EQ(PaletteEntry(16), 0);
}

}  // namespace
}  // namespace vp
