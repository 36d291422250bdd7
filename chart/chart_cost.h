#pragma once

#include "chart/chart_figures.h"
#include "strategy/wide_int.h"

namespace vp {

// Five quarters a hand, 100 hands: a cost per coin bet times 125 dollars.
inline constexpr unsigned kDollarsPer100HandsAt5Quarters = 125;

// Shares of a deal lost against perfect play, over all deals.
inline Wide LostShares(const ChartFigures& f) {
  return f.optimal_pay_shares - f.pay_shares;
}

}  // namespace vp
