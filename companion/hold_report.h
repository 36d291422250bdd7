#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "strategy/card_text.h"
#include "strategy/hold_ranking.h"
#include "strategy/pay_schedule.h"

namespace vp {

// What a chart keeps of the hand: its printed line (1 for the first), the
// line's words, the part that decided, and the hold.
struct ChartAnswer {
  std::string level;  // "full", "simple", "12 ideas"
  std::size_t line = 0;
  std::string words;
  std::string part;
  unsigned hold = 0;
};

// All holds, best first, and the draws of the best hold (or holds, if tied);
// with a chart's answer, that too, its hold's value beside the best.
void WriteHoldText(std::ostream& out, const DealtCards& hand, const PaySchedule& pay,
                   const std::vector<HoldValue>& ranked, const ChartAnswer* chart = nullptr);
void WriteHoldJson(std::ostream& out, const DealtCards& hand, const PaySchedule& pay,
                   const std::vector<HoldValue>& ranked, const ChartAnswer* chart = nullptr);

}  // namespace vp
