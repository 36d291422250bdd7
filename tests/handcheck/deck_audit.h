#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "cards/card.h"
#include "cards/deck.h"

namespace vp::check {

// The cards on the deck, bottom first, found by following the links by hand
// from the last node round the circle. Anything odd on the way (a broken link,
// a circle that never comes back, a node that is not a card) goes to problems.
std::vector<const Card*> WalkDeck(const Deck& deck, std::vector<std::string>& problems);

// Between hands: exactly `expected` distinct cards of values 0..51 on the
// deck, all face down, NumInPile in step, and nothing else.
void AuditDeck(const Deck& deck, std::size_t expected, std::vector<std::string>& problems);

// During a hand: the five table cards are distinct, none of them is also on
// the deck, and deck and table together hold each of the 52 values once.
void AuditTableAgainstDeck(const Deck& deck, const std::array<CardP, 5>& layout,
                           std::vector<std::string>& problems);

}  // namespace vp::check
