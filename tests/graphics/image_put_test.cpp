/*
 * Encodes images into planar blocks, puts them on the screen and compares the pixels with colours
 * computed from the same formulas. MakeBlock feeds all the tests, so one of them checks its output
 * against bytes written out by hand. The parameterised suites run one small image through the put
 * modes and over the screen edges, while the remaining tests cover a white mask and a wide image.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "graphics/graph.h"
#include "tests/graphics/ink.h"
#include "tests/graphics/kernel_fixture.h"
#include "tests/support/case_names.h"

namespace vp {
namespace {

// Not a multiple of 8, so each plane of a row takes two bytes and leaves five bits of the second
// unused.
constexpr int W = 11;
constexpr int H = 3;

// Colour of the hand-made image at (col, row): every index 0..15 appears.
std::uint8_t ImageColour(int col, int row) {
  // For example, column 2 of row 1 gives (10 + 3) % 16 = 13.
  return static_cast<std::uint8_t>((col * 5 + row * 3) % 16);
}

// Encodes an image block plane by plane, exactly as long as it must be.
std::vector<std::uint8_t> MakeBlock(int w, int h, std::uint8_t (*colour)(int, int)) {
  // Rounds up to whole bytes: 11 pixels need 18 / 8 = 2.
  int row_bytes = (w + 7) / 8;
  // The header stores width and height less one, low byte first, so an 11 by 3 image begins 10, 0,
  // 2, 0.
  std::vector<std::uint8_t> block{
      static_cast<std::uint8_t>((w - 1) & 0xFF), static_cast<std::uint8_t>((w - 1) >> 8),
      static_cast<std::uint8_t>((h - 1) & 0xFF), static_cast<std::uint8_t>((h - 1) >> 8)};
  for (int row = 0; row < h; ++row) {
    // Within a row the plane of bit 8 comes first and that of bit 1 last.
    for (int plane_value : {8, 4, 2, 1}) {
      std::vector<std::uint8_t> bytes(row_bytes, 0);
      for (int col = 0; col < w; ++col) {
        // The leftmost pixel is the high bit: column 8 sets 0x80 in byte 1.
        if (colour(col, row) & plane_value) bytes[col / 8] |= 0x80 >> (col % 8);
      }
      block.insert(block.end(), bytes.begin(), bytes.end());
    }
  }
  // For 11 by 3 pixels this is 4 + 3 * 4 * 2 = 28 bytes.
  EXPECT_EQ(block.size(), 4u + h * 4u * row_bytes);
  return block;
}

std::uint8_t ScreenColour(int x, int y) {
  return static_cast<std::uint8_t>((x * 7 + y * 11) % 16);
}

// The expected function takes the screen colour first and the image colour second.
struct ModeCase {
  std::uint16_t mode;
  std::uint8_t (*expected)(std::uint8_t screen, std::uint8_t image);
};

const char* ModeName(std::uint16_t mode) {
  // Indexed by the mode's value, so the names must stay in the order of the constants and a mode
  // above 4 would read past the array.
  const char* const names[] = {"CopyPut", "XorPut", "OrPut", "AndPut", "NotPut"};
  return names[mode];
}

void PrintTo(const ModeCase& c, std::ostream* os) {
  *os << ModeName(c.mode);
}

class PutModeTest : public test::KernelTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(PutModeTest, CombinesEveryPixelWithTheScreen) {
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) {
      // A line from a point to itself sets one pixel. The painted area reaches beyond the image on
      // all sides, so changes outside it would show.
      SetColor(ScreenColour(x, y));
      Line(x, y, x, y);
    }
  }
  std::vector<std::uint8_t> block = MakeBlock(W, H, ImageColour);
  PutImage(13, 7, block.data(), GetParam().mode);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) {
      bool covered = x >= 13 && x < 13 + W && y >= 7 && y < 7 + H;
      std::uint8_t want = covered
                              ? GetParam().expected(ScreenColour(x, y), ImageColour(x - 13, y - 7))
                              : ScreenColour(x, y);
      ASSERT_EQ(GetPixel(x, y), want) << x << "," << y;
    }
  }
  EXPECT_EQ(GraphResult(), grOk);
}

// The complement is cut to four bits because colours run from 0 to 15: image colour 5 gives 10,
// where the bare byte would be 250.
INSTANTIATE_TEST_SUITE_P(
    Kernel, PutModeTest,
    ::testing::Values(
        ModeCase{CopyPut, [](std::uint8_t, std::uint8_t i) { return i; }},
        ModeCase{XorPut, [](std::uint8_t s, std::uint8_t i) -> std::uint8_t { return s ^ i; }},
        ModeCase{OrPut, [](std::uint8_t s, std::uint8_t i) -> std::uint8_t { return s | i; }},
        ModeCase{AndPut, [](std::uint8_t s, std::uint8_t i) -> std::uint8_t { return s & i; }},
        ModeCase{NotPut, [](std::uint8_t, std::uint8_t i) -> std::uint8_t { return ~i & 15; }}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return ModeName(info.param.mode); });

TEST(ImageBlockTest, EncodingOfTheTestBlockMatchesTheLayout) {
  // One row, 9 pixels: colour 8 at pixel 0, colour 1 at pixel 8.
  std::vector<std::uint8_t> block = MakeBlock(9, 1, [](int col, int) -> std::uint8_t {
    return col == 0 ? 8 : col == 8 ? 1 : 0;
  });
  // The width of 9 is stored as 8. Each plane has two bytes: the first plane sets pixel 0 as 0x80,
  // 0x00, and the last sets pixel 8 as 0x00, 0x80.
  std::vector<std::uint8_t> want{8, 0, 0, 0, 0x80, 0x00, 0, 0, 0, 0, 0x00, 0x80};
  EXPECT_EQ(block, want);
}

using PutImageTest = test::KernelTest;

TEST_F(PutImageTest, WhiteAndPutKeepsTheScreen) {
  SetFillStyle(SolidFill, 15);
  Bar(0, 0, 50, 50);
  SetColor(12);
  Line(0, 20, 50, 20);
  std::vector<std::uint8_t> white = MakeBlock(27, 25, [](int, int) -> std::uint8_t { return 15; });
  // ANDing with 15 leaves any colour index as it was. The image covers rows 5 to 29 and so crosses
  // the line on row 20.
  PutImage(5, 5, white.data(), AndPut);
  EXPECT_EQ(test::CountPixelsIn(0, 0, 50, 50, 12), 51);
  EXPECT_EQ(test::CountPixelsIn(0, 0, 50, 50, 15), 51 * 51 - 51);
}

TEST_F(PutImageTest, WideImagesReadEveryByteOfTheirRows) {
  // 101 pixels take 13 bytes per plane, with five pixels in the last one. Column 100 alone has
  // colour 9, so x = 300 shows whether that last byte was read.
  constexpr int Wide = 101;
  std::vector<std::uint8_t> block = MakeBlock(Wide, 2, [](int col, int row) -> std::uint8_t {
    return static_cast<std::uint8_t>(col == Wide - 1 ? 9 : (col + row) % 2 ? 4 : 15);
  });
  PutImage(200, 100, block.data(), CopyPut);
  EXPECT_EQ(GetPixel(200, 100), 15);
  EXPECT_EQ(GetPixel(201, 100), 4);
  EXPECT_EQ(GetPixel(200, 101), 4);
  EXPECT_EQ(GetPixel(300, 100), 9);
  EXPECT_EQ(GetPixel(300, 101), 9);
  EXPECT_EQ(GetPixel(301, 100), 0);
  EXPECT_EQ(GetPixel(200, 102), 0);
}

struct Place {
  std::int16_t x, y;
};

void PrintTo(const Place& p, std::ostream* os) {
  *os << "(" << p.x << ", " << p.y << ")";
}

class PutImageEdgeTest : public test::KernelTest, public ::testing::WithParamInterface<Place> {};

TEST_P(PutImageEdgeTest, ShowsTheVisiblePartInItsPlace) {
  std::vector<std::uint8_t> block = MakeBlock(W, H, ImageColour);
  Place p = GetParam();
  PutImage(p.x, p.y, block.data(), CopyPut);
  for (int row = 0; row < H; ++row) {
    for (int col = 0; col < W; ++col) {
      int x = p.x + col;
      int y = p.y + row;
      // Pixels beyond the screen cannot be read back, so only the visible ones are compared. At x
      // = -5 these are columns 5 to 10, shown at x 0 to 5.
      if (x < 0 || x >= ScreenWidth || y < 0 || y >= ScreenHeight) continue;
      ASSERT_EQ(GetPixel(x, y), ImageColour(col, row)) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kernel, PutImageEdgeTest,
                         ::testing::Values(Place{-5, 100}, Place{634, 100}, Place{300, -2},
                                           Place{300, 348}, Place{-6, -1}, Place{635, 348}),
                         [](const ::testing::TestParamInfo<Place>& info) {
                           // Test names may hold only letters, digits and underscores, so a minus
                           // sign cannot be used as it stands.
                           return "at_" + test::NumberName(info.param.x) + "_" +
                                  test::NumberName(info.param.y);
                         });

}  // namespace
}  // namespace vp
