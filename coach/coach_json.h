#pragma once

#include <string>

#include "coach/hand_analysis.h"
#include "coach/session_tally.h"

namespace vp {

// One hand's analysis as one JSON object: the dealt cards, the bet and result,
// the chosen hold, the best holds, the cost, the verdict and all 32 holds
// best first. Each hold gives its cards, its bit mask, its words, its place,
// its value as a decimal text and as an exact fraction.
std::string AnalysisJson(const HandAnalysis& hand);

// The session's tally as one JSON object. Each amount gives its quarters as a
// decimal text, as an exact fraction and per quarter bet.
std::string TallyJson(const SessionTally& tally);

}  // namespace vp
