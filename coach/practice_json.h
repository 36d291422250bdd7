#pragma once

#include <string>
#include <vector>

#include "chart/chart.h"
#include "coach/chart_verdict.h"
#include "coach/hand_analysis.h"
#include "coach/hard_deals.h"

namespace vp {

// A practice deal answered: {"analysis": the hand as AnalysisJson writes it,
// "chart": its reading by the level's chart as ChartVerdictJson writes it}.
std::string PracticeAnswerJson(const HandAnalysis& hand, const ChartVerdict& verdict);

// The chart's printed lines, first first: {"lines":[{"line":1,"pattern":...}]}.
std::string ChartLinesJson(const Chart& chart);

// The hard decisions as a JSON array, lines counted as printed, the first 1:
// each with its cards, deals, line, rival line, gap and departure per coin,
// weight, its kind's weight and its pick.
std::string HardDealsJson(const Chart& chart, const std::vector<HardDeal>& hard);

}  // namespace vp
