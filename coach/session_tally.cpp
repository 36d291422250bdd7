/*
 * Keeps running totals, weighting each hand's per-coin values by its bet so that the sums are in
 * quarters.
 */
#include "coach/session_tally.h"

namespace vp {

void SessionTally::Add(const HandAnalysis& hand) {
  ++hands_;
  if (hand.mistake) ++mistakes_;
  bet_ += hand.record.bet;
  won_ += hand.record.won;
  expected_ += hand.chosen_value * hand.record.bet;
  perfect_ += hand.best_value * hand.record.bet;
}

Fraction SessionTally::PerQuarterBet(const Fraction& quarters) const {
  if (bet_ == 0) return {};
  // Dividing by the bets multiplies the denominator: 3/2 quarters over 10 bet is 3/20.
  return Fraction(quarters.Numerator(), quarters.Denominator() * bet_);
}

}  // namespace vp
