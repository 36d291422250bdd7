#pragma once

#include <string>

#include "strategy/card_text.h"

namespace vp {

// The cards a hold keeps (bit i keeps card i), in plain words: "the pair of
// sevens", "the four hearts", "the four cards to a royal flush", "the Ace of
// spades", "no card", "all five cards".
std::string HoldWords(const DealtCards& dealt, unsigned hold);

// The kept cards by name, as dealt: "QH TS KD JC"; "" for none.
std::string KeptCardNames(const DealtCards& dealt, unsigned hold);

}  // namespace vp
