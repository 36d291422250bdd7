#pragma once

#include <cstdint>

#include "cards/deck.h"

namespace vp {

// The deck of 52 cards that paint themselves, Value 0 to 51 from the bottom,
// all face down. It owns its cards like any pile.
class GDeck : public Deck {
 public:
  GDeck(std::uint16_t x, std::uint16_t y, std::uint8_t table_color);
  ~GDeck() override = default;
};

using GDeckP = GDeck*;

}  // namespace vp
