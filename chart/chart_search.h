#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "chart/chart_figures.h"
#include "strategy/pay_schedule.h"

namespace vp {

// A chart's size is the ideas a player learns: its lines but draw five.
inline constexpr int kSimpleChartIdeas = 12;
inline constexpr int kMostChartIdeas = 40;

// The ladder's first levels, searched on their own: the page makes these.
inline constexpr int kFirstLadderIdeas = 24;

// A chart plays perfectly when it loses less than one part in kPerfectParts
// of a coin bet.
inline constexpr std::uint64_t kPerfectParts = 10'000'000;
inline constexpr double kPerfectCost = 1.0 / kPerfectParts;

// The simple chart has at most kSimpleChartIdeas ideas; the full one is the
// first level of the ladder that plays perfectly, or its last.
enum class ChartLevel { Full, Simple };

struct MadeChart {
  Chart chart;
  ChartFigures figures;
  int ideas = 0;
  double loss = 0;  // the search's sum of shares lost, in doubles
};

int IdeasOf(const Chart& chart);

// Whether the chart loses less than kPerfectCost a coin.
bool PlaysPerfectly(const ChartFigures& figures);

// Whether the chart's cost is told as below kPerfectCost: it plays
// perfectly but still loses, and rounded up it would read as the bound.
bool CostBelowBound(const ChartFigures& figures);

// What the chart loses a coin, to seven places ("0.0003185"), or "below
// 0.0000001" where CostBelowBound.
std::string CostText(const ChartFigures& figures);

// The best charts the search finds for a pay table, one for each number of
// ideas from one up to the fewest that play perfectly or `most_ideas`: the
// chart of levels[i] has at most i + 1 ideas, and none costs more than the
// one before it. From the exact values of all deals: the pool's lines first
// ordered by what each pair of them costs when put the wrong way round, then
// improved by moving lines, dropping those that earn least and taking in
// those that earn most, and the top of the first levels tried again from a
// fixed sequence of random changes. Up to kFirstLadderIdeas the levels are
// the same whatever `most_ideas` is. On the calling thread.
struct Ladder {
  std::vector<MadeChart> levels;
};
Ladder MakeLadder(const PaySchedule& pay, int most_ideas = kMostChartIdeas);

// The level of the ladder with at most `ideas` ideas (its last if it
// stops below).
const MadeChart& LevelOf(const Ladder& ladder, int ideas);

// The full chart: the ladder's first perfect level, or its last.
const MadeChart& FullLevel(const Ladder& ladder);

// How far a ladder must go to hold its level of at most `ideas` ideas: the
// first levels alone where they hold it, else the whole ladder.
int LadderReach(int ideas);

// The chart of at most `ideas` ideas.
MadeChart MakeChart(const PaySchedule& pay, int ideas);
MadeChart MakeChart(const PaySchedule& pay, ChartLevel level);

}  // namespace vp
