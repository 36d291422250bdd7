#pragma once

#include <array>
#include <cstdint>

#include "poker/poker_hand.h"

namespace vp {

inline constexpr int kCategories = 10;

// How many hands end in each category, indexed by PokerHand.
using CategoryCounts = std::array<std::uint64_t, kCategories>;

}  // namespace vp
