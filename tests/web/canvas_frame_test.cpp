/*
 * Checks how CanvasFrame turns the in-memory screen into four bytes a pixel, and when it reports a
 * new picture. Each test runs on a newly started screen: it draws, calls Update and reads the
 * bytes back. Update returns true when it made a new picture and false when nothing changed since
 * the last one, so tests of a change call it once beforehand to set the starting point.
 */
#include "web/canvas_frame.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "graphics/graph.h"
#include "graphics/memory_screen.h"

namespace vp {
namespace {

class CanvasFrameTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(StartMemoryScreen()); }
  void TearDown() override { CloseGraph(); }

  // The four bytes the frame holds for a pixel.
  std::array<std::uint8_t, 4> PixelOf(int x, int y) const {
    // Rows follow each other without gaps: on a 640-pixel row, pixel (10, 20) is number 20 * 640 +
    // 10 = 12810 and starts at byte 51240.
    const std::uint8_t* p = frame.Rgba() + (y * ScreenWidth + x) * CanvasFrame::kBytesPerPixel;
    return {p[0], p[1], p[2], p[3]};
  }

  static std::array<std::uint8_t, 4> Opaque(Rgb rgb) { return {rgb.r, rgb.g, rgb.b, 0xFF}; }

  CanvasFrame frame;
};

TEST_F(CanvasFrameTest, EveryPixelShowsWhatItsPaletteEntryShows) {
  SetFillStyle(SolidFill, 4);
  Bar(10, 20, 30, 40);
  SetColor(15);
  Line(0, 349, 639, 0);
  ASSERT_TRUE(frame.Update());
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      ASSERT_EQ(PixelOf(x, y), Opaque(PixelRgb(x, y))) << x << ", " << y;
    }
  }
  EXPECT_EQ(PixelOf(10, 20), Opaque(HardwareRgb(PaletteEntry(4))));
  // Column 9 lies just left of the bar and off the diagonal, so it still shows the background.
  EXPECT_NE(PixelOf(10, 20), PixelOf(9, 20));
}

TEST_F(CanvasFrameTest, AnUnchangedScreenNeedsNoNewPicture) {
  // A new frame has no earlier picture to compare with, so its first Update returns true even on
  // an untouched screen.
  EXPECT_TRUE(frame.Update());
  EXPECT_FALSE(frame.Update());
  EXPECT_FALSE(frame.Update());
}

// What changes between two waits, and whether the page must be shown a new picture.
struct Change {
  const char* name;
  void (*change)();
};

class CanvasFrameChangeTest : public CanvasFrameTest,
                              public ::testing::WithParamInterface<Change> {};

TEST_P(CanvasFrameChangeTest, MakesANewPicture) {
  SetFillStyle(SolidFill, 6);
  Bar(100, 100, 200, 200);
  ASSERT_TRUE(frame.Update());
  const auto before = PixelOf(150, 150);
  GetParam().change();
  EXPECT_TRUE(frame.Update());
  // The change is reported once; the Update above has already taken it in.
  EXPECT_FALSE(frame.Update());
  EXPECT_NE(PixelOf(150, 150), before);
}

// The second case leaves the indices of the drawn pixels at 6 and alters only the colour shown for
// them, so comparing indices alone would miss it.
INSTANTIATE_TEST_SUITE_P(
    Changes, CanvasFrameChangeTest,
    ::testing::Values(Change{"OnePixel",
                             [] {
                               SetFillStyle(SolidFill, 15);
                               Bar(150, 150, 150, 150);
                             }},
                      Change{"PaletteEntryOfDrawnPixels", [] { SetPalette(6, 0x3F); }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST_F(CanvasFrameTest, APaletteChangeOfAnUnusedEntryKeepsThePixelsButStillRepaints) {
  ASSERT_TRUE(frame.Update());
  const auto before = PixelOf(5, 5);
  // Nothing is drawn in colour 9, so the pixel stays the same, yet Update returns true: it answers
  // to the palette entry, used or not.
  SetPalette(9, 0x3F);
  EXPECT_TRUE(frame.Update());
  EXPECT_EQ(PixelOf(5, 5), before);
}

TEST_F(CanvasFrameTest, AForgottenPictureIsMadeAnew) {
  ASSERT_TRUE(frame.Update());
  frame.Forget();
  EXPECT_TRUE(frame.Update());
  EXPECT_FALSE(frame.Update());
}

}  // namespace
}  // namespace vp
