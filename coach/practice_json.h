#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "coach/chart_verdict.h"
#include "coach/hand_analysis.h"
#include "coach/hard_deals.h"

namespace vp {

// A practice deal answered: {"analysis": the hand as AnalysisJson writes it,
// "chart": its reading by the level's chart as ChartVerdictJson writes it,
// or null where the chart decides nothing for it}.
std::string PracticeAnswerJson(const HandAnalysis& hand, const ChartVerdict* verdict);

// The hard decisions of a chart of `lines` printed lines as a JSON array,
// lines counted as printed, the first 1 (a rival of 0: none): each with its
// cards, deals, line, rival line, gap and departure per coin, weight, its
// kind's weight and its pick.
std::string HardDealsJson(const std::vector<HardDeal>& hard, std::size_t lines);

}  // namespace vp
