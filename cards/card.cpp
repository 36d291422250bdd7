/*
 * Sets up a card's value, colours and side, and derives its rank and suit from the value when
 * asked.
 */
#include "cards/card.h"

namespace vp {

Card::Card(std::uint16_t value, std::uint8_t table_color, bool face_up)
    : Value(value), TableColor(table_color), PipColor(value < 26 ? 12 : 0), FaceUp(face_up) {}

std::uint8_t Card::GetRank() const {
  return static_cast<std::uint8_t>(RankOf(Value));
}

std::uint8_t Card::GetSuit() const {
  return static_cast<std::uint8_t>(SuitOf(Value));
}

}  // namespace vp
