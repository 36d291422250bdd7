#pragma once

#include <ostream>

#include "chart/chart_search.h"

namespace vp {

// The chart as a table, one printed line a row (its place, the share of
// deals it decides, its cost where it is not perfect, an example hand, its
// words), then its return beside perfect play's.
void WriteChartText(std::ostream& out, const MadeChart& made, ChartLevel level);

}  // namespace vp
