// Putting a pip with the AND mode inks its shape and keeps what lies around it.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "gcards/artwork.h"
#include "graphics/graph.h"
#include "tests/gcards/block_decoder.h"
#include "tests/gcards/card_screen.h"
#include "tests/gcards/face_model.h"

namespace vp {
namespace {

// ink is the colour index of the shape's pixels; the rest of the block is white.
struct Pip {
  const char* name;
  const void* block;
  std::uint8_t ink;
};

// Makes a failing case print its name instead of the raw bytes of the struct.
void PrintTo(const Pip& pip, std::ostream* os) {
  *os << pip.name;
}

class AndPutOfPip : public test::CardScreen, public ::testing::WithParamInterface<Pip> {
 protected:
  static constexpr int Left = 100;
  static constexpr int Top = 100;

  // Puts the pip onto a square of `ground`, with a border of ground around
  // it, and counts the pixels that differ from `expected(inked)`.
  template <typename Expected>
  int PutOnto(std::uint8_t ground, Expected expected) {
    const Pip& pip = GetParam();
    const auto image = test::Decode(pip.block);
    // The corners are inclusive, so this paints three pixels of ground on each side. For a pip 27
    // wide that is x 97 to 129, the same columns the loop below visits as -3 to 29.
    Paint(Left - 3, Top - 3, Left + image.width + 2, Top + image.height + 2, ground);
    PutImage(Left, Top, pip.block, AndPut);
    int wrong = 0;
    for (int row = -3; row < image.height + 3; ++row) {
      for (int column = -3; column < image.width + 3; ++column) {
        // Tested before At is called, so the decoded image is never asked for a pixel of the
        // border.
        const bool inside = row >= 0 && column >= 0 && row < image.height && column < image.width;
        const bool inked = inside && image.At(column, row) == pip.ink;
        if (GetPixel(Left + column, Top + row) != expected(inked)) ++wrong;
      }
    }
    return wrong;
  }
};

// White is 15, all four bits set, so the AND leaves the pip's own colour: 15 & 12 = 12 where there
// is ink, and 15 & 15 = 15 around it.
TEST_P(AndPutOfPip, OntoWhiteInksTheShapeOnly) {
  const std::uint8_t ink = GetParam().ink;
  EXPECT_EQ(PutOnto(15, [ink](bool inked) { return inked ? ink : std::uint8_t{15}; }), 0);
}

// Neither colour of the pip can change this ground: for ink 12, 12 & 12 = 12 and 12 & 15 = 12. The
// expectation therefore ignores whether a pixel is inked.
TEST_P(AndPutOfPip, OntoItsOwnColourChangesNothing) {
  const std::uint8_t ink = GetParam().ink;
  EXPECT_EQ(PutOnto(ink, [ink](bool) { return ink; }), 0);
}

INSTANTIATE_TEST_SUITE_P(AllPips, AndPutOfPip,
                         ::testing::Values(Pip{"BigHeart", BigHeart, 12},
                                           Pip{"BigDiamond", BigDiamond, 12},
                                           Pip{"BigClub", BigClub, 6}, Pip{"BigSpade", BigSpade, 6},
                                           Pip{"SmHeart", SmHeart, 12},
                                           Pip{"SmDiamond", SmDiamond, 12},
                                           Pip{"SmClub", SmClub, 6}, Pip{"SmSpade", SmSpade, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vp
