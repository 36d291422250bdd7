#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "cards/card_value.h"
#include "poker/poker_hand.h"

namespace vp {

// The count of each rank held in four bits per rank (rank r at bits 4r..4r+3).
using RankNibbles = std::uint64_t;

inline constexpr RankNibbles RankNibble(int rank) {
  return RankNibbles{1} << (4 * rank);
}

namespace rank_counts {

inline constexpr RankNibbles kLowBitOfEveryRank = 0x1111111111111;
inline constexpr RankNibbles kFiveInARow = 0x11111;  // ranks 0..4, one each
inline constexpr RankNibbles kAceHighRun =
    RankNibble(0) | RankNibble(9) | RankNibble(10) | RankNibble(11) | RankNibble(12);
inline constexpr RankNibbles kHighRanks =
    RankNibble(0) | RankNibble(10) | RankNibble(11) | RankNibble(12);

}  // namespace rank_counts

// The category of five cards with these rank counts, all of one suit when
// one_suit is true (then the five ranks are different). For building tables
// and for counting draws by ranks; CategoryEvaluator is the fast one.
constexpr PokerHand CategoryOfCounts(RankNibbles counts, bool one_suit) {
  using namespace rank_counts;
  const RankNibbles twos = (counts >> 1) & kLowBitOfEveryRank;  // counts 2 and 3
  const RankNibbles threes = twos & counts;
  const RankNibbles pairs = twos & ~counts;  // counts of exactly 2
  if (((counts >> 2) & kLowBitOfEveryRank) != 0) return FourOfAKind;
  if (threes != 0) return pairs != 0 ? FullHouse : ThreeOfAKind;
  if (pairs != 0) {
    if ((pairs & (pairs - 1)) != 0) return TwoPair;
    return (pairs & kHighRanks) != 0 ? JacksOrBetter : Nothing;
  }
  const RankNibbles lowest = counts & (~counts + 1);
  const bool run = lowest * kFiveInARow == counts || counts == kAceHighRun;
  if (!one_suit) return run ? Straight : Nothing;
  if (counts == kAceHighRun) return RoyalFlush;
  return run ? StraightFlush : Flush;
}

// Whether no rank is counted more than once.
constexpr bool AllDifferent(RankNibbles counts) {
  return (counts & ~rank_counts::kLowBitOfEveryRank) == 0;
}

// The categories of five different ranks with these counts: in mixed suits in
// the low half, in one suit in the high half.
constexpr std::uint8_t CategoriesOfFiveDifferent(RankNibbles counts) {
  return static_cast<std::uint8_t>(CategoryOfCounts(counts, false) | CategoryOfCounts(counts, true)
                                                                         << 4);
}

namespace rank_counts {

// CategoriesOfFiveDifferent for every set of five different ranks (bit r for
// rank r); zero for sets of other sizes.
inline constexpr auto kCategoriesOfFiveRanks = [] {
  std::array<std::uint8_t, 1u << kRanks> table{};
  for (unsigned ranks = 0; ranks < table.size(); ++ranks) {
    if (std::popcount(ranks) != 5) continue;
    RankNibbles counts = 0;
    for (int rank = 0; rank < kRanks; ++rank) {
      if ((ranks >> rank) & 1u) counts |= RankNibble(rank);
    }
    table[ranks] = CategoriesOfFiveDifferent(counts);
  }
  return table;
}();

}  // namespace rank_counts

}  // namespace vp
