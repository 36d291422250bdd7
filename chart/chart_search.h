#pragma once

#include <cstddef>

#include "chart/chart.h"
#include "chart/chart_figures.h"
#include "strategy/pay_schedule.h"

namespace vp {

// A full chart aims at play within 0.00005 of perfect; a simple one is short
// enough to learn in an evening.
enum class ChartLevel { Full, Simple };
inline constexpr std::size_t kFullChartLines = 40;
inline constexpr std::size_t kSimpleChartLines = 12;

std::size_t MostLines(ChartLevel level);

struct MadeChart {
  Chart chart;
  ChartFigures figures;
};

// The chart of at most MostLines(level) printed lines (RowsOf) that the search finds best for
// the pay table, from the exact values of all deals: the lines first ordered
// by what each pair of them costs when they are put the wrong way round,
// then improved by moving lines, dropping those that earn least and taking in
// those that earn most. On the calling thread.
MadeChart MakeChart(const PaySchedule& pay, ChartLevel level);

}  // namespace vp
