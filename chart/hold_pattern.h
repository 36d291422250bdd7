#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "strategy/card_text.h"

namespace vp {

// What a hold keeps, in the words players use. Made hands are what the kept
// cards already are; draws are what they may become.
enum class Shape : std::uint8_t {
  DrawFive,
  RoyalFlush,
  StraightFlush,
  FourOfAKind,
  FullHouse,
  Flush,
  Straight,
  ThreeOfAKind,
  TwoPair,
  HighPair,
  LowPair,
  RoyalDraw,          // three or four to a royal flush
  StraightFlushDraw,  // three or four suited cards that can still make a straight flush
  FlushDraw,          // two to four suited cards that can make only a flush
  StraightDraw,       // three or four unsuited cards that can still make a straight
  HighCards,          // two or three high cards named by rank, suited or not
  OneCard,            // one card, named by rank
  NoDraw,             // anything else: cards that aim at nothing in particular
};

// Every hold of every deal has exactly one pattern; two holds with the same
// pattern are described by the same words.
struct HoldPattern {
  Shape shape = Shape::DrawFive;
  std::uint8_t kept = 0;      // cards kept
  std::uint8_t extra = 0;     // made hands: cards kept beside the hand
  std::uint8_t ways = 0;      // straight and straight flush draws: straights still open
  std::uint8_t high = 0;      // draws: Jacks, Queens, Kings and Aces kept
  std::uint8_t rank_set = 0;  // HighCards: the ranks kept, bit 0 Ten .. bit 4 Ace
  std::uint8_t rank = 0;      // OneCard: the rank kept, 2..14 (Ace 14)
  bool suited = false;        // two or more kept cards, all of one suit

  auto operator<=>(const HoldPattern&) const = default;

  // A number that tells patterns apart, below 2^23, and its inverse (rank
  // and rank_set share their place: no shape has both).
  std::uint32_t Key() const;
  static HoldPattern FromKey(std::uint32_t key);
};

// A rank counted with the Ace high: 2..14.
int AceHighRank(std::uint8_t card);

HoldPattern PatternOfHold(const DealtCards& hand, unsigned hold);

// "four to a royal flush", "suited QJ", "Jack alone".
std::string PatternText(const HoldPattern& pattern);

}  // namespace vp
