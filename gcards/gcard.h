#pragma once

#include <cstdint>

#include "cards/card.h"
#include "gcards/pip_locations.h"

namespace vp {

// A card that paints itself on a square of 101 x 101 pixels whose top-left
// corner is the position it is given. Every drawing operation leaves the
// drawing settings as it found them.
class GCard : public Card {
 public:
  GCard(std::uint16_t value, std::uint8_t table_color, bool face_up);
  ~GCard() override = default;

  void DrawAt(std::uint16_t x, std::uint16_t y) override;  // face or back, by FaceUp
  void HideAt(std::uint16_t x, std::uint16_t y) override;  // the square in the background colour
  void PointTo(std::uint16_t x, std::uint16_t y, std::uint8_t b) override;  // white frame around
  void Unpoint(std::uint16_t x, std::uint16_t y, std::uint8_t b) override;  // frame in TableColor

  // Shared, constant artwork of the card's suit and the pip places of its
  // rank; the card does not own them.
  const void* BigPip;
  const void* SmPip;
  const PipLocation* PL;

 private:
  void DrawFace(std::uint16_t x, std::uint16_t y);
  void DrawBack(std::uint16_t x, std::uint16_t y);
  void DrawCorner(std::int16_t x, std::int16_t y);
  void DrawCourtFrame(std::int16_t x, std::int16_t y);
  void DrawBigPips(std::int16_t x, std::int16_t y);
  void DrawFrame(std::uint16_t x, std::uint16_t y, std::uint16_t colour);
};

using GCardP = GCard*;

}  // namespace vp
