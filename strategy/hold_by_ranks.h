#pragma once

#include <array>
#include <cstdint>

#include "strategy/card_text.h"
#include "strategy/category_counts.h"

namespace vp {

// A hold is a set of positions of the dealt hand: bit i keeps card i.
inline constexpr int kHolds = 32;

// Counting by ranks walks every draw's rank pattern: RankHolds takes its
// counts from the subset tables instead, and the tests hold the two to each
// other.
//
// For the hold, how many of the draws from the 47 unseen cards end in each
// category. The draws are counted by the ranks they bring, each rank pattern
// weighted by the number of ways the unseen cards can supply it; flushes are
// then split off suit by suit.
CategoryCounts CountDrawsForHold(const DealtCards& hand, unsigned hold);

// The same for all 32 holds, indexed by hold.
std::array<CategoryCounts, kHolds> CountDrawsForEveryHold(const DealtCards& hand);

}  // namespace vp
