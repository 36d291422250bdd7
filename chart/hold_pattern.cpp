#include "chart/hold_pattern.h"

#include <algorithm>
#include <array>
#include <bit>

#include "strategy/rank_counts.h"

namespace vp {

namespace {

constexpr int kTen = 10;
constexpr int kJack = 11;
constexpr int kAce = 14;

// The kept cards of a hold, by the facts the patterns are made of.
struct KeptCards {
  int count = 0;
  std::array<int, 15> of_rank{};  // by ace-high rank
  unsigned suits = 0;             // bit per suit kept
  RankNibbles nibbles = 0;        // for the category of five kept cards
  int high = 0;
  bool all_ten_or_higher = true;
  bool all_high = true;
};

KeptCards Gather(const DealtCards& hand, unsigned hold) {
  KeptCards k;
  for (int i = 0; i < 5; ++i) {
    if (((hold >> i) & 1u) == 0) continue;
    const int rank = AceHighRank(hand[i]);
    ++k.count;
    ++k.of_rank[rank];
    k.suits |= 1u << (hand[i] / 13);
    k.nibbles += RankNibble(hand[i] % 13);
    k.high += rank >= kJack ? 1 : 0;
    k.all_ten_or_higher = k.all_ten_or_higher && rank >= kTen;
    k.all_high = k.all_high && rank >= kJack;
  }
  return k;
}

// How many of the ten straights (Ace-low to Ace-high) hold every kept rank.
int StraightWays(const KeptCards& k) {
  int ways = 0;
  for (int low = 1; low <= 10; ++low) {
    bool fits = true;
    for (int rank = 2; rank <= kAce && fits; ++rank) {
      if (k.of_rank[rank] == 0) continue;
      const bool inside = rank >= low && rank <= low + 4;
      fits = inside || (rank == kAce && low == 1);
    }
    ways += fits ? 1 : 0;
  }
  return ways;
}

// The made hand of kept cards with a rank twice or more, if there is one.
bool MadeByRanks(const KeptCards& k, HoldPattern& p) {
  int pairs = 0, threes = 0, fours = 0, high_pair = 0;
  for (int rank = 2; rank <= kAce; ++rank) {
    const int n = k.of_rank[rank];
    pairs += n == 2 ? 1 : 0;
    threes += n == 3 ? 1 : 0;
    fours += n == 4 ? 1 : 0;
    high_pair += n == 2 && rank >= kJack ? 1 : 0;
  }
  int in_hand = 0;
  if (fours > 0) {
    p.shape = Shape::FourOfAKind, in_hand = 4;
  } else if (threes > 0 && pairs > 0) {
    p.shape = Shape::FullHouse, in_hand = 5;
  } else if (threes > 0) {
    p.shape = Shape::ThreeOfAKind, in_hand = 3;
  } else if (pairs == 2) {
    p.shape = Shape::TwoPair, in_hand = 4;
  } else if (pairs == 1) {
    p.shape = high_pair > 0 ? Shape::HighPair : Shape::LowPair, in_hand = 2;
  } else {
    return false;
  }
  p.extra = static_cast<std::uint8_t>(k.count - in_hand);
  return true;
}

Shape MadeOfFive(const KeptCards& k, bool suited) {
  switch (CategoryOfCounts(k.nibbles, suited)) {
    case RoyalFlush:
      return Shape::RoyalFlush;
    case StraightFlush:
      return Shape::StraightFlush;
    case Flush:
      return Shape::Flush;
    case Straight:
      return Shape::Straight;
    default:
      return Shape::NoDraw;
  }
}

std::uint8_t TenToAceBits(const KeptCards& k) {
  unsigned bits = 0;
  for (int rank = kTen; rank <= kAce; ++rank) bits |= k.of_rank[rank] > 0 ? 1u << (rank - kTen) : 0;
  return static_cast<std::uint8_t>(bits);
}

void SetDraw(const KeptCards& k, HoldPattern& p) {
  const int ways = StraightWays(k);
  if (p.suited && k.all_ten_or_higher) {
    p.shape = k.count == 2 ? Shape::HighCards : Shape::RoyalDraw;
    if (k.count == 2) p.ranks = TenToAceBits(k);
  } else if (p.suited) {
    p.shape = k.count >= 3 && ways > 0 ? Shape::StraightFlushDraw : Shape::FlushDraw;
    if (p.shape == Shape::StraightFlushDraw) p.ways = static_cast<std::uint8_t>(ways);
    if (p.shape == Shape::StraightFlushDraw || k.count < 4)
      p.high = static_cast<std::uint8_t>(k.high);
  } else if ((k.count == 2 && k.all_ten_or_higher) || (k.count == 3 && k.all_high)) {
    p.shape = Shape::HighCards;
    p.ranks = TenToAceBits(k);
  } else if (k.count >= 3 && ways > 0) {
    p.shape = Shape::StraightDraw;
    p.ways = static_cast<std::uint8_t>(ways);
    p.high = static_cast<std::uint8_t>(k.high);
  } else {
    p.shape = Shape::NoDraw;
    p.high = static_cast<std::uint8_t>(k.high);
  }
}

}  // namespace

int AceHighRank(std::uint8_t card) {
  const int rank = card % 13;
  return rank == 0 ? kAce : rank + 1;
}

std::uint32_t HoldPattern::Key() const {
  return static_cast<std::uint32_t>(shape) | std::uint32_t{kept} << 5 | std::uint32_t{extra} << 8 |
         std::uint32_t{ways} << 11 | std::uint32_t{high} << 14 | std::uint32_t{ranks} << 17 |
         std::uint32_t{suited} << 22;
}

HoldPattern HoldPattern::FromKey(std::uint32_t key) {
  HoldPattern p;
  p.shape = static_cast<Shape>(key & 31u);
  p.kept = static_cast<std::uint8_t>((key >> 5) & 7u);
  p.extra = static_cast<std::uint8_t>((key >> 8) & 7u);
  p.ways = static_cast<std::uint8_t>((key >> 11) & 7u);
  p.high = static_cast<std::uint8_t>((key >> 14) & 7u);
  p.ranks = static_cast<std::uint8_t>((key >> 17) & 31u);
  p.suited = ((key >> 22) & 1u) != 0;
  return p;
}

HoldPattern PatternOfHold(const DealtCards& hand, unsigned hold) {
  HoldPattern p;
  const KeptCards k = Gather(hand, hold);
  p.kept = static_cast<std::uint8_t>(k.count);
  if (k.count == 0) return p;
  if (MadeByRanks(k, p)) return p;
  p.suited = k.count >= 2 && std::popcount(k.suits) == 1;
  if (k.count == 5) {
    p.shape = MadeOfFive(k, p.suited);
    if (p.shape == Shape::NoDraw) p.high = static_cast<std::uint8_t>(k.high);
    return p;
  }
  if (k.count == 1) {
    p.shape = Shape::OneCard;
    for (int rank = 2; rank <= kAce; ++rank) {
      if (k.of_rank[rank] > 0) p.ranks = static_cast<std::uint8_t>(rank);
    }
    return p;
  }
  SetDraw(k, p);
  return p;
}

}  // namespace vp
