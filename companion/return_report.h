#pragma once

#include <ostream>

#include "strategy/optimal_return.h"
#include "strategy/pay_schedule.h"

namespace vp {

// The return of the pay table and the chance of each final category.
void WriteReturnText(std::ostream& out, const PaySchedule& pay, const OptimalReturn& result);
void WriteReturnJson(std::ostream& out, const PaySchedule& pay, const OptimalReturn& result);

}  // namespace vp
