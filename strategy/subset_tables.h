#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "poker/poker_hand.h"
#include "strategy/binomial.h"
#include "strategy/card_text.h"
#include "strategy/category_counts.h"
#include "strategy/hold_by_ranks.h"
#include "strategy/multiset_index.h"
#include "strategy/progress_counter.h"

namespace vp {

// For every set of up to four cards, how many of the 2,598,960 hands that
// contain it end in each category.
//
// Those counts depend only on the ranks of the set and on whether its cards
// are all of one suit: the hands that contain the set are the set and every
// way of adding the missing cards, and how many cards of each rank are left
// to add depends on the ranks alone, while a flush needs the set to be of one
// suit and then adds exactly one card of that suit for each rank not in the
// set. So the tables keep one entry per multiset of ranks (1, 13, 91, 455 and
// 1,820 of sizes 0 to 4) and suitedness: 4,760 entries in place of the
// 294,204 sets of cards, small enough to stay in the processor's caches.
class SubsetTables {
 public:
  using Counts32 = std::array<std::uint32_t, 10>;

  // Entries: for each size, each multiset of ranks twice, the second for a
  // set all of one suit (for a set of one card both entries are the same,
  // for sets with two cards of one rank the second is never asked for).
  static constexpr std::array<std::uint32_t, 6> kFirstEntry = {0, 2, 28, 210, 1120, 4760};
  static constexpr std::uint32_t kEntries = kFirstEntry[5];

  // Work units that Build reports to a progress counter.
  static std::uint64_t BuildUnits();

  // Builds the tables on the calling thread: they are small enough that
  // spreading them over threads would cost about as much as it saves.
  static SubsetTables Build(ProgressCounter* progress = nullptr);

  // The tables built once for the whole program, on first use (RankHolds
  // uses these, so its first call in a program pays for the building).
  static const SubsetTables& Shared();

  const Counts32& Entry(std::uint32_t entry) const { return counts_[entry].counts; }

  // The set of `size` cards with this colexicographic index among the sets of
  // its size.
  const Counts32& HandsContaining(int size, std::uint32_t index) const;

  // The draws of every hold of a dealt hand, from the tables alone: the hands
  // that contain the held cards, less those that also contain a discard, by
  // inclusion and exclusion over the discards.
  std::array<CategoryCounts, kHolds> CountDrawsForEveryHold(const DealtCards& hand) const;

 private:
  // Two lanes of padding make three vectors of four for building.
  struct alignas(16) Padded {
    Counts32 counts{};
    std::array<std::uint32_t, 2> padding{};
  };
  friend class TableBuilder;

  std::vector<Padded> counts_;
};

// The entry of a set of ranks (given in ascending order) of this size.
std::uint32_t EntryOfRanks(const std::uint8_t* ascending_ranks, int size, bool one_suit);

// The cards of a hand by ascending rank: each one's rank, its suit as a bit
// and its position in the hand as a bit.
struct RanksInOrder {
  std::array<std::uint8_t, kHandSize> rank;
  std::array<std::uint8_t, kHandSize> suit_bit;
  std::array<std::uint8_t, kHandSize> hold_bit;
};

RanksInOrder SortByRank(const DealtCards& cards);

namespace subset_walk {

// How much a card of each rank adds to the entry of a held set when it comes
// after `size` held cards of no higher rank: its term of the multiset index,
// twice, since the entries of a size are two per index, after those of the
// smaller sizes.
inline constexpr auto kEntryStep = [] {
  std::array<std::array<std::uint32_t, kHandSize>, kRanks> step{};
  for (int rank = 0; rank < kRanks; ++rank) {
    for (int size = 0; size < kHandSize; ++size) {
      step[rank][size] = 2 * kMultisetTerm[rank][size] + SubsetTables::kFirstEntry[size + 1] -
                         SubsetTables::kFirstEntry[size];
    }
  }
  return step;
}();

// Visits the held sets that add places P.. to a set of `Size` cards; each
// set is reached from the one without its highest place. Unrolled at compile
// time into straight-line code.
template <int P, int Size, typename Visit>
[[gnu::always_inline]] inline void Walk(const RanksInOrder& order, unsigned hold,
                                        std::uint32_t entry, unsigned suits, Visit& visit) {
  if constexpr (P < kHandSize) {
    if constexpr (Size + 1 < kHandSize) {
      const unsigned with_hold = hold | order.hold_bit[P];
      const unsigned with_suits = suits | order.suit_bit[P];
      const std::uint32_t with_entry = entry + kEntryStep[order.rank[P]][Size];
      visit(with_hold, with_entry + ((with_suits & (with_suits - 1)) == 0 ? 1u : 0u));
      Walk<P + 1, Size + 1>(order, with_hold, with_entry, with_suits, visit);
    }
    Walk<P + 1, Size>(order, hold, entry, suits, visit);
  }
}

}  // namespace subset_walk

// Calls visit(hold, entry) for each hold of the five cards (bit i keeps card
// i) of up to four cards, with the entry of the held cards in the tables.
template <typename Visit>
inline void ForEachHeldSet(const DealtCards& cards, Visit visit) {
  const RanksInOrder order = SortByRank(cards);
  visit(0u, SubsetTables::kFirstEntry[0]);
  subset_walk::Walk<0, 0>(order, 0, SubsetTables::kFirstEntry[0], 0, visit);
}

// The same as a table by hold; the entry for hold 31 is 0, unused.
std::array<std::uint32_t, kHolds> EntriesOfHolds(const DealtCards& cards);

}  // namespace vp
