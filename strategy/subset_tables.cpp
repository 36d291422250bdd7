#include "strategy/subset_tables.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "strategy/binomial.h"
#include "strategy/category_evaluator.h"
#include "strategy/multiset_index.h"
#include "strategy/rank_counts.h"

namespace vp {

namespace {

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
  std::uint32_t k0 = RankOf(cards[0]) * 8u + 0;
  std::uint32_t k1 = RankOf(cards[1]) * 8u + 1;
  std::uint32_t k2 = RankOf(cards[2]) * 8u + 2;
  std::uint32_t k3 = RankOf(cards[3]) * 8u + 3;
  std::uint32_t k4 = RankOf(cards[4]) * 8u + 4;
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
    order.suit_bit[p] = static_cast<std::uint8_t>(1u << SuitOf(cards[position]));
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

// Builds the tables from the largest sets down: sets of four cards by the
// shape of their ranks, each smaller set from the sets one card larger. A
// hand that contains a set of k cards contains 5 - k of its sets of k + 1,
// so the sum over the cards that can be added counts it 5 - k times. The
// sums go four categories at a time, in vectors of four lanes (SSE2 on
// x86-64, split into scalars where there are none); they stay below 2^32, at
// most 51 times the 19,600 hands that hold two given cards.
class TableBuilder {
 public:
  typedef std::uint32_t Lanes __attribute__((vector_size(16)));
  struct Twelve {
    Lanes lane[3];
  };
  using Padded = SubsetTables::Padded;
  static_assert(sizeof(Twelve) == sizeof(Padded));

  explicit TableBuilder(std::vector<Padded>& counts) : counts_(counts) {}

  void Run() {
    ForEachMultiset(4, [&](const std::uint8_t* ranks) { FourRanks(ranks); });
    for (int size = 3; size >= 1; --size) {
      ForEachMultiset(size, [&](const std::uint8_t* ranks) { FewerRanks(ranks, size); });
    }
    // Every card alone is a set of one suit.
    std::array<std::uint64_t, kCategories> all{};
    for (int x = 0; x < kRanks; ++x) {
      const auto& one = counts_[SubsetTables::kFirstEntry[1] + 2 * x + 1].counts;
      for (int c = 0; c < kCategories; ++c) all[c] += 4 * std::uint64_t{one[c]};
    }
    for (int c = 0; c < kCategories; ++c) {
      counts_[0].counts[c] = counts_[1].counts[c] = static_cast<std::uint32_t>(all[c] / 5);
    }
  }

 private:
  static bool IsHigh(int rank) {
    return rank == 0 || rank >= 10;  // Ace, Jack, Queen, King
  }

  // The 48 hands that contain four cards, by the shape of their ranks: the
  // fifth card makes the hand.
  void FourRanks(const std::uint8_t* r) {
    const std::uint32_t entry = EntryOfRanks(r, 4, false);
    SubsetTables::Counts32 mixed{};
    SubsetTables::Counts32 one_suit{};
    const bool e01 = r[0] == r[1];
    const bool e12 = r[1] == r[2];
    const bool e23 = r[2] == r[3];
    switch (int{e01} + int{e12} + int{e23}) {
      case 3:  // four of a kind: any fifth card keeps it
        mixed[FourOfAKind] = 48;
        break;
      case 2:
        if (e01 && e23) {  // two pair: 2 + 2 fill a full house, 44 others
          mixed[FullHouse] = 4;
          mixed[TwoPair] = 44;
        } else {  // the last of the three, 3 of the single, 44 others
          mixed[FourOfAKind] = 1;
          mixed[FullHouse] = 3;
          mixed[ThreeOfAKind] = 44;
        }
        break;
      case 1: {  // a pair: 2 make three, 3 + 3 a second pair, 40 leave the pair
        const int pair = e01 ? r[0] : e12 ? r[1] : r[2];
        mixed[ThreeOfAKind] = 2;
        mixed[TwoPair] = 6;
        mixed[IsHigh(pair) ? JacksOrBetter : Nothing] = 40;
        break;
      }
      default: {  // four ranks: 3 of each make a pair, 4 of each other rank,
                  // of which one of the suit of four cards of one suit
        const unsigned present = 1u << r[0] | 1u << r[1] | 1u << r[2] | 1u << r[3];
        for (int x = 0; x < kRanks; ++x) {
          if ((present >> x) & 1u) {
            const PokerHand pair = IsHigh(x) ? JacksOrBetter : Nothing;
            mixed[pair] += 3;
            one_suit[pair] += 3;
          } else {
            const unsigned choices = rank_counts::kCategoriesOfFiveRanks[present | 1u << x];
            mixed[choices & 15u] += 4;
            one_suit[choices & 15u] += 3;
            one_suit[(choices >> 4) & 15u] += 1;
          }
        }
        counts_[entry].counts = mixed;
        counts_[entry + 1].counts = one_suit;
        return;
      }
    }
    counts_[entry].counts = mixed;
    counts_[entry + 1].counts = mixed;
  }

