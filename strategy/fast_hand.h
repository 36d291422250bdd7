#pragma once

#include <array>
#include <cstdint>

#include "poker/poker_hand.h"

namespace vp {

// The count of each rank held in four bits per rank (rank r at bits 4r..4r+3).
using RankNibbles = std::uint64_t;

inline constexpr RankNibbles RankNibble(int rank) {
  return RankNibbles{1} << (4 * rank);
}

// The category of five cards that are not all of one suit, from their rank
// counts and the set of ranks that occur (bit r for rank r).
PokerHand CategoryOfRanks(RankNibbles counts, std::uint16_t ranks_present);

// The category of five cards of one suit with these five ranks.
PokerHand CategoryOfFlush(std::uint16_t ranks_present);

// The category of five different card values 0..51, the same as
// AnalyzeRanksAndSuits gives, without sorting.
PokerHand FastCategory(const std::uint8_t* cards);

}  // namespace vp
