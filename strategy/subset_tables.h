#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "poker/poker_hand.h"
#include "strategy/card_text.h"
#include "strategy/category_counts.h"
#include "strategy/hold_by_ranks.h"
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

  // The tables take well under a millisecond to build, on the calling thread
  // whatever `threads` asks for.
  static SubsetTables Build(unsigned threads, ProgressCounter* progress = nullptr);

  // The tables built once for the whole program, on first use.
  static const SubsetTables& Shared();

  const Counts32& Entry(std::uint32_t entry) const { return counts_[entry]; }

  // The set of `size` cards with this colexicographic index among the sets of
  // its size.
  const Counts32& HandsContaining(int size, std::uint32_t index) const;

  // The draws of every hold of a dealt hand, from the tables alone: the hands
  // that contain the held cards, less those that also contain a discard, by
  // inclusion and exclusion over the discards.
  std::array<CategoryCounts, kHolds> CountDrawsForEveryHold(const DealtCards& hand) const;

 private:
  std::vector<Counts32> counts_;
};

// The entry of a set of ranks (given in ascending order) of this size.
std::uint32_t EntryOfRanks(const std::uint8_t* ascending_ranks, int size, bool one_suit);

// For each hold of five cards (bit i keeps card i) of up to four cards, the
// entry of the held cards; the entry for hold 31 is 0, unused.
std::array<std::uint32_t, kHolds> EntriesOfHolds(const DealtCards& cards);

}  // namespace vp
