#pragma once

#include <cstdint>

#include "strategy/category_counts.h"
#include "strategy/pay_schedule.h"
#include "strategy/progress_counter.h"
#include "strategy/wide_int.h"

namespace vp {

// Each deal is counted as kDrawWeight equal shares spread over its draws, so
// that holds with any number of cards drawn give whole numbers of shares:
// kDrawWeight is the least common multiple of C(47, k) for k 0..5.
inline constexpr std::uint64_t kDrawWeight = 7'669'695;

// The outcome of playing every deal with its best hold.
struct OptimalReturn {
  CategoryCounts final_shares{};   // shares ending in each category
  std::uint64_t total_shares = 0;  // 2,598,960 deals of kDrawWeight shares each
  Wide pay_shares = 0;             // sum over the shares of the multiplier
  std::uint64_t deals = 0;
  std::uint32_t classes = 0;
  std::uint64_t deals_with_tied_best = 0;  // deals whose best hold is not unique
};

// Work units that ComputeOptimalReturn reports to a progress counter.
std::uint64_t OptimalReturnUnits();

OptimalReturn ComputeOptimalReturn(const PaySchedule& pay, unsigned threads,
                                   ProgressCounter* progress = nullptr);

}  // namespace vp
