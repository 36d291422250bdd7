#pragma once

#include <ostream>

#include "chart/chart_search.h"

namespace vp {

// The chart as one JSON object: "lines" (the printed lines, first first,
// each with its words, its chart lines, an example, its deals and cost),
// "return" and "optimal_return" as numbers, "exact" the chart's return as a
// fraction, and the costs per coin and in dollars per 100 hands at five
// quarters.
void WriteChartJson(std::ostream& out, const MadeChart& made, ChartLevel level);

}  // namespace vp
