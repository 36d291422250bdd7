#pragma once

#include "chart/chart.h"

namespace vp {

// The full chart of the game's own pay table, as MakeChart makes it, kept
// here so that the coach has it at once rather than after seconds of search.
const Chart& GameChart();

}  // namespace vp
