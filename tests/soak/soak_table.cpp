/*
 * Builds a shuffled table of 52 counted cards, valued 0 to 51, and starts each game under the
 * audit's watch.
 */
#include "tests/soak/soak_table.h"

namespace vp::soak {

SoakTable::SoakTable(check::HandAudit& audit, DestroyCounts& destroyed)
    : PokerGame(1), audit_(audit) {
  D = std::make_unique<Deck>(0, 0, No);
  for (std::uint16_t value = 0; value < 52; ++value) {
    D->AddCard(new CountedCard(value, destroyed));
  }
  D->Shuffle();
  Margin = 30;
  Tab = 120;
  TopMargin = 120;
}

std::unique_ptr<SoakTable> NewGame(check::HandAudit& audit, DestroyCounts& destroyed) {
  // Bet lives outside the game, so the last game's bet would carry over.
  Bet = 1;
  auto game = std::make_unique<SoakTable>(audit, destroyed);
  audit.Watch(*game, 1);
  return game;
}

}  // namespace vp::soak
