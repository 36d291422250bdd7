#include "chart/hold_facts.h"

#include <algorithm>
#include <utility>

#include "cards/card_value.h"
#include "chart/refinement.h"
#include "strategy/binomial.h"
#include "strategy/hold_ranking.h"
#include "strategy/hold_subsets.h"
#include "strategy/optimal_return.h"
#include "strategy/subset_tables.h"

namespace vp {

namespace {

// The shares of a deal that one draw of a hold keeping k cards stands for.
constexpr auto kSharesPerDraw = [] {
  std::array<std::uint64_t, 6> shares{};
  // 47 cards are left to draw from, so holding 4 has 47 draws and holding 3 has 1081. The values
  // are exact only if kDrawWeight is a multiple of each count, as the division drops a remainder.
  for (int kept = 0; kept <= 5; ++kept) shares[kept] = kDrawWeight / Choose(47, 5 - kept);
  return shares;
}();

// The hand's places by ace-high rank, highest first, and each card's suit.
struct HandOrder {
  std::array<int, 5> place_by_rank{};
  std::array<std::uint32_t, 5> rank{};
  std::array<unsigned, 5> suit_bit{};
};

HandOrder OrderHand(const DealtCards& hand) {
  HandOrder o;
  for (int i = 0; i < 5; ++i) {
    o.place_by_rank[i] = i;
    o.suit_bit[i] = 1u << SuitOf(hand[i]);
  }
  auto higher = [&](int a, int b) { return AceHighRank(hand[a]) > AceHighRank(hand[b]); };
  for (int i = 1; i < 5; ++i) {
    for (int j = i; j > 0 && higher(o.place_by_rank[j], o.place_by_rank[j - 1]); --j) {
      std::swap(o.place_by_rank[j], o.place_by_rank[j - 1]);
    }
  }
  for (int i = 0; i < 5; ++i)
    o.rank[i] = static_cast<std::uint32_t>(AceHighRank(hand[o.place_by_rank[i]]));
  return o;
}

std::uint32_t RankCode(const HandOrder& o, unsigned hold) {
  std::uint32_t code = 0;
  int digits = 0;
  for (int i = 0; i < 5; ++i) {
    if (((hold >> o.place_by_rank[i]) & 1u) == 0) continue;
    code = code << 4 | o.rank[i];
    ++digits;
  }
  return code << (4 * (5 - digits));
}

int SuitDiscards(const HandOrder& o, unsigned hold) {
  unsigned kept_suits = 0;
  // All kept suits are gathered before the count, as a discard may be dealt ahead of the kept card
  // of its suit.
  for (int i = 0; i < 5; ++i) kept_suits |= ((hold >> i) & 1u) != 0 ? o.suit_bit[i] : 0u;
  int n = 0;
  for (int i = 0; i < 5; ++i) n += ((hold >> i) & 1u) == 0 && (kept_suits & o.suit_bit[i]) != 0;
  return n;
}

}  // namespace

std::array<HoldFacts, kHolds> FactsOfHolds(const DealtCards& hand, const PaySchedule& pay) {
  const auto counts = SubsetTables::Shared().CountDrawsForEveryHold(hand);
  const HandOrder order = OrderHand(hand);
  std::array<HoldFacts, kHolds> facts;
  for (unsigned hold = 0; hold < kHolds; ++hold) {
    HoldFacts& f = facts[hold];
    f.pattern = PatternOfHold(hand, hold);
    f.refinements = RefinementsOfHold(hand, hold, f.pattern);
    f.rank_code = RankCode(order, hold);
    f.suit_discards = SuitDiscards(order, hold);
    f.shares = static_cast<std::int64_t>(PaySum(counts[hold], pay) * kSharesPerDraw[kKept[hold]]);
  }
  return facts;
}

bool KeptRatherThan(const HoldFacts& a, const HoldFacts& b, TieRule rule) {
  if (rule == TieRule::MoreThenLower && a.pattern.kept != b.pattern.kept) {
    return a.pattern.kept > b.pattern.kept;
  }
  if (a.rank_code != b.rank_code) return (a.rank_code > b.rank_code) == (rule == TieRule::Higher);
  if (a.suit_discards != b.suit_discards) return a.suit_discards < b.suit_discards;
  return a.shares > b.shares;
}

}  // namespace vp