  // Sets of one to three cards from the sets with one card more: a rank
  // that the set holds n of can add 4 - n cards, so the sum is four times
  // that over all ranks less one for each card held. A set of one suit
  // differs by the flushes: for each rank not in it, one card of its suit
  // turns the larger set into one of one suit.
  void FewerRanks(const std::uint8_t* ranks, int size) {
    std::array<std::uint32_t, kRanks> larger = MultisetIndicesWith(ranks, size);
    for (auto& index : larger) index = SubsetTables::kFirstEntry[size + 1] + 2 * index;
    unsigned present = 0;
    for (int j = 0; j < size; ++j) present |= 1u << ranks[j];
    const bool all_different = std::popcount(present) == size;

    Twelve mixed = Load(larger[0]);
    for (int x = 1; x < kRanks; ++x) Add(mixed, Load(larger[x]));
    for (int k = 0; k < 3; ++k) mixed.lane[k] <<= 2;
    for (int j = 0; j < size; ++j) Subtract(mixed, Load(larger[ranks[j]]));
    Twelve one_suit = mixed;
    if (all_different) {
      for (int x = 0; x < kRanks; ++x) {
        if ((present >> x) & 1u) continue;
        Add(one_suit, Load(larger[x] + 1));
        Subtract(one_suit, Load(larger[x]));
      }
    }
    DivideBySetsPerHand(mixed, size);
    DivideBySetsPerHand(one_suit, size);
    const std::uint32_t entry = EntryOfRanks(ranks, size, false);
    // A single card is always of one suit.
    Store(entry, size == 1 ? one_suit : mixed);
    Store(entry + 1, one_suit);
  }

  Twelve Load(std::uint32_t entry) const {
    Twelve t;
    std::memcpy(&t, &counts_[entry], sizeof t);
    return t;
  }
  // Padded is trivially copyable; only its initialisers make the compiler ask.
  void Store(std::uint32_t entry, const Twelve& t) {
    std::memcpy(static_cast<void*>(&counts_[entry]), &t, sizeof t);
  }
  static void Add(Twelve& a, const Twelve& b) {
    for (int k = 0; k < 3; ++k) a.lane[k] += b.lane[k];
  }
  static void Subtract(Twelve& a, const Twelve& b) {
    for (int k = 0; k < 3; ++k) a.lane[k] -= b.lane[k];
  }
  // By 5 - size, a constant in each branch.
  static void DivideBySetsPerHand(Twelve& t, int size) {
    for (int k = 0; k < 3; ++k) {
      switch (size) {
        case 3:
          t.lane[k] /= 2;
          break;
        case 2:
          t.lane[k] /= 3;
          break;
        default:
          t.lane[k] /= 4;
          break;
      }
    }
  }

  std::vector<Padded>& counts_;
};

SubsetTables SubsetTables::Build(ProgressCounter* progress) {
  SubsetTables tables;
  tables.counts_.assign(kEntries, Padded{});
  TableBuilder(tables.counts_).Run();
  if (progress != nullptr) progress->Advance(BuildUnits());
  return tables;
}

const SubsetTables& SubsetTables::Shared() {
  static const SubsetTables tables = Build();
  return tables;
}

const SubsetTables::Counts32& SubsetTables::HandsContaining(int size, std::uint32_t index) const {
  std::array<std::uint8_t, kHandSize> cards{};
  ColexCards(index, size, cards.data());
  std::array<std::uint8_t, kHandSize> ranks{};
  unsigned suits = 0;
  for (int j = 0; j < size; ++j) {
    ranks[j] = static_cast<std::uint8_t>(RankOf(cards[j]));
    suits |= 1u << SuitOf(cards[j]);
  }
  std::sort(ranks.begin(), ranks.begin() + size);
  return counts_[EntryOfRanks(ranks.data(), size, std::has_single_bit(suits))].counts;
}

std::array<CategoryCounts, kHolds> SubsetTables::CountDrawsForEveryHold(
    const DealtCards& hand) const {
  const auto entries = EntriesOfHolds(hand);
  // Signed sums over the supersets within the hand: hands holding subset S
  // and no other dealt card.
  std::array<std::array<std::int64_t, kCategories>, kHolds> exact{};
  for (unsigned hold = 0; hold < kHolds - 1; ++hold) {
    const Counts32& c = counts_[entries[hold]].counts;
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
