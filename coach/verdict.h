#pragma once

#include <string>

#include "coach/hand_analysis.h"

namespace vp {

// The hand in plain words: "you kept the pair of sevens: best was the four
// hearts, cost 0.450000 a coin, 2.250000 for this bet of 5".
std::string Verdict(const HandAnalysis& hand);

}  // namespace vp
