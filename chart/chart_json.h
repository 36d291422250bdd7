#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "chart/chart_search.h"

namespace vp {

// The chart as one JSON object: "level" (full, simple or ideas), "ideas"
// (its size), "lines" (the printed lines, first first, each with its words,
// its ideas, its chart lines, an example, its deals and cost), "legend" (each
// word it uses with its meaning and an example), "return" and
// "optimal_return" as numbers, "exact" the chart's return as a fraction, and
// the costs per coin and in dollars per 100 hands at five quarters.
void WriteChartJson(std::ostream& out, const MadeChart& made, std::string_view level);
void WriteChartJson(std::ostream& out, const MadeChart& made, ChartLevel level);

// {"pay":[...],"ladder":[{"ideas":1,"return":...,"cost":...},...]}: every
// level, fewest ideas first.
void WriteLadderJson(std::ostream& out, const Ladder& ladder);

// The legend as a JSON list of {"word","meaning","example"}.
std::string LegendJson(const Chart& chart);

}  // namespace vp
