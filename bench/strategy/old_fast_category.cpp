/*
 * Finds a hand's category from two summaries made in one pass over the cards: a count for each
 * rank, four bits wide, and a mask of the ranks present. Hands of one suit are settled by the mask
 * alone; for others the number of different ranks picks the case.
 */
#include "bench/strategy/old_fast_category.h"

#include <bit>

#include "cards/card_value.h"

namespace vp::bench {

namespace {

using RankNibbles = std::uint64_t;

constexpr RankNibbles RankNibble(int rank) {
  // A rank occurs at most four times, so its count never carries into the next nibble.
  return RankNibbles{1} << (4 * rank);
}

constexpr std::uint16_t kAceHighRun = 0x1E01;  // Ten, Jack, Queen, King and Ace
constexpr RankNibbles kLowBitOfEveryRank = 0x1111111111111;
constexpr RankNibbles kPairBitOfHighRanks =
    (RankNibble(0) | RankNibble(10) | RankNibble(11) | RankNibble(12)) << 1;

bool IsRun(std::uint16_t ranks) {
  if (ranks == kAceHighRun) return true;
  // Dividing by the lowest set bit moves a run down to bit 0: Two to Six is 0x3E, and 0x3E / 2 =
  // 0x1F.
  const auto lowest = static_cast<std::uint16_t>(ranks & -ranks);
  return ranks / lowest == 0x1F;
}

PokerHand CategoryOfRanks(RankNibbles counts, std::uint16_t ranks_present) {
  switch (std::popcount(ranks_present)) {
    case 5:
      return IsRun(ranks_present) ? Straight : Nothing;
    case 4:
      return (counts & kPairBitOfHighRanks) != 0 ? JacksOrBetter : Nothing;
    case 3:
      // Three ranks split 3-1-1 or 2-2-1; only a count of 3 (0b0011) has both low bits set.
      return (counts & (counts >> 1) & kLowBitOfEveryRank) != 0 ? ThreeOfAKind : TwoPair;
    default:
      // Two ranks split 4-1 or 3-2, and only a count of 4 sets bit 2.
      return (counts & (kLowBitOfEveryRank << 2)) != 0 ? FourOfAKind : FullHouse;
  }
}

PokerHand CategoryOfFlush(std::uint16_t ranks_present) {
  if (ranks_present == kAceHighRun) return RoyalFlush;
  return IsRun(ranks_present) ? StraightFlush : Flush;
}

}  // namespace

PokerHand OldFastCategory(const std::uint8_t* cards) {
  RankNibbles counts = 0;
  std::uint16_t ranks = 0;
  const int suit = SuitOf(cards[0]);
  bool one_suit = true;
  for (int i = 0; i < 5; ++i) {
    const int rank = RankOf(cards[i]);
    counts += RankNibble(rank);
    ranks = static_cast<std::uint16_t>(ranks | (1u << rank));
    one_suit = one_suit && SuitOf(cards[i]) == suit;
  }
  return one_suit ? CategoryOfFlush(ranks) : CategoryOfRanks(counts, ranks);
}

}  // namespace vp::bench
