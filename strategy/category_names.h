#pragma once

#include <string_view>

#include "poker/poker_hand.h"

namespace vp {

// The name of a category as the pay table on the screen writes it
// ("Nothing" for a hand that pays nothing).
std::string_view CategoryCaption(PokerHand hand);

// The enumerator's name, for machine-readable output ("TwoPair").
std::string_view CategoryKey(PokerHand hand);

}  // namespace vp
