/*
 * Ranks the 32 holds of a hand by exact expected return. Counts from the shared subset tables
 * become pay sums and draws, the holds are sorted on these, and places are given last because they
 * rely on equal holds being neighbours.
 */
#include "strategy/hold_ranking.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "strategy/hold_subsets.h"
#include "strategy/subset_tables.h"

namespace vp {

std::uint64_t PaySum(const CategoryCounts& counts, const PaySchedule& pay) {
  std::uint64_t sum = 0;
  for (int c = 0; c < kCategories; ++c) sum += counts[c] * pay[c];
  return sum;
}

bool WorthMore(const HoldValue& a, const HoldValue& b) {
  // Cross-multiplying compares the two fractions without division or rounding, and Wide gives the
  // products room beyond 64 bits. Both draws must be above zero.
  return Wide{a.pay_sum} * b.draws > Wide{b.pay_sum} * a.draws;
}

bool WorthTheSame(const HoldValue& a, const HoldValue& b) {
  return Wide{a.pay_sum} * b.draws == Wide{b.pay_sum} * a.draws;
}

bool ListedBefore(unsigned a, unsigned b) {
  // Holds are below 32: counted by table, not by a popcount that may be a
  // library call.
  const int kept_a = a < kHolds ? kKept[a] : std::popcount(a);
  const int kept_b = b < kHolds ? kKept[b] : std::popcount(b);
  if (kept_a != kept_b) return kept_a > kept_b;
  // The lowest differing position decides: the hold that keeps it comes first.
  const unsigned lowest = (a ^ b) & (~(a ^ b) + 1u);
  // Holds 3 and 5 both keep two cards and differ in bits 1 and 2; bit 1 is the lower and 3 has it,
  // so 3 comes first.
  return (a & lowest) != 0;
}

namespace {

void AssignPlaces(std::vector<HoldValue>& holds) {
  for (std::size_t i = 0; i < holds.size(); ++i) {
    const bool same_as_previous = i > 0 && WorthTheSame(holds[i], holds[i - 1]);
    // Returns of 5, 3, 3 and 2 get places 1, 2, 2 and 4.
    holds[i].place = same_as_previous ? holds[i - 1].place : static_cast<int>(i) + 1;
    const bool same_as_next = i + 1 < holds.size() && WorthTheSame(holds[i], holds[i + 1]);
    holds[i].tied = same_as_previous || same_as_next;
  }
}

}  // namespace

std::vector<HoldValue> RankHolds(const DealtCards& hand, const PaySchedule& pay) {
  const auto counts = SubsetTables::Shared().CountDrawsForEveryHold(hand);
  std::vector<HoldValue> holds(kHolds);
  for (unsigned hold = 0; hold < kHolds; ++hold) {
    HoldValue& h = holds[hold];
    h.hold = hold;
    h.counts = counts[hold];
    h.draws = std::accumulate(h.counts.begin(), h.counts.end(), std::uint64_t{0});
    h.pay_sum = PaySum(h.counts, pay);
  }
  std::sort(holds.begin(), holds.end(), [](const HoldValue& a, const HoldValue& b) {
    if (!WorthTheSame(a, b)) return WorthMore(a, b);
    // Different holds never compare as equal here, so the sorted order is fully determined.
    return ListedBefore(a.hold, b.hold);
  });
  AssignPlaces(holds);
  return holds;
}

}  // namespace vp
