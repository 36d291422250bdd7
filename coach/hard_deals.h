#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "coach/chart_words.h"
#include "strategy/card_text.h"
#include "strategy/pay_schedule.h"

namespace vp {

// A decision of a chart worth practising: a class of deals where the chart's
// hold and the best hold another line would keep are close in value, or
// where the chart departs from perfect play. Lines are printed lines, the
// first 0.
struct HardDeal {
  DealtCards cards{};       // one deal of the class, in ascending card order
  std::uint32_t deals = 0;  // deals the class stands for
  std::size_t line = 0;     // the line that decides it
  std::size_t rival = 0;    // the line of the best hold the deciding line does not keep;
                            // the chart's count of lines where no other line fits
  double gap = 0;           // per coin: the chart's hold minus that rival hold
  double departure = 0;     // per coin: the best hold minus the chart's
  double weight = 0;        // deals times (closeness + departure): how much it is worth practising
  double kind_weight = 0;   // the weights of every deal of its kind (line and rival) added
  double pick = 0;          // its share of its kind's weight among the deals handed out
};

// Holds closer than this (per coin) count as a close decision; the closer,
// the harder, and a rival hold worth more than the chart's is the closest.
inline constexpr double kCloseDecision = 0.05;

// The hardest decisions of the chart, known by its words, on the pay table,
// over every class of deals: the weightiest `kinds` kinds of decision (a
// deciding line against a rival line), weightiest first, each with at most
// `per_kind` of its weightiest deals. Picking a deal as likely as its `pick`
// picks a kind as likely as its weight: as it is dealt, times how close and
// costly it is. Deals the chart decides nothing for are left out. Takes
// every deal's 32 holds: about a second natively.
std::vector<HardDeal> HardDeals(const WordChart& chart, const PaySchedule& pay, std::size_t kinds,
                                std::size_t per_kind);

}  // namespace vp
