#include "gcards/gdeck.h"

#include <memory>

#include "gcards/gcard.h"

namespace vp {

GDeck::GDeck(std::uint16_t x, std::uint16_t y, std::uint8_t table_color) : Deck(x, y, No) {
  for (std::uint16_t value = 0; value < 52; ++value) {
    auto card = std::make_unique<GCard>(value, table_color, false);
    AddCard(card.release());  // the deck's list takes ownership
  }
}

}  // namespace vp
