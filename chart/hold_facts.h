#pragma once

#include <array>
#include <cstdint>

#include "chart/hold_pattern.h"
#include "strategy/card_text.h"
#include "strategy/hold_by_ranks.h"
#include "strategy/pay_schedule.h"

namespace vp {

// What a chart needs to know of one hold of a dealt hand.
struct HoldFacts {
  HoldPattern pattern;
  unsigned refinements = 0;     // as RefinementsOfHold gives them
  std::uint32_t rank_code = 0;  // the kept ranks, highest first, four bits each (Ace 14)
  int suit_discards = 0;        // discards that share a suit with a kept card
  // The exact expected return in shares of a deal: the pay sum of the draws
  // times kDrawWeight / draws, a whole number below 2^53.
  std::int64_t shares = 0;
};

std::array<HoldFacts, kHolds> FactsOfHolds(const DealtCards& hand, const PaySchedule& pay);

// How a line that fits a hand in more than one way chooses by the cards
// kept: the higher cards; the lower (a line of "the lowest"); or more cards,
// then the lower (a line of "the two lowest ..., or the only one").
enum class TieRule : std::uint8_t { Higher, Lower, MoreThenLower };

// The chart's rule for a line that fits a hand in more than one way: keep
// the cards its tie rule prefers, then the way that throws away fewer cards
// of the kept suits, then the way worth more. Whether a is kept rather than b.
bool KeptRatherThan(const HoldFacts& a, const HoldFacts& b, TieRule rule = TieRule::Higher);

}  // namespace vp
