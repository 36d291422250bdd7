#pragma once

#include <cstdint>
#include <vector>

#include "strategy/card_text.h"
#include "strategy/category_counts.h"
#include "strategy/pay_schedule.h"
#include "strategy/wide_int.h"

namespace vp {

// A hold with its draws counted and its exact expected return per bet,
// pay_sum / draws.
struct HoldValue {
  unsigned hold = 0;  // bit i keeps card i
  CategoryCounts counts{};
  std::uint64_t draws = 0;
  std::uint64_t pay_sum = 0;  // sum over the draws of the multiplier
  int place = 0;              // 1 for the best; tied holds share a place
  bool tied = false;          // another hold has exactly the same value
};

std::uint64_t PaySum(const CategoryCounts& counts, const PaySchedule& pay);

// Exact comparison of the expected returns a / b.
bool WorthMore(const HoldValue& a, const HoldValue& b);
bool WorthTheSame(const HoldValue& a, const HoldValue& b);

// The order in which holds of equal worth are listed, and the one of them
// that the return of a pay table counts: more cards kept first, then the
// hold whose first kept card comes earlier.
bool ListedBefore(unsigned a, unsigned b);

// All 32 holds of the hand, best first, with their places.
std::vector<HoldValue> RankHolds(const DealtCards& hand, const PaySchedule& pay);

}  // namespace vp
