#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "cards/deck.h"
#include "tests/handcheck/hand_audit.h"

namespace vp::fair {

// What the deals of many hands showed.
struct DealTally {
  std::uint64_t hands = 0;
  std::vector<std::uint64_t> by_card_and_position = std::vector<std::uint64_t>(52 * 5);
  std::vector<std::uint64_t> first_replacement = std::vector<std::uint64_t>(52);
  // Dealt position against the place, 0 at the bottom, the card had in the
  // deck before the hand's shuffle: index place * 5 + position.
  std::vector<std::uint64_t> by_place_before_and_position = std::vector<std::uint64_t>(52 * 5);
};

// Makes the deck of the tally's table; the default is the system's own Deck.
using DeckMaker = std::function<std::unique_ptr<Deck>()>;

// Plays `hands` hands of the real game, one after another on one deck as a
// player would: bet 1, Enter at once so that all five are discarded, any key
// to go on. Counts which card was dealt at which position and which card came
// first after the discard. The shuffle draws its numbers from `numbers`.
DealTally TallyDeals(check::NumberSource& numbers, std::size_t hands,
                     const DeckMaker& make_deck = {});

}  // namespace vp::fair
