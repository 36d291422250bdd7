#include "chart/hold_pattern.h"

#include <array>
#include <bit>

#include "cards/card_value.h"
#include "strategy/rank_counts.h"

namespace vp {

namespace {

constexpr int kTen = 10;
constexpr int kJack = 11;
constexpr int kAce = 14;

// The kept cards of a hold, by the facts the patterns are made of.
struct KeptCards {
  int count = 0;
  std::uint64_t counts = 0;  // four bits per ace-high rank: how many are kept
  unsigned ranks = 0;        // bit per ace-high rank kept
  unsigned suits = 0;        // bit per suit kept
  RankNibbles nibbles = 0;   // for the category of five kept cards
};

constexpr std::uint64_t kLowBits = 0x1111111111111111;
constexpr unsigned kHighRanks = 0xfu << kJack;    // Jack to Ace
constexpr unsigned kTenOrHigher = 0x1fu << kTen;  // Ten to Ace

KeptCards Gather(const DealtCards& hand, unsigned hold) {
  KeptCards k;
  for (int i = 0; i < 5; ++i) {
    if (((hold >> i) & 1u) == 0) continue;
    const int rank = AceHighRank(hand[i]);
    ++k.count;
    // At most five cards are added, so a rank's four bits cannot carry into the next rank.
    k.counts += std::uint64_t{1} << (4 * rank);
    k.ranks |= 1u << rank;
    k.suits |= 1u << SuitOf(hand[i]);
    k.nibbles += RankNibble(RankOf(hand[i]));
  }
  return k;
}

// How many of the ten straights (Ace-low to Ace-high) hold every kept rank.
int StraightWays(unsigned ranks) {
  static constexpr auto kStraights = [] {
    std::array<unsigned, 10> straights{};
    straights[0] = 1u << kAce | 0x3cu;  // Ace, 2, 3, 4, 5
    for (int low = 2; low <= 10; ++low) straights[low - 1] = 0x1fu << low;
    return straights;
  }();
  int ways = 0;
  // A straight stays open if no kept rank lies outside it: 9, 10, Jack fit the runs from 7, 8 and
  // 9, so 3 ways. Ranks are bits here, so a pair would go unnoticed and must be ruled out first.
  for (const unsigned straight : kStraights) ways += (ranks & ~straight) == 0 ? 1 : 0;
  return ways;
}

// The made hand of kept cards with a rank twice or more, if there is one.
bool MadeByRanks(const KeptCards& k, HoldPattern& p) {
  const std::uint64_t twos = (k.counts >> 1) & kLowBits;  // counts 2 and 3
  const std::uint64_t fours = (k.counts >> 2) & kLowBits;
  const std::uint64_t threes = twos & k.counts;
  const std::uint64_t pairs = twos & ~k.counts;
  constexpr std::uint64_t kHighPairs = std::uint64_t{0x1111} << (4 * kJack);
  struct Made {
    Shape shape;
    int in_hand;  // cards that make it
  };
  Made made{};
  if (fours != 0) {
    made = {Shape::FourOfAKind, 4};
  } else if (threes != 0 && pairs != 0) {
    made = {Shape::FullHouse, 5};
  } else if (threes != 0) {
    made = {Shape::ThreeOfAKind, 3};
  } else if (std::popcount(pairs) == 2) {
    made = {Shape::TwoPair, 4};
  } else if (pairs != 0) {
    made = {(pairs & kHighPairs) != 0 ? Shape::HighPair : Shape::LowPair, 2};
  } else {
    return false;
  }
  p.shape = made.shape;
  p.extra = static_cast<std::uint8_t>(k.count - made.in_hand);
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
  // Ranks below Ten are shifted out, so this suits holds of Ten or higher: Queen and Jack, bits 12
  // and 11, become bits 2 and 1, value 6.
  return static_cast<std::uint8_t>(k.ranks >> kTen);
}

void SetDraw(const KeptCards& k, HoldPattern& p) {
  const int ways = StraightWays(k.ranks);
  const auto high = static_cast<std::uint8_t>(std::popcount(k.ranks & kHighRanks));
  const bool all_ten_or_higher = (k.ranks & ~kTenOrHigher) == 0;
  const bool all_high = (k.ranks & ~kHighRanks) == 0;
  if (p.suited && all_ten_or_higher) {
    p.shape = k.count == 2 ? Shape::HighCards : Shape::RoyalDraw;
    if (k.count == 2) p.rank_set = TenToAceBits(k);
  } else if (p.suited) {
    p.shape = k.count >= 3 && ways > 0 ? Shape::StraightFlushDraw : Shape::FlushDraw;
    if (p.shape == Shape::StraightFlushDraw) p.ways = static_cast<std::uint8_t>(ways);
    if (p.shape == Shape::StraightFlushDraw || k.count < 4) p.high = high;
  } else if ((k.count == 2 && all_ten_or_higher) || (k.count == 3 && all_high)) {
    p.shape = Shape::HighCards;
    p.rank_set = TenToAceBits(k);
  } else if (k.count >= 3 && ways > 0) {
    p.shape = Shape::StraightDraw;
    p.ways = static_cast<std::uint8_t>(ways);
    p.high = high;
  } else {
    p.shape = Shape::NoDraw;
    p.high = high;
  }
}

}  // namespace

int AceHighRank(std::uint8_t card) {
  const int rank = RankOf(card);
  return rank == 0 ? kAce : rank + 1;
}

namespace {

// The fields of a pattern's key, low bits first: where each stands and how
// many bits it takes.
struct KeyField {
  unsigned shift;
  unsigned bits;
};
enum Field {
  kShapeField,
  kKeptField,
  kExtraField,
  kWaysField,
  kHighField,
  kRanksField,
  kSuitedField
};
constexpr std::array<KeyField, 7> kKeyFields = {
    {{0, 5}, {5, 3}, {8, 3}, {11, 3}, {14, 3}, {17, 5}, {22, 1}}};

std::array<unsigned, kKeyFields.size()> FieldValues(const HoldPattern& p) {
  return {static_cast<unsigned>(p.shape), p.kept,  p.extra, p.ways, p.high,
          unsigned{p.rank_set} | p.rank,  p.suited};
}

}  // namespace

std::uint32_t HoldPattern::Key() const {
  const auto values = FieldValues(*this);
  std::uint32_t key = 0;
  for (std::size_t f = 0; f < kKeyFields.size(); ++f) key |= values[f] << kKeyFields[f].shift;
  return key;
}

HoldPattern HoldPattern::FromKey(std::uint32_t key) {
  const auto field = [key](Field f) {
    return static_cast<std::uint8_t>((key >> kKeyFields[f].shift) &
                                     ((1u << kKeyFields[f].bits) - 1));
  };
  HoldPattern p;
  p.shape = static_cast<Shape>(field(kShapeField));
  p.kept = field(kKeptField);
  p.extra = field(kExtraField);
  p.ways = field(kWaysField);
  p.high = field(kHighField);
  (p.shape == Shape::OneCard ? p.rank : p.rank_set) = field(kRanksField);
  p.suited = field(kSuitedField) != 0;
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
    if (p.shape == Shape::NoDraw)
      p.high = static_cast<std::uint8_t>(std::popcount(k.ranks & kHighRanks));
    return p;
  }
  if (k.count == 1) {
    p.shape = Shape::OneCard;
    p.rank = static_cast<std::uint8_t>(std::countr_zero(k.ranks));
    return p;
  }
  SetDraw(k, p);
  return p;
}

}  // namespace vp
