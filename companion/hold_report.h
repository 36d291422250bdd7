#pragma once

#include <ostream>
#include <vector>

#include "strategy/card_text.h"
#include "strategy/hold_ranking.h"
#include "strategy/pay_schedule.h"

namespace vp {

// All holds, best first, and the draws of the best hold (or holds, if tied).
void WriteHoldText(std::ostream& out, const DealtCards& hand, const PaySchedule& pay,
                   const std::vector<HoldValue>& ranked);
void WriteHoldJson(std::ostream& out, const DealtCards& hand, const PaySchedule& pay,
                   const std::vector<HoldValue>& ranked);

}  // namespace vp
