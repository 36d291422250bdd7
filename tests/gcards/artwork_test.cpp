/*
 * Checks the stored card pictures as data, without drawing them. The pips come from one table of
 * cases, which feeds both the parameterised tests and the padding test; they are decoded and
 * compared with pictures written as text, and their headers, lengths and colours are checked. The
 * card back has no such picture to compare with, so its size, colours and padding are tested
 * instead. The last test ties the untyped pointers to the arrays behind them.
 */
#include "gcards/artwork.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/gcards/block_decoder.h"
#include "tests/gcards/expected_pips.h"

namespace vp {
namespace {

using test::AsGrid;
using test::Decode;
using test::HeaderWord;

struct PipCase {
  const char* name;
  const void* block;
  std::size_t length;
  std::uint8_t ink;
  // One string for each pixel row and one character for each pixel, so the expected width and
  // height are taken from here.
  std::vector<std::string> grid;
};

void PrintTo(const PipCase& pip, std::ostream* os) {
  *os << pip.name;
}

std::vector<PipCase> PipCases() {
  return {
      {"BigHeart", BigHeart, BigHeartImage.size(), 12, test::ExpectedBigHeart},
      {"BigDiamond", BigDiamond, BigDiamondImage.size(), 12, test::ExpectedBigDiamond},
      {"BigClub", BigClub, BigClubImage.size(), 6, test::ExpectedBigClub},
      {"BigSpade", BigSpade, BigSpadeImage.size(), 6, test::ExpectedBigSpade},
      {"SmHeart", SmHeart, SmHeartImage.size(), 12, test::ExpectedSmallPip(0)},
      {"SmDiamond", SmDiamond, SmDiamondImage.size(), 12, test::ExpectedSmallPip(1)},
      {"SmClub", SmClub, SmClubImage.size(), 6, test::ExpectedSmallPip(2)},
      {"SmSpade", SmSpade, SmSpadeImage.size(), 6, test::ExpectedSmallPip(3)},
  };
}

class PipBlock : public ::testing::TestWithParam<PipCase> {};

TEST_P(PipBlock, DecodesToItsPicture) {
  const PipCase& pip = GetParam();
  const auto image = Decode(pip.block);
  EXPECT_EQ(AsGrid(image, pip.ink), pip.grid);
}

TEST_P(PipBlock, HeaderAndLengthFitItsSize) {
  const PipCase& pip = GetParam();
  // The size comes from the expected picture and not from the block, so a wrong header cannot
  // confirm itself.
  const int width = static_cast<int>(pip.grid.front().size());
  const int height = static_cast<int>(pip.grid.size());
  EXPECT_EQ(HeaderWord(pip.block, 0), width - 1);
  EXPECT_EQ(HeaderWord(pip.block, 1), height - 1);
  // For the big pips, 27 wide and 25 high, a plane row takes 4 bytes: 4 + 25 * 4 * 4 = 404. The
  // fixed number and the formula are both checked, so a change to picture and block together is
  // still noticed.
  const std::size_t expected = width == 27 ? 404 : 76;
  EXPECT_EQ(pip.length, expected);
  EXPECT_EQ(pip.length, 4 + static_cast<std::size_t>(height) * 4 * test::RowBytes(width));
}

TEST_P(PipBlock, HasOnlyItsInkAndWhite) {
  const PipCase& pip = GetParam();
  const auto image = Decode(pip.block);
  const std::set<std::uint8_t> colours(image.pixels.begin(), image.pixels.end());
  // The sets must be equal, so a block missing one of the two colours fails as well as one with a
  // third.
  EXPECT_EQ(colours, (std::set<std::uint8_t>{pip.ink, 15}));
}

INSTANTIATE_TEST_SUITE_P(AllPips, PipBlock, ::testing::ValuesIn(PipCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Every bit past the last pixel of a plane row is zero, even where the row
// ends in white, whose bits are all set.
void ExpectPaddingClear(const void* block) {
  const auto* bytes = static_cast<const std::uint8_t*>(block);
  const int width = HeaderWord(block, 0) + 1;
  const int height = HeaderWord(block, 1) + 1;
  const std::size_t row_bytes = test::RowBytes(width);
  const int used = width % 8;
  // With a width divisible by 8 the mask below would be 0xFF and would test real pixels, so the
  // helper stops here.
  ASSERT_NE(used, 0) << "every picture here ends inside a byte";
  // Pixels fill a byte from the high bit down, so the unused bits are the low ones. Width 27 uses
  // 3 bits of its last byte and gives 0x1F; the card back, 101 wide, uses 5 and gives 0x07.
  const std::uint8_t padding = static_cast<std::uint8_t>(0xFF >> used);
  for (int plane_row = 0; plane_row < height * 4; ++plane_row) {
    // The 4 skips the header. With 4 bytes to a plane row, the first row ends at byte 7.
    const std::uint8_t last = bytes[4 + (plane_row + 1) * row_bytes - 1];
    EXPECT_EQ(last & padding, 0) << "plane row " << plane_row;
  }
}

TEST(ArtworkPadding, IsZeroInEveryBlock) {
  for (const PipCase& pip : PipCases()) {
    // The helper does not know which block it was given, so the trace adds the name to its
    // failures.
    SCOPED_TRACE(pip.name);
    ExpectPaddingClear(pip.block);
  }
  SCOPED_TRACE("CardBack");
  ExpectPaddingClear(CardBack);
}

TEST(CardBackBlock, CoversTheCardSquare) {
  // The header stores size less one, so 100 means 101 pixels. A plane row of 101 pixels takes 13
  // bytes, which gives the length below: 4 + 101 * 4 * 13 = 5256.
  EXPECT_EQ(HeaderWord(CardBack, 0), 100);
  EXPECT_EQ(HeaderWord(CardBack, 1), 100);
  EXPECT_EQ(CardBackImage.size(), 5256u);
  EXPECT_EQ(static_cast<const void*>(CardBackImage.data()), CardBack);
}

TEST(CardBackBlock, UsesRedAndWhiteOnly) {
  const auto image = Decode(CardBack);
  const std::set<std::uint8_t> colours(image.pixels.begin(), image.pixels.end());
  EXPECT_EQ(colours, (std::set<std::uint8_t>{4, 15}));
}

TEST(PipBlocks, AreTheBlocksTheirPointersName) {
  // The cast makes both sides plain addresses, so this compares where the blocks are and not what
  // they hold.
  EXPECT_EQ(BigHeart, static_cast<const void*>(BigHeartImage.data()));
  EXPECT_EQ(BigDiamond, static_cast<const void*>(BigDiamondImage.data()));
  EXPECT_EQ(BigClub, static_cast<const void*>(BigClubImage.data()));
  EXPECT_EQ(BigSpade, static_cast<const void*>(BigSpadeImage.data()));
  EXPECT_EQ(SmHeart, static_cast<const void*>(SmHeartImage.data()));
  EXPECT_EQ(SmDiamond, static_cast<const void*>(SmDiamondImage.data()));
  EXPECT_EQ(SmClub, static_cast<const void*>(SmClubImage.data()));
  EXPECT_EQ(SmSpade, static_cast<const void*>(SmSpadeImage.data()));
}

}  // namespace
}  // namespace vp
