#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "chart/chart.h"
#include "strategy/card_text.h"

namespace vp {

// A decision of a chart worth practising: a class of deals where the chart's
// hold and the best hold another line would keep are close in value, or
// where the chart departs from perfect play. Lines are chart lines
// (ChartDecision::line).
struct HardDeal {
  DealtCards cards{};       // one deal of the class, in ascending card order
  std::uint32_t deals = 0;  // deals the class stands for
  std::size_t line = 0;     // the line that decides it
  std::size_t rival = 0;    // the line of the best hold the deciding line does not keep
  double gap = 0;           // per coin: the chart's hold minus that rival hold
  double departure = 0;     // per coin: the best hold minus the chart's
  double weight = 0;        // deals times (closeness + departure): how much it is worth practising
};

// Holds closer than this (per coin) count as a close decision; the closer,
// the harder, and a rival hold worth more than the chart's is the closest.
inline constexpr double kCloseDecision = 0.05;

// The hardest decisions of the chart over every class of deals, the
// weightiest first, at most `most` of them. Takes every deal's 32 holds:
// well under a second natively.
std::vector<HardDeal> HardDeals(const Chart& chart, std::size_t most);

}  // namespace vp
