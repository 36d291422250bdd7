#include "strategy/subset_tables.h"

#include <algorithm>
#include <bit>

#include "strategy/binomial.h"
#include "strategy/fast_hand.h"

namespace vp {

namespace {

constexpr int kRanks = 13;

// A multiset of k ranks r0 <= r1 <= ... is numbered as the set of the
// different numbers r0, r1 + 1, r2 + 2, ...: the sum over j of C(rj + j, j + 1).
constexpr auto kMultisetTerm = [] {
  std::array<std::array<std::uint32_t, kHandSize>, kRanks> term{};
  for (int r = 0; r < kRanks; ++r) {
    for (int j = 0; j < kHandSize; ++j)
      term[r][j] = static_cast<std::uint32_t>(Choose(r + j, j + 1));
  }
  return term;
}();

std::uint32_t MultisetIndex(const std::uint8_t* ascending, int size) {
  std::uint32_t index = 0;
  for (int j = 0; j < size; ++j) index += kMultisetTerm[ascending[j]][j];
  return index;
}

// The indices of a multiset with one more rank x, for x 0..12: with x after
// the first p ranks, the terms of those keep their places and the others
// move up one.
std::array<std::uint32_t, kRanks> MultisetIndicesWith(const std::uint8_t* ascending, int size) {
  std::array<std::uint32_t, kHandSize + 1> before{};  // terms of the first p ranks
  std::array<std::uint32_t, kHandSize + 1> after{};   // terms of the others, moved up
  for (int p = 0; p < size; ++p) before[p + 1] = before[p] + kMultisetTerm[ascending[p]][p];
  for (int p = size - 1; p >= 0; --p) after[p] = after[p + 1] + kMultisetTerm[ascending[p]][p + 1];
  std::array<std::uint32_t, kRanks> indices{};
  int p = 0;
  for (int x = 0; x < kRanks; ++x) {
    while (p < size && ascending[p] <= x) ++p;
    indices[x] = before[p] + kMultisetTerm[x][p] + after[p];
  }
  return indices;
}

// Calls visit(ascending ranks) for every multiset of `size` ranks.
template <typename Visit>
void ForEachMultiset(int size, Visit visit) {
  std::array<std::uint8_t, kHandSize> ranks{};
  auto walk = [&](auto& self, int j, int lowest) -> void {
    if (j == size) {
      visit(static_cast<const std::uint8_t*>(ranks.data()));
      return;
    }
    for (int r = lowest; r < kRanks; ++r) {
      ranks[j] = static_cast<std::uint8_t>(r);
      self(self, j + 1, r);
    }
  };
  walk(walk, 0, 0);
}

struct RankCounts {
  std::array<int, kRanks> of{};
  bool all_different = true;
};

RankCounts CountRanks(const std::uint8_t* ascending, int size) {
  RankCounts c;
  for (int j = 0; j < size; ++j) {
    if (++c.of[ascending[j]] > 1) c.all_different = false;
  }
  return c;
}

using Sums = std::array<std::uint64_t, kCategories>;

void AddTimes(Sums& sum, const SubsetTables::Counts32& counts, std::uint64_t times) {
  for (int c = 0; c < kCategories; ++c) sum[c] += counts[c] * times;
}

SubsetTables::Counts32 DividedBy(const Sums& sum, std::uint64_t divisor) {
  SubsetTables::Counts32 counts{};
  for (int c = 0; c < kCategories; ++c) counts[c] = static_cast<std::uint32_t>(sum[c] / divisor);
  return counts;
}

bool IsHigh(int rank) {
  return rank == 0 || rank >= 10;  // Ace, Jack, Queen, King
}

// The 48 hands that contain a set of four cards of several suits, by the
// shape of its ranks: the fifth card makes the hand.
SubsetTables::Counts32 CountsOfFourRanks(const RankCounts& held) {
  SubsetTables::Counts32 c{};
  int different = 0;
  int most = 0;
  int paired = -1;  // the rank of a pair, if any
  unsigned present = 0;
  for (int r = 0; r < kRanks; ++r) {
    if (held.of[r] == 0) continue;
    ++different;
    most = std::max(most, held.of[r]);
    if (held.of[r] == 2) paired = r;
    present |= 1u << r;
  }
  switch (different) {
    case 1:  // four of a kind: any fifth card keeps it
      c[FourOfAKind] = 48;
      break;
    case 2:
      if (most == 3) {  // the last of the three, 3 of the single, 44 others
        c[FourOfAKind] = 1;
        c[FullHouse] = 3;
        c[ThreeOfAKind] = 44;
      } else {  // two pair: 2 + 2 fill a full house, 44 others
        c[FullHouse] = 4;
        c[TwoPair] = 44;
      }
      break;
    case 3:  // a pair: 2 make three, 3 + 3 a second pair, 40 leave the pair
      c[ThreeOfAKind] = 2;
      c[TwoPair] = 6;
      c[IsHigh(paired) ? JacksOrBetter : Nothing] += 40;
      break;
    default:  // four ranks: 3 of each make a pair, 4 of each other rank
      for (int x = 0; x < kRanks; ++x) {
        if (held.of[x] != 0) {
          c[IsHigh(x) ? JacksOrBetter : Nothing] += 3;
        } else {
          c[fast_hand::kCategoriesOfRanks[present | 1u << x] & 15u] += 4;
        }
      }
      break;
  }
  return c;
}

// Four different ranks of one suit: of the 4 cards of each other rank, one
// is of that suit and makes its flush category instead.
SubsetTables::Counts32 CountsOfFourRanksOfOneSuit(const RankCounts& held) {
  SubsetTables::Counts32 c = CountsOfFourRanks(held);
  unsigned present = 0;
  for (int r = 0; r < kRanks; ++r) {
    if (held.of[r] != 0) present |= 1u << r;
  }
  for (int x = 0; x < kRanks; ++x) {
    if (held.of[x] != 0) continue;
    const unsigned choices = fast_hand::kCategoriesOfRanks[present | 1u << x];
    --c[choices & 15u];
    ++c[(choices >> 4) & 15u];
  }
  return c;
}

}  // namespace

std::uint32_t EntryOfRanks(const std::uint8_t* ascending_ranks, int size, bool one_suit) {
  return SubsetTables::kFirstEntry[size] + 2 * MultisetIndex(ascending_ranks, size) +
         (one_suit ? 1u : 0u);
}

namespace {

inline void CompareExchange(std::uint32_t& a, std::uint32_t& b) {
  const std::uint32_t low = std::min(a, b);
  b = std::max(a, b);
  a = low;
}

}  // namespace

RanksInOrder SortByRank(const DealtCards& cards) {
  // A sorting network over rank * 8 + position keeps the positions apart.
  std::uint32_t k0 = (cards[0] % kRanks) * 8u + 0;
  std::uint32_t k1 = (cards[1] % kRanks) * 8u + 1;
  std::uint32_t k2 = (cards[2] % kRanks) * 8u + 2;
  std::uint32_t k3 = (cards[3] % kRanks) * 8u + 3;
  std::uint32_t k4 = (cards[4] % kRanks) * 8u + 4;
  CompareExchange(k0, k1);
  CompareExchange(k3, k4);
  CompareExchange(k2, k4);
  CompareExchange(k2, k3);
  CompareExchange(k1, k4);
  CompareExchange(k0, k3);
  CompareExchange(k0, k2);
  CompareExchange(k1, k3);
  CompareExchange(k1, k2);
  const std::array<std::uint32_t, kHandSize> key = {k0, k1, k2, k3, k4};
  RanksInOrder order;
  for (int p = 0; p < kHandSize; ++p) {
    const unsigned position = key[p] & 7u;
    order.rank[p] = static_cast<std::uint8_t>(key[p] >> 3);
    order.suit_bit[p] = static_cast<std::uint8_t>(1u << (cards[position] / kRanks));
    order.hold_bit[p] = static_cast<std::uint8_t>(1u << position);
  }
  return order;
}

std::array<std::uint32_t, kHolds> EntriesOfHolds(const DealtCards& cards) {
  std::array<std::uint32_t, kHolds> entries;
  entries[kHolds - 1] = 0;
  ForEachHeldSet(cards, [&](unsigned hold, std::uint32_t entry) { entries[hold] = entry; });
  return entries;
}

std::uint64_t SubsetTables::BuildUnits() {
  return kEntries;
}

// Sets of four cards are counted from the thirteen ranks of the fifth card;
// each smaller set from the sets one card larger: a hand that contains a set
// of k cards contains 5 - k of its sets of k + 1, so the sum over the cards
// that can be added counts it 5 - k times.
SubsetTables SubsetTables::Build(unsigned /*threads*/, ProgressCounter* progress) {
  SubsetTables tables;
  auto& counts = tables.counts_;
  counts.assign(kEntries, Counts32{});

  ForEachMultiset(4, [&](const std::uint8_t* ranks) {
    const RankCounts held = CountRanks(ranks, 4);
    const std::uint32_t entry = EntryOfRanks(ranks, 4, false);
    counts[entry] = CountsOfFourRanks(held);
    counts[entry + 1] = held.all_different ? CountsOfFourRanksOfOneSuit(held) : counts[entry];
  });

  // The sums stay below 2^32: at most 51 times the 19,600 hands that hold
  // two given cards.
  for (int size = 3; size >= 1; --size) {
    ForEachMultiset(size, [&](const std::uint8_t* ranks) {
      const RankCounts held = CountRanks(ranks, size);
      std::array<std::uint32_t, kRanks> larger = MultisetIndicesWith(ranks, size);
      for (auto& index : larger) index = kFirstEntry[size + 1] + 2 * index;
      Counts32 mixed{};
      for (int x = 0; x < kRanks; ++x) {
        const auto left = static_cast<std::uint32_t>(4 - held.of[x]);
        for (int c = 0; c < kCategories; ++c) mixed[c] += left * counts[larger[x]][c];
      }
      // A set of one suit differs by the flushes: for each rank not in it,
      // one card of its suit turns the larger set into one of one suit.
      Counts32 one_suit = mixed;
      if (held.all_different) {
        for (int x = 0; x < kRanks; ++x) {
          if (held.of[x] != 0) continue;
          for (int c = 0; c < kCategories; ++c) {
            one_suit[c] += counts[larger[x] + 1][c] - counts[larger[x]][c];
          }
        }
      }
      const std::uint32_t entry = EntryOfRanks(ranks, size, false);
      const auto divisor = static_cast<std::uint32_t>(5 - size);
      for (int c = 0; c < kCategories; ++c) {
        mixed[c] /= divisor;
        one_suit[c] /= divisor;
      }
      // A single card is always of one suit.
      counts[entry] = size == 1 ? one_suit : mixed;
      counts[entry + 1] = one_suit;
    });
  }

  // Every card alone is a set of one suit.
  Sums all{};
  for (int x = 0; x < kRanks; ++x) AddTimes(all, counts[kFirstEntry[1] + 2 * x + 1], 4);
  counts[0] = counts[1] = DividedBy(all, 5);

  if (progress != nullptr) progress->Advance(BuildUnits());
  return tables;
}

const SubsetTables& SubsetTables::Shared() {
  static const SubsetTables tables = Build(1);
  return tables;
}

const SubsetTables::Counts32& SubsetTables::HandsContaining(int size, std::uint32_t index) const {
  std::array<std::uint8_t, kHandSize> cards{};
  ColexCards(index, size, cards.data());
  std::array<std::uint8_t, kHandSize> ranks{};
  unsigned suits = 0;
  for (int j = 0; j < size; ++j) {
    ranks[j] = static_cast<std::uint8_t>(cards[j] % kRanks);
    suits |= 1u << (cards[j] / kRanks);
  }
  std::sort(ranks.begin(), ranks.begin() + size);
  return counts_[EntryOfRanks(ranks.data(), size, std::has_single_bit(suits))];
}

std::array<CategoryCounts, kHolds> SubsetTables::CountDrawsForEveryHold(
    const DealtCards& hand) const {
  const auto entries = EntriesOfHolds(hand);
  // Signed sums over the supersets within the hand: hands holding subset S
  // and no other dealt card.
  std::array<std::array<std::int64_t, kCategories>, kHolds> exact{};
  for (unsigned hold = 0; hold < kHolds - 1; ++hold) {
    const Counts32& c = counts_[entries[hold]];
    for (int k = 0; k < kCategories; ++k) exact[hold][k] = c[k];
  }
  exact[kHolds - 1][FastCategory(hand.data())] = 1;
  for (unsigned bit = 1; bit < kHolds; bit <<= 1) {
    for (unsigned hold = 0; hold < kHolds; ++hold) {
      if ((hold & bit) != 0) continue;
      for (int k = 0; k < kCategories; ++k) exact[hold][k] -= exact[hold | bit][k];
    }
  }
  std::array<CategoryCounts, kHolds> by_hold{};
  for (unsigned hold = 0; hold < kHolds; ++hold) {
    for (int k = 0; k < kCategories; ++k) {
      by_hold[hold][k] = static_cast<std::uint64_t>(exact[hold][k]);
    }
  }
  return by_hold;
}

}  // namespace vp
