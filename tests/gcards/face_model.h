#pragma once

// What a face-up card should look like, worked out pixel by pixel from the
// pictures of the pips and the places a player expects them, so that a
// painted card can be compared with it exactly.

#include <cstdint>
#include <string>
#include <vector>

#include "gcards/artwork.h"
#include "graphics/graph.h"
#include "tests/gcards/block_decoder.h"

namespace vp::test {

inline constexpr int Side = 101;

struct Spot {
  int x;
  int y;
};

// The big pips of each rank, Ace to King.
inline const std::vector<std::vector<Spot>> ExpectedSpots = {
    {{37, 37}},
    {{37, 8}, {37, 68}},
    {{37, 8}, {37, 37}, {37, 68}},
    {{12, 8}, {12, 68}, {62, 8}, {62, 68}},
    {{12, 8}, {12, 68}, {37, 37}, {62, 8}, {62, 68}},
    {{12, 8}, {12, 37}, {12, 68}, {62, 8}, {62, 37}, {62, 68}},
    {{12, 8}, {12, 37}, {12, 68}, {37, 18}, {62, 8}, {62, 37}, {62, 68}},
    {{12, 8}, {12, 37}, {12, 68}, {37, 18}, {37, 58}, {62, 8}, {62, 37}, {62, 68}},
    {{12, 8}, {12, 28}, {12, 48}, {12, 68}, {37, 37}, {62, 8}, {62, 28}, {62, 48}, {62, 68}},
    {{12, 8},
     {12, 28},
     {12, 48},
     {12, 68},
     {37, 18},
     {37, 58},
     {62, 8},
     {62, 28},
     {62, 48},
     {62, 68}},
    {{18, 12}, {58, 62}},
    {{18, 12}, {58, 62}},
    {{18, 12}, {58, 62}},
};

inline std::uint8_t InkOfSuit(int suit) {
  return suit < 2 ? 12 : 6;
}

inline const void* BigPipOfSuit(int suit) {
  const void* pips[] = {BigHeart, BigDiamond, BigClub, BigSpade};
  return pips[suit];
}

inline const void* SmallPipOfSuit(int suit) {
  const void* pips[] = {SmHeart, SmDiamond, SmClub, SmSpade};
  return pips[suit];
}

// A square of inked or blank pixels, indexed [row][column] relative to the card.
using Mask = std::vector<std::vector<bool>>;

inline Mask BlankMask() {
  return Mask(Side, std::vector<bool>(Side, false));
}

inline void AddImage(Mask& mask, const void* block, int left, int top, std::uint8_t ink) {
  const DecodedImage image = Decode(block);
  for (int row = 0; row < image.height; ++row) {
    for (int column = 0; column < image.width; ++column) {
      if (image.At(column, row) == ink) mask[top + row][left + column] = true;
    }
  }
}

// The frame of a court card and its band of 24 lines at 45 degrees.
inline bool InCourtFrame(int column, int row) {
  const bool inside = column >= 12 && column <= 88 && row >= 12 && row <= 88;
  if (!inside) return false;
  if (column == 12 || column == 88 || row == 12 || row == 88) return true;
  const int sum = column + row;
  return sum >= 78 && sum <= 124 && sum % 2 == 0;
}

// The card's inked pixels, given the pixels its rank letter inks.
inline Mask ExpectedFace(int rank, int suit, const Mask& letter) {
  Mask mask = letter;
  const std::uint8_t ink = InkOfSuit(suit);
  AddImage(mask, SmallPipOfSuit(suit), 2, 21, ink);
  for (const Spot& spot : ExpectedSpots[rank])
    AddImage(mask, BigPipOfSuit(suit), spot.x, spot.y, ink);
  if (rank >= 10) {
    for (int row = 0; row < Side; ++row) {
      for (int column = 0; column < Side; ++column) {
        if (InCourtFrame(column, row)) mask[row][column] = true;
      }
    }
  }
  return mask;
}

// The pixels that the rank letter alone inks, painted by the kernel on a
// white square at (x, y) in the style of the card's corner.
inline Mask LetterMask(char letter, std::uint8_t ink, int x, int y) {
  SetFillStyle(SolidFill, 15);
  Bar(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
      static_cast<std::int16_t>(x + Side - 1), static_cast<std::int16_t>(y + Side - 1));
  SetTextJustify(LeftText, TopText);
  SetTextStyle(SansSerifFont, HorizDir, 1);
  SetColor(ink);
  const char text[] = {letter, '\0'};
  OutTextXY(static_cast<std::int16_t>(x + 2), static_cast<std::int16_t>(y + 2), text);
  Mask mask = BlankMask();
  for (int row = 0; row < Side; ++row) {
    for (int column = 0; column < Side; ++column) {
      mask[row][column] = GetPixel(x + column, y + row) == ink;
    }
  }
  return mask;
}

// Where the painted square at (x, y) differs from white with `inked` in `ink`.
inline std::vector<std::string> Differences(const Mask& inked, std::uint8_t ink, int x, int y) {
  std::vector<std::string> found;
  for (int row = 0; row < Side; ++row) {
    for (int column = 0; column < Side; ++column) {
      const std::uint8_t expected = inked[row][column] ? ink : 15;
      const std::uint8_t actual = GetPixel(x + column, y + row);
      if (actual != expected) {
        found.push_back("(" + std::to_string(column) + ", " + std::to_string(row) + ") is " +
                        std::to_string(actual) + ", not " + std::to_string(expected));
      }
    }
  }
  return found;
}

}  // namespace vp::test
