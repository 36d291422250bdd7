#pragma once

#include <cstdint>

#include "poker/poker_hand.h"

namespace vp::bench {

// The strategy library's category evaluator before the branch-free one, kept
// only so that the benchmark can show both side by side: a loop over the
// cards, then a branch on the number of different ranks.
PokerHand OldFastCategory(const std::uint8_t* cards);

}  // namespace vp::bench
