#include "strategy/category_evaluator.h"

#include <stdexcept>

#include "strategy/rank_counts.h"

namespace vp {

namespace {

// Calls visit(counts, key_sum) for every set of five ranks, each rank at
// most four times.
template <typename Visit>
void ForEachFiveRanks(int rank, int left, RankNibbles counts, std::uint32_t key_sum, Visit& visit) {
  if (left == 0) {
    visit(counts, key_sum);
    return;
  }
  if (left > kSuits * (kRanks - rank)) return;
  for (int times = 0; times <= left && times <= 4; ++times) {
    ForEachFiveRanks(rank + 1, left - times, counts + times * RankNibble(rank),
                     key_sum + times * CategoryEvaluator::kRankKey[rank], visit);
  }
}

}  // namespace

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
      const bool both_in_one_suit = (kept >> 4) != 0 && (entry >> 4) != 0;
      if ((kept & 15u) != (entry & 15u) || (both_in_one_suit && kept != entry)) {
        throw std::logic_error("two sets of ranks of different categories share a key sum");
      }
      entry |= kept;
    }
    categories_[sum] = static_cast<std::uint8_t>(entry);
    filled[sum] = true;
  };
  ForEachFiveRanks(0, 5, 0, 0, enter);
}

}  // namespace vp
