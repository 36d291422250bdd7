#include "cards/deck.h"

#include "platform/platform.h"

namespace vp {

// Every position, bottom to top, is exchanged with a position drawn from the
// whole deck, so each card costs exactly one random number.
void Deck::Shuffle() {
  const std::uint16_t n = NumInPile;
  CardP c = OnBot();
  while (c != nullptr) {
    const std::int32_t k = ThePlatform().Random(n) + 1;
    CardP r = static_cast<CardP>(Cards.Nth(k));
    Cards.SwapInList(c, r);
    c = NextCard(r);
  }
}

void Deck::AddToBottom(CardP card) {
  TurnByRule(*card);
  Cards.Insert(Cards.Firs(), card);
  ++NumInPile;
}

}  // namespace vp
