/*
 * Builds the table behind the one-sum lookup by walking the sets of five ranks, adding up each
 * set's keys and storing its categories at that sum. The build also proves the keys: a clash
 * between categories throws, so no evaluator exists with a wrong entry.
 */
#include "strategy/category_evaluator.h"

#include <stdexcept>

#include "strategy/multiset_index.h"
#include "strategy/rank_counts.h"

namespace vp {

const CategoryEvaluator& CategoryEvaluator::Get() {
  static const CategoryEvaluator evaluator;
  return evaluator;
}

CategoryEvaluator::CategoryEvaluator() : categories_(kLargestSum + 1) {
  std::vector<bool> filled(categories_.size());
  auto enter = [&](RankNibbles counts, std::uint32_t sum) {
    unsigned entry = AllDifferent(counts) ? CategoriesOfFiveDifferent(counts)
                                          : unsigned{CategoryOfCounts(counts, false)};
    if (filled[sum]) {
      // Sets of ranks share a sum only where their categories agree; the
      // category in one suit is known only for five different ranks.
      const unsigned kept = categories_[sum];
      // A high half of 0 marks a repeated rank, since five different ranks in one suit make at
      // least a Flush, 5. A plain straight has 4 below and StraightFlush, 8, above: 0x84.
      const bool both_in_one_suit = (kept >> 4) != 0 && (entry >> 4) != 0;
      if ((kept & 15u) != (entry & 15u) || (both_in_one_suit && kept != entry)) {
        throw std::logic_error("two sets of ranks of different categories share a key sum");
      }
      entry |= kept;
    }
    categories_[sum] = static_cast<std::uint8_t>(entry);
    filled[sum] = true;
  };
  ForEachMultiset(kHandSize, [&](const std::uint8_t* ranks) {
    RankNibbles counts = 0;
    std::uint32_t sum = 0;
    for (int j = 0; j < kHandSize; ++j) {
      counts += RankNibble(ranks[j]);
      sum += kRankKey[ranks[j]];
    }
    enter(counts, sum);
  });
}

}  // namespace vp
