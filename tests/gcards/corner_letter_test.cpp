// The rank letter in a card's corner must read on its own: it keeps clear of
// the pips and of a court card's frame, so that no stroke of it is lost in
// them or run together with them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "cards/card.h"
#include "tests/gcards/card_screen.h"
#include "tests/gcards/face_model.h"
#include "tests/support/case_names.h"

namespace vp {
namespace {

using test::Mask;

constexpr int ScratchX = 400;  // where a letter is painted alone
constexpr int ScratchY = 200;

struct Pixel {
  int column;
  int row;
};

std::vector<Pixel> InkedPixels(const Mask& mask) {
  std::vector<Pixel> pixels;
  for (int row = 0; row < test::Side; ++row) {
    for (int column = 0; column < test::Side; ++column) {
      if (mask[row][column]) pixels.push_back({column, row});
    }
  }
  return pixels;
}

// Within one pixel across, down or diagonally; the pixel itself counts too.
bool NearInk(const Mask& mask, Pixel p) {
  for (int row = p.row - 1; row <= p.row + 1; ++row) {
    for (int column = p.column - 1; column <= p.column + 1; ++column) {
      const bool on_card = row >= 0 && row < test::Side && column >= 0 && column < test::Side;
      if (on_card && mask[row][column]) return true;
    }
  }
  return false;
}

bool InsideCourtFrame(Pixel p) {
  return p.column >= 12 && p.column <= 88 && p.row >= 12 && p.row <= 88;
}

std::string Where(Pixel p) {
  return "(" + std::to_string(p.column) + ", " + std::to_string(p.row) + ")";
}

class CornerLetterOfEveryCard : public test::CardScreen,
                                public ::testing::WithParamInterface<int> {};

TEST_P(CornerLetterOfEveryCard, KeepsClearOfThePipsAndTheCourtFrame) {
  const int value = GetParam();
  const int rank = RankOf(value);
  const int suit = SuitOf(value);
  const std::uint8_t ink = test::InkOfSuit(suit);
  const std::vector<Pixel> letter =
      InkedPixels(test::LetterMask(Pips[rank], ink, ScratchX, ScratchY));
  ASSERT_FALSE(letter.empty()) << "the font paints no letter " << Pips[rank];
  const Mask rest_of_face = test::ExpectedFace(rank, suit, test::BlankMask());
  const bool court = rank >= 10;

  int faults = 0;
  for (const Pixel p : letter) {
    if (court && InsideCourtFrame(p)) {
      ADD_FAILURE() << Pips[rank] << " inks " << Where(p) << " inside the court frame";
      ++faults;
    } else if (NearInk(rest_of_face, p)) {
      ADD_FAILURE() << Pips[rank] << " inks " << Where(p) << " on or next to a pip or the frame";
      ++faults;
    }
    if (faults == 5) break;
  }
}

std::string CardName(const ::testing::TestParamInfo<int>& info) {
  return test::CardCaseName(info.param);
}

INSTANTIATE_TEST_SUITE_P(AllFiftyTwo, CornerLetterOfEveryCard, ::testing::Range(0, 52), CardName);

class CornerQueen : public test::CardScreen {};

// A Queen's letter is an O with a tail; the tail crosses the O and sticks out
// below it, and without it the letter reads as an O.
TEST_F(CornerQueen, ShowsTheTailThatTellsItFromAnO) {
  const Mask queen = test::LetterMask('Q', 6, ScratchX, ScratchY);
  const Mask o = test::LetterMask('O', 6, ScratchX, ScratchY);
  int lowest_of_o = -1;
  for (const Pixel p : InkedPixels(o)) lowest_of_o = std::max(lowest_of_o, p.row);
  int tail = 0;
  int below_the_o = 0;
  for (const Pixel p : InkedPixels(queen)) {
    if (o[p.row][p.column]) continue;
    ++tail;
    if (p.row > lowest_of_o) ++below_the_o;
  }
  EXPECT_GE(tail, 4) << "pixels the Q inks and the O does not";
  EXPECT_GE(below_the_o, 1) << "pixels of the tail below the O";
}

}  // namespace
}  // namespace vp
