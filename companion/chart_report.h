#pragma once

#include <ostream>
#include <string>

#include "chart/chart_search.h"

namespace vp {

// The chart as a table, one printed line a row (its place, the share of
// deals it decides, its cost where it is not perfect, an example hand, its
// words), then its return beside perfect play's.
// Then the legend: each word the lines use, its meaning and an example.
// The title names the level: "Full", "Simple", "12-idea".
void WriteChartText(std::ostream& out, const MadeChart& made, const std::string& title);

// The ladder: for each number of ideas, the best chart's return and cost.
void WriteLadderText(std::ostream& out, const Ladder& ladder);

}  // namespace vp
