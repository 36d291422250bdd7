#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "poker/poker_hand.h"

namespace vp {

// The count of each rank held in four bits per rank (rank r at bits 4r..4r+3).
using RankNibbles = std::uint64_t;

inline constexpr RankNibbles RankNibble(int rank) {
  return RankNibbles{1} << (4 * rank);
}

namespace fast_hand {

inline constexpr RankNibbles kLowBitOfEveryRank = 0x1111111111111;
inline constexpr RankNibbles kFiveInARow = 0x11111;  // ranks 0..4, one each
inline constexpr RankNibbles kAceHighRun =
    RankNibble(0) | RankNibble(9) | RankNibble(10) | RankNibble(11) | RankNibble(12);
inline constexpr RankNibbles kHighRanks =
    RankNibble(0) | RankNibble(10) | RankNibble(11) | RankNibble(12);

}  // namespace fast_hand

// The category of five cards with these rank counts, all of one suit when
// one_suit is true (then the five ranks are different). For building tables
// and for counting draws by ranks; FastCategory below is the fast one.
constexpr PokerHand CategoryOfCounts(RankNibbles counts, bool one_suit) {
  using namespace fast_hand;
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

namespace fast_hand {

// The evaluator of five cards works on two sums over the cards.
//
// The ranks present, bit r for rank r, index a table of 8,192 entries of
// four categories each; which of the four is chosen by two bits:
//   five ranks: the first for cards of several suits, the second for a flush;
//   four ranks (one pair): the third when the pair is Jacks or better;
//   three ranks: the second and fourth (odd choices) for three of a kind,
//     else two pair;
//   two ranks: the odd choices for a full house, else four of a kind.
//
// The choice comes from the sum of a code per card: three bits per rank
// (bits 3r..3r+2) count its cards, and four bits per suit (bits 48 + 4s..)
// count the suit's cards plus 3, so that only five of a suit reach the top
// bit. Per rank, a count of 3 marks bit 0 and a pair or more of a high rank
// bit 1; one multiplication adds the marks of all ranks into the top field:
// its low two bits are odd exactly when there are three of a kind, and 2 for
// a single pair of Jacks or better.
inline constexpr std::uint64_t kLowBitOfEveryRankField = 0x1249249249;  // 13 fields of 3 bits
inline constexpr std::uint64_t kPairBitOfHighRankFields =
    std::uint64_t{2} << (3 * 0) | std::uint64_t{2} << (3 * 10) | std::uint64_t{2} << (3 * 11) |
    std::uint64_t{2} << (3 * 12);
inline constexpr int kSuitFields = 48;
inline constexpr std::uint64_t kSuitBias = std::uint64_t{0x3333} << kSuitFields;
inline constexpr std::uint64_t kFiveOfASuit = std::uint64_t{0x8888} << kSuitFields;
inline constexpr int kTopRankField = 3 * 12;

inline constexpr auto kCardCode = [] {
  std::array<std::uint64_t, 52> codes{};
  for (int card = 0; card < 52; ++card) {
    codes[card] = std::uint64_t{1} << (3 * (card % 13)) | std::uint64_t{1}
                                                              << (kSuitFields + 4 * (card / 13));
  }
  return codes;
}();

// Whole 32-bit words, so that the unions of the bits are no 16-bit steps.
inline constexpr auto kRankBit = [] {
  std::array<std::uint32_t, 52> bits{};
  for (int card = 0; card < 52; ++card) bits[card] = 1u << (card % 13);
  return bits;
}();

constexpr std::uint16_t Choices(PokerHand a, PokerHand b, PokerHand c, PokerHand d) {
  return static_cast<std::uint16_t>(a | b << 4 | c << 8 | d << 12);
}

inline constexpr auto kCategoriesOfRanks = [] {
  constexpr unsigned kAceHigh = 0x1E01;  // Ten, Jack, Queen, King and Ace
  std::array<std::uint16_t, 1u << 13> table{};
  for (unsigned ranks = 0; ranks < table.size(); ++ranks) {
    switch (std::popcount(ranks)) {
      case 5: {
        const bool run = ranks == kAceHigh || ranks >> std::countr_zero(ranks) == 0x1F;
        const PokerHand flush = ranks == kAceHigh ? RoyalFlush : run ? StraightFlush : Flush;
        table[ranks] = Choices(run ? Straight : Nothing, flush, Nothing, Nothing);
        break;
      }
      case 4:
        table[ranks] = Choices(Nothing, Nothing, JacksOrBetter, Nothing);
        break;
      case 3:
        table[ranks] = Choices(TwoPair, ThreeOfAKind, TwoPair, ThreeOfAKind);
        break;
      case 2:
        table[ranks] = Choices(FourOfAKind, FullHouse, FourOfAKind, FullHouse);
        break;
      default:
        break;
    }
  }
  return table;
}();

}  // namespace fast_hand

// The category of five cards with these rank counts and ranks present (bit
// r for rank r), all of one suit when one_suit is true: the same arithmetic
// as FastCategory on counts of four bits per rank, for building tables.
constexpr PokerHand CategoryOfRankCounts(RankNibbles counts, unsigned ranks, bool one_suit) {
  using namespace fast_hand;
  const RankNibbles marks =
      (counts & (counts >> 1) & kLowBitOfEveryRank) | (counts & (kHighRanks << 1));
  const unsigned choice =
      (static_cast<unsigned>((marks * kLowBitOfEveryRank) >> 48) & 3u) | (one_suit ? 1u : 0u);
  return static_cast<PokerHand>((kCategoriesOfRanks[ranks] >> (4 * choice)) & 15u);
}

// The category of five different card values 0..51, the same as
// AnalyzeRanksAndSuits gives: ten reads of small tables, one of the table of
// rank sets, and a dozen steps of arithmetic without a branch.
inline PokerHand FastCategory(const std::uint8_t* cards) {
  using namespace fast_hand;
  const std::uint64_t sum = kCardCode[cards[0]] + kCardCode[cards[1]] + kCardCode[cards[2]] +
                            kCardCode[cards[3]] + kCardCode[cards[4]] + kSuitBias;
  const unsigned ranks = kRankBit[cards[0]] | kRankBit[cards[1]] | kRankBit[cards[2]] |
                         kRankBit[cards[3]] | kRankBit[cards[4]];
  const std::uint64_t marks =
      (sum & (sum >> 1) & kLowBitOfEveryRankField) | (sum & kPairBitOfHighRankFields);
  const unsigned choice =
      (static_cast<unsigned>((marks * kLowBitOfEveryRankField) >> kTopRankField) & 3u) |
      ((sum & kFiveOfASuit) != 0 ? 1u : 0u);
  return static_cast<PokerHand>((kCategoriesOfRanks[ranks] >> (4 * choice)) & 15u);
}

}  // namespace vp
