// The pointer frame around a card, and erasing a card.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "gcards/gcard.h"
#include "tests/gcards/card_screen.h"

namespace vp {
namespace {

constexpr int X = 150;
constexpr int Y = 120;
constexpr std::uint8_t Marker = 9;  // what lay on the screen before

// How far (x, y) lies outside the card's square: 0 inside, 1 in the gap,
// 2 on the frame, 3 and more beyond it.
int RingOf(int x, int y) {
  const int dx = x < X ? X - x : x > X + 100 ? x - (X + 100) : 0;
  const int dy = y < Y ? Y - y : y > Y + 100 ? y - (Y + 100) : 0;
  return dx > dy ? dx : dy;
}

class PointerFrame : public test::CardScreen, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    test::CardScreen::SetUp();
    Paint(X - 10, Y - 10, X + 110, Y + 110, Marker);
  }

  // Every pixel near the card: `frame` on the frame's ring, Marker elsewhere
  // (the card's own square holds `inside`).
  void ExpectRings(std::uint8_t frame, std::uint8_t inside) {
    int wrong = 0;
    for (int y = Y - 8; y <= Y + 108; ++y) {
      for (int x = X - 8; x <= X + 108; ++x) {
        const int ring = RingOf(x, y);
        const std::uint8_t expected = ring == 0 ? inside : ring == 2 ? frame : Marker;
        if (GetPixel(x, y) != expected) {
          if (++wrong <= 5) ADD_FAILURE() << "(" << x << ", " << y << ") ring " << ring;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
};

TEST_P(PointerFrame, IsAWhiteOutlineWithAOnePixelGap) {
  GCard card(5, test::TableBlue, true);
  card.PointTo(X, Y, static_cast<std::uint8_t>(GetParam()));
  ExpectRings(15, Marker);
}

TEST_P(PointerFrame, UnpointPaintsItInTheTableColour) {
  GCard card(5, 2, true);  // a green table
  card.PointTo(X, Y, 1);
  card.Unpoint(X, Y, static_cast<std::uint8_t>(GetParam()));
  ExpectRings(2, Marker);
}

TEST_P(PointerFrame, HideAtPaintsTheSquareOnlyAndLeavesTheFrame) {
  GCard card(47, test::TableBlue, true);
  card.DrawAt(X, Y);
  card.PointTo(X, Y, static_cast<std::uint8_t>(GetParam()));
  card.HideAt(X, Y);
  ExpectRings(15, test::TableBlue);
}

INSTANTIATE_TEST_SUITE_P(AnyByte, PointerFrame, ::testing::Values(0, 1, 255),
                         [](const auto& info) { return "byte_" + std::to_string(info.param); });

class HideCard : public test::CardScreen {};

TEST_F(HideCard, UsesTheBackgroundColourOfTheMoment) {
  SetBkColor(3);
  GCard card(0, test::TableBlue, false);
  card.DrawAt(X, Y);
  card.HideAt(X, Y);
  EXPECT_EQ(GetPixel(X, Y), 3);
  EXPECT_EQ(GetPixel(X + 100, Y + 100), 3);
  EXPECT_EQ(GetPixel(X + 50, Y + 50), 3);
}

}  // namespace
}  // namespace vp
