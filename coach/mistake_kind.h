#pragma once

#include <string>

#include "strategy/card_text.h"

namespace vp {

// The kind of a mistake in the chart's pattern words, for grouping mistakes:
// what the best hold kept, thrown away for what the player kept ("suited KQ
// thrown away for Queen alone"), or held with cards too many ("high pair
// (Jacks or better) held with a card too many"). Holds as bit masks.
std::string MistakeKind(const DealtCards& dealt, unsigned hold, unsigned best);

}  // namespace vp
