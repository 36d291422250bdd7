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
// contain it end in each category; for every hand, its category. Sets are
// found by their colexicographic index among the sets of their size.
class SubsetTables {
 public:
  using Counts32 = std::array<std::uint32_t, 10>;

  // Work units that Build reports to a progress counter.
  static std::uint64_t BuildUnits();

  static SubsetTables Build(unsigned threads, ProgressCounter* progress = nullptr);

  PokerHand HandCategory(std::uint32_t hand_index) const { return category_of_hand_[hand_index]; }
  const Counts32& HandsContaining(int size, std::uint32_t index) const {
    return containing_[size][index];
  }

  // The draws of every hold of a dealt hand, from the tables alone: the hands
  // that contain the held cards, less those that also contain a discard, by
  // inclusion and exclusion over the discards.
  std::array<CategoryCounts, kHolds> CountDrawsForEveryHold(const DealtCards& hand) const;

 private:
  void FillHandCategories(unsigned threads, ProgressCounter* progress);
  void FillFourCardSets(unsigned threads, ProgressCounter* progress);
  void FillSmallerSets(int size);

  std::vector<PokerHand> category_of_hand_;
  std::array<std::vector<Counts32>, 5> containing_;
};

// The colexicographic index of each of the 32 subsets of five ascending
// cards, by subset (bit i for card i).
std::array<std::uint32_t, 32> SubsetIndices(const std::uint8_t* ascending);

}  // namespace vp
