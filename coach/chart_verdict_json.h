#pragma once

#include <string>

#include "coach/chart_verdict.h"

namespace vp {

// The hand read by the chart as the page reads it: "line", "part" (0 for the
// first), "words", "hold"
// (cards) and "mask", "value", "departs" and "departure" (best minus the
// chart's value), "chosen_line" (null where the hold made fits no line),
// "chosen_words", "followed" and "text".
std::string ChartVerdictJson(const HandAnalysis& hand, const ChartVerdict& verdict);

// Where the chart decides a dealt hand: "line" (1 for the first), "part",
// "words", "hold" (cards) and "mask".
std::string WordDecisionJson(const DealtCards& dealt, const WordChart& chart,
                             const WordDecision& decision);

}  // namespace vp
