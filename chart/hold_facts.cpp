#include "chart/hold_facts.h"

#include <algorithm>
#include <numeric>

#include "chart/refinement.h"
#include "strategy/hold_ranking.h"
#include "strategy/optimal_return.h"
#include "strategy/subset_tables.h"

namespace vp {

namespace {

std::uint32_t RankCode(const DealtCards& hand, unsigned hold) {
  std::array<int, 15> of_rank{};
  for (int i = 0; i < 5; ++i) {
    if (((hold >> i) & 1u) != 0) ++of_rank[AceHighRank(hand[i])];
  }
  std::uint32_t code = 0;
  int digits = 0;
  for (int rank = 14; rank >= 2; --rank) {
    for (int n = 0; n < of_rank[rank]; ++n, ++digits)
      code = code << 4 | static_cast<std::uint32_t>(rank);
  }
  return code << (4 * (5 - digits));
}

int SuitDiscards(const DealtCards& hand, unsigned hold) {
  unsigned kept_suits = 0;
  for (int i = 0; i < 5; ++i) {
    if (((hold >> i) & 1u) != 0) kept_suits |= 1u << (hand[i] / 13);
  }
  int n = 0;
  for (int i = 0; i < 5; ++i) {
    if (((hold >> i) & 1u) == 0 && ((kept_suits >> (hand[i] / 13)) & 1u) != 0) ++n;
  }
  return n;
}

}  // namespace

std::array<HoldFacts, kHolds> FactsOfHolds(const DealtCards& hand, const PaySchedule& pay) {
  const auto counts = SubsetTables::Shared().CountDrawsForEveryHold(hand);
  std::array<HoldFacts, kHolds> facts;
  for (unsigned hold = 0; hold < kHolds; ++hold) {
    HoldFacts& f = facts[hold];
    f.pattern = PatternOfHold(hand, hold);
    f.refinements = RefinementsOfHold(hand, hold, f.pattern);
    f.rank_code = RankCode(hand, hold);
    f.suit_discards = SuitDiscards(hand, hold);
    const auto draws = std::accumulate(counts[hold].begin(), counts[hold].end(), std::uint64_t{0});
    f.shares = static_cast<std::int64_t>(PaySum(counts[hold], pay) * (kDrawWeight / draws));
  }
  return facts;
}

bool KeptRatherThan(const HoldFacts& a, const HoldFacts& b) {
  if (a.rank_code != b.rank_code) return a.rank_code > b.rank_code;
  if (a.suit_discards != b.suit_discards) return a.suit_discards < b.suit_discards;
  return a.shares > b.shares;
}

}  // namespace vp
