/*
 * Paints one card through the graphics library's shared drawing state. The constructor picks the
 * artwork by suit and the pip places by rank; DrawAt then builds the face in layers or copies the
 * back. DrawAt, HideAt and DrawFrame save and restore the settings themselves, while the steps
 * that draw the face rely on DrawAt to do it.
 */
#include "gcards/gcard.h"

#include "gcards/all_settings.h"
#include "gcards/artwork.h"
#include "graphics/graph.h"

namespace vp {
namespace {

constexpr std::int16_t CardExtent = 100;     // the last column and row of the square
constexpr std::uint8_t FirstCourtRank = 10;  // Jack

std::int16_t Coord(int value) {
  return static_cast<std::int16_t>(value);
}

}  // namespace

GCard::GCard(std::uint16_t value, std::uint8_t table_color, bool face_up)
    : Card(value, table_color, face_up) {
  // Lower values keep the PipColor that Card gave them.
  if (Value >= 26) PipColor = BlackPipColor;
  switch (GetSuit()) {
    case 0:
      BigPip = BigHeart;
      SmPip = SmHeart;
      break;
    case 1:
      BigPip = BigDiamond;
      SmPip = SmDiamond;
      break;
    case 2:
      BigPip = BigClub;
      SmPip = SmClub;
      break;
    default:
      BigPip = BigSpade;
      SmPip = SmSpade;
      break;
  }
  PL = &PipLocations[GetRank()];
}

void GCard::DrawAt(std::uint16_t x, std::uint16_t y) {
  AllSettings saved;
  SaveSettings(saved);
  if (FaceUp) {
    DrawFace(x, y);
  } else {
    DrawBack(x, y);
  }
  RestoreSettings(saved);
}

void GCard::DrawFace(std::uint16_t x, std::uint16_t y) {
  const std::int16_t left = Coord(x);
  const std::int16_t top = Coord(y);
  SetFillStyle(SolidFill, White);
  // Has to come first: the pips are ANDed onto this white. Bar includes both corners, so 0..100
  // fills 101 pixels.
  Bar(left, top, Coord(left + CardExtent), Coord(top + CardExtent));
  SetTextJustify(LeftText, TopText);
  SetTextStyle(SansSerifFont, HorizDir, 1);
  SetColor(PipColor);
  DrawCorner(left, top);
  // Drawn before the big pips, which then combine with its lines, and in the PipColor set above.
  if (GetRank() >= FirstCourtRank) DrawCourtFrame(left, top);
  DrawBigPips(left, top);
}

// The rank letter, and the small pip under it.
void GCard::DrawCorner(std::int16_t x, std::int16_t y) {
  const char letter[] = {Pips[GetRank()], '\0'};
  OutTextXY(Coord(x + 2), Coord(y + 2), letter);
  // White is 15, all four bits set, so AND leaves the ground under white pixels alone and shows
  // ink on white: 15 AND 12 is 12.
  PutImage(Coord(x + 2), Coord(y + 21), SmPip, AndPut);
}

// The inner frame of a Jack, Queen or King, hatched by 24 lines rising at 45
// degrees from its lower-left to its upper-right corner.
void GCard::DrawCourtFrame(std::int16_t x, std::int16_t y) {
  Rectangle(Coord(x + 12), Coord(y + 12), Coord(x + 88), Coord(y + 88));
  for (int i = 1; i <= 12; ++i) {
    // From the left side to the top: i = 1 joins (12, 66) to (66, 12), and i = 12 runs corner to
    // corner, (12, 88) to (88, 12).
    Line(Coord(x + 12), Coord(y + 64 + 2 * i), Coord(x + 64 + 2 * i), Coord(y + 12));
  }
  for (int i = 1; i <= 12; ++i) {
    // Carries on from the bottom to the right side: i = 1 joins (14, 88) to (88, 14), i = 12 joins
    // (36, 88) to (88, 36).
    Line(Coord(x + 12 + 2 * i), Coord(y + 88), Coord(x + 88), Coord(y + 12 + 2 * i));
  }
}

void GCard::DrawBigPips(std::int16_t x, std::int16_t y) {
  for (const PipSpot& spot : *PL) {
    // An X of 0 marks an unused spot, so no pip can be placed at column 0.
    if (spot.X != 0) PutImage(Coord(x + spot.X), Coord(y + spot.Y), BigPip, AndPut);
  }
}

void GCard::DrawBack(std::uint16_t x, std::uint16_t y) {
  // CopyPut replaces every pixel of the square, so no fill is needed first.
  PutImage(Coord(x), Coord(y), CardBack, CopyPut);
}

void GCard::HideAt(std::uint16_t x, std::uint16_t y) {
  AllSettings saved;
  SaveSettings(saved);
  SetFillStyle(SolidFill, GetBkColor());
  // Covers the square only; a pointer frame lies outside it and has to be removed with Unpoint.
  Bar(Coord(x), Coord(y), Coord(x + CardExtent), Coord(y + CardExtent));
  RestoreSettings(saved);
}

void GCard::PointTo(std::uint16_t x, std::uint16_t y, std::uint8_t) {
  DrawFrame(x, y, White);
}

void GCard::Unpoint(std::uint16_t x, std::uint16_t y, std::uint8_t) {
  DrawFrame(x, y, TableColor);
}

// The pointer frame: a one-pixel outline with a one-pixel gap around the square.
void GCard::DrawFrame(std::uint16_t x, std::uint16_t y, std::uint16_t colour) {
  AllSettings saved;
  SaveSettings(saved);
  SetColor(colour);
  // For a card at x 30 the outline runs from 28 to 132, clear of the card's own columns 30 to 130.
  Rectangle(Coord(x - 2), Coord(y - 2), Coord(x + CardExtent + 2), Coord(y + CardExtent + 2));
  RestoreSettings(saved);
}

}  // namespace vp
