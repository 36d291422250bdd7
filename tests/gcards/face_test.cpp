// Face-up cards, compared pixel by pixel with what a player expects to see.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "cards/card.h"
#include "gcards/gcard.h"
#include "tests/gcards/card_screen.h"
#include "tests/gcards/face_model.h"
#include "tests/support/case_names.h"

namespace vp {
namespace {

using test::Mask;

// The card covers (40, 60) to (140, 160) and the paint around it reaches (145, 165), well short of
// the scratch square that starts at (400, 200). The letter painted there therefore cannot disturb
// the card.
constexpr int CardX = 40;
constexpr int CardY = 60;
constexpr int ScratchX = 400;  // where a rank letter is painted alone
constexpr int ScratchY = 200;

bool AnyInked(const Mask& mask) {
  for (const auto& row : mask) {
    for (bool inked : row) {
      if (inked) return true;
    }
  }
  return false;
}

// Gives the full count but lists only the first eight differences, because a wholly wrong card
// could yield 101 * 101 = 10201 of them.
std::string FirstFew(const std::vector<std::string>& differences) {
  std::string text = std::to_string(differences.size()) + " pixels differ:";
  for (std::size_t i = 0; i < differences.size() && i < 8; ++i) text += " " + differences[i];
  return text;
}

class FaceOfEveryCard : public test::CardScreen, public ::testing::WithParamInterface<int> {};

// The expected letter is painted by the same kernel font, so this test pins down the letter's
// place and colour on the card rather than the shape of the glyph.
TEST_P(FaceOfEveryCard, ShowsLetterSmallPipAndBigPipsInItsColour) {
  const int value = GetParam();
  const int rank = RankOf(value);
  const int suit = SuitOf(value);
  const std::uint8_t ink = test::InkOfSuit(suit);
  const Mask letter = test::LetterMask(Pips[rank], ink, ScratchX, ScratchY);
  // With an empty mask ExpectedFace would ask for no letter, and a card without one would pass.
  ASSERT_TRUE(AnyInked(letter)) << "the font paints no letter " << Pips[rank];
  // Colour 9 is neither white nor a suit's ink, so a pixel of the square that the card fails to
  // paint shows up as a difference. The margin of 5 serves the two checks outside the square.
  Paint(CardX - 5, CardY - 5, CardX + 105, CardY + 105, 9);  // whatever lay there before

  GCard card(static_cast<std::uint16_t>(value), test::TableBlue, true);
  card.DrawAt(CardX, CardY);

  const auto differences =
      test::Differences(test::ExpectedFace(rank, suit, letter), ink, CardX, CardY);
  EXPECT_TRUE(differences.empty()) << FirstFew(differences);
  // The card ends at offset 100, so (39, 59) and (141, 161) are the pixels diagonally beyond two
  // opposite corners and must still hold the 9 painted before.
  EXPECT_EQ(GetPixel(CardX - 1, CardY - 1), 9) << "painted outside its square";
  EXPECT_EQ(GetPixel(CardX + 101, CardY + 101), 9) << "painted outside its square";
}

std::string CardName(const ::testing::TestParamInfo<int>& info) {
  return test::CardCaseName(info.param);
}

INSTANTIATE_TEST_SUITE_P(AllFiftyTwo, FaceOfEveryCard, ::testing::Range(0, 52), CardName);

class CourtCards : public test::CardScreen {};

// Draws the Jack, Queen and King of diamonds, values 23, 24 and 25, side by side and compares the
// second and third with the first. At steps of 120 the cards, 101 wide, leave 19 columns between
// them.
TEST_F(CourtCards, LookAlikeButForTheLetter) {
  const int suit = 1;
  const std::uint8_t ink = test::InkOfSuit(suit);
  Mask letters[3];
  for (int i = 0; i < 3; ++i) letters[i] = test::LetterMask(Pips[10 + i], ink, ScratchX, ScratchY);
  // If two ranks had the same letter mask, the comparison could not tell their letters apart.
  EXPECT_NE(letters[0], letters[1]);
  EXPECT_NE(letters[1], letters[2]);
  for (int i = 0; i < 3; ++i) {
    GCard card(static_cast<std::uint16_t>(suit * 13 + 10 + i), test::TableBlue, true);
    card.DrawAt(static_cast<std::uint16_t>(10 + 120 * i), 20);
  }
  int compared = 0;
  for (int row = 0; row < test::Side; ++row) {
    for (int column = 0; column < test::Side; ++column) {
      // A pixel inked by any one of the three letters may rightly differ between the cards, so it
      // is left out for all three.
      if (letters[0][row][column] || letters[1][row][column] || letters[2][row][column]) continue;
      const std::uint8_t jack = GetPixel(10 + column, 20 + row);
      EXPECT_EQ(GetPixel(130 + column, 20 + row), jack) << column << ", " << row;
      EXPECT_EQ(GetPixel(250 + column, 20 + row), jack) << column << ", " << row;
      ++compared;
    }
  }
  // Of the 10201 pixels only those under the letters may be skipped; this bound keeps oversized
  // masks from emptying the comparison.
  EXPECT_GT(compared, 9000);
}

// Value 51 is 3 * 13 + 12, the King of spades, with ink 6. GetPixel gives the colour index, so the
// test expects 6 although the palette shows it black.
TEST_F(CourtCards, HatchTheFrameWithTwentyFourLines) {
  GCard king(51, test::TableBlue, true);
  king.DrawAt(CardX, CardY);
  // Along a line column + row is constant, and the sums 78, 80 and so on to 124 make 24 lines.
  for (int sum = 78; sum <= 124; sum += 2) {
    for (int column = 12; column <= 88; ++column) {
      const int row = sum - column;
      // Clips a line to the frame: for sum 78, column 12 gives row 66 and column 66 gives row 12,
      // while column 67 would give row 11 and is skipped.
      if (row < 12 || row > 88) continue;
      EXPECT_EQ(GetPixel(CardX + column, CardY + row), 6) << "line " << sum << " at " << column;
    }
  }
  // Between the lines, clear of the pips, the face stays white: (50, 39) lies
  // between the lines 88 and 90, (60, 47) between 106 and 108.
  EXPECT_EQ(GetPixel(CardX + 50, CardY + 39), 15);
  EXPECT_EQ(GetPixel(CardX + 60, CardY + 47), 15);
  // Outside the band, inside the frame: nothing.
  EXPECT_EQ(GetPixel(CardX + 50, CardY + 20), 15);
  // (50, 20) has the sum 70, before the first line at 78, and (80, 50) has 130, past the last at
  // 124.
  EXPECT_EQ(GetPixel(CardX + 80, CardY + 50), 15);
}

TEST_F(CourtCards, CarryTheirBigPipsAtUpperLeftAndLowerRight) {
  GCard queen(24, test::TableBlue, true);  // Queen of diamonds
  queen.DrawAt(CardX, CardY);
  const auto pip = test::Decode(test::BigPipOfSuit(1));
  for (const test::Spot spot : {test::Spot{18, 12}, test::Spot{58, 62}}) {
    for (int row = 0; row < pip.height; ++row) {
      for (int column = 0; column < pip.width; ++column) {
        // Only inked pixels are compared, since the frame and the lines may ink the white ones:
        // the upper pip's top row falls on the frame at row 12.
        if (pip.At(column, row) != 12) continue;
        EXPECT_EQ(GetPixel(CardX + spot.x + column, CardY + spot.y + row), 12)
            << spot.x << ", " << spot.y << " + " << column << ", " << row;
      }
    }
  }
}

class BackOfEveryCard : public test::CardScreen, public ::testing::WithParamInterface<int> {};

// The back is compared in its own colours, so the block must decode to at least 101 by 101 pixels
// for At to stay in range. Mismatches are counted and reported once instead of pixel by pixel.
TEST_P(BackOfEveryCard, IsExactlyTheCardBack) {
  Paint(CardX, CardY, CardX + 100, CardY + 100, 9);
  GCard card(static_cast<std::uint16_t>(GetParam()), test::TableBlue, false);
  card.DrawAt(CardX, CardY);
  const auto back = test::Decode(CardBack);
  int wrong = 0;
  for (int row = 0; row < test::Side; ++row) {
    for (int column = 0; column < test::Side; ++column) {
      if (GetPixel(CardX + column, CardY + row) != back.At(column, row)) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
}

// The values are the first and last rank of each of the four suits, such as 13 and 25 for
// diamonds.
INSTANTIATE_TEST_SUITE_P(SomeOfEachSuit, BackOfEveryCard,
                         ::testing::Values(0, 12, 13, 25, 26, 38, 39, 51), CardName);

}  // namespace
}  // namespace vp
