#pragma once

#include <cstdint>

#include "cards/card_value.h"
#include "listobj/list.h"

namespace vp {

// A card's identity is its Value, as card_value.h numbers it.
inline constexpr char Suits[] = "\x03\x04\x05\x06";  // suit symbols of the PC character set

// A playing card that stands on a pile. It knows its place on the screen and
// which side it shows; a derived card paints itself.
class Card : public Node {
 public:
  Card(std::uint16_t value, std::uint8_t table_color, bool face_up);
  ~Card() override = default;

  virtual void DrawAt(std::uint16_t x, std::uint16_t y) = 0;
  virtual void HideAt(std::uint16_t x, std::uint16_t y) = 0;
  virtual void PointTo(std::uint16_t x, std::uint16_t y, std::uint8_t b) = 0;
  virtual void Unpoint(std::uint16_t x, std::uint16_t y, std::uint8_t b) = 0;
  virtual std::uint8_t GetRank() const;
  virtual std::uint8_t GetSuit() const;

  // The same four, at the card's own position.
  void Display() { DrawAt(X, Y); }
  void Hide() { HideAt(X, Y); }
  void PointT(std::uint8_t b) { PointTo(X, Y, b); }
  void Unpoin(std::uint8_t b) { Unpoint(X, Y, b); }

  void TurnUp() { FaceUp = true; }
  void TurnDown() { FaceUp = false; }
  void PutInPlace(std::uint16_t x, std::uint16_t y) {
    X = x;
    Y = y;
  }

  const std::uint16_t Value;
  std::uint16_t X = 0;
  std::uint16_t Y = 0;
  std::uint8_t HoldAttr = 0;
  std::uint8_t TableColor;
  std::uint8_t PipColor;
  bool FaceUp;
};

using CardP = Card*;

}  // namespace vp
