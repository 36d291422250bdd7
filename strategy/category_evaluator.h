#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "cards/card_value.h"
#include "poker/poker_hand.h"

namespace vp {

// The category of five cards from one sum and one table read.
//
// Every card has a code: a key of its rank from bit 17 up, and a one in the
// four bits of its suit (bits 4s..4s+3). The sum of five codes, with 3 added
// to every suit's count, holds the sum of the five rank keys above bit 16,
// and the top bit of a suit's four is set exactly when all five cards are of
// that suit.
//
// The keys are chosen so that any two sets of five ranks with the same sum
// have the same category in mixed suits, and, when both have five different
// ranks, the same in one suit. The table has one byte per sum: the low half
// the category in mixed suits, the high half in one suit.
class CategoryEvaluator {
 public:
  // A rank's key, rank 0 the Ace ... 12 the King. Each rank in turn, in the
  // order Ten, 6, 5, 3, Ace, 8, 7, 4, 9, 2, Jack, Queen, King, took the
  // smallest whole number for which no two sets of five of the ranks keyed so
  // far share a sum with different categories. Neither of the two largest
  // keys can be made smaller alone.
  static constexpr std::array<std::uint32_t, 13> kRankKey = {85,  6545, 21, 1723,  5,     1,    658,
                                                             199, 3835, 0,  14910, 31983, 41517};
  // Four Kings and a Queen.
  static constexpr std::uint32_t kLargestSum = 4 * kRankKey[12] + kRankKey[11];

  // Fills the table.
  CategoryEvaluator();

  // One evaluator built on the first call, then shared read-only by every
  // thread.
  static const CategoryEvaluator& Get();

  // The category of five different card values 0..51 (suit * 13 + rank), the
  // same as AnalyzeRanksAndSuits gives, in any order of the cards.
  PokerHand operator()(const std::uint8_t* cards) const {
    const std::uint64_t sum = kCardCode[cards[0]] + kCardCode[cards[1]] + kCardCode[cards[2]] +
                              kCardCode[cards[3]] + kCardCode[cards[4]] + kSuitBias;
    const unsigned one_suit = (sum & kFiveOfASuit) != 0 ? 4u : 0u;
    const auto key_sum = static_cast<std::size_t>(sum >> kKeyShift);
    return static_cast<PokerHand>((categories_[key_sum] >> one_suit) & 15u);
  }

 private:
  static constexpr int kKeyShift = 17;
  static constexpr std::uint64_t kSuitBias = 0x3333;
  static constexpr std::uint64_t kFiveOfASuit = 0x8888;
  static constexpr auto kCardCode = [] {
    std::array<std::uint64_t, kDeckSize> codes{};
    for (int card = 0; card < kDeckSize; ++card) {
      codes[card] = std::uint64_t{kRankKey[RankOf(card)]} << kKeyShift | std::uint64_t{1}
                                                                             << (4 * SuitOf(card));
    }
    return codes;
  }();

  std::vector<std::uint8_t> categories_;  // by the sum of the rank keys
};

// The shared evaluator's category of five cards; in a loop, hold the
// evaluator from Get() instead.
inline PokerHand FastCategory(const std::uint8_t* cards) {
  return CategoryEvaluator::Get()(cards);
}

}  // namespace vp
