/*
 * Prices one hand by ranking its holds against a pay schedule, then picking out the player's hold
 * and those in first place. Values stay exact fractions, so equal holds cost exactly zero.
 */
#include "coach/hand_analysis.h"

#include <algorithm>

namespace vp {

Fraction ValueOf(const HoldValue& hold) {
  return Fraction(hold.pay_sum, hold.draws);
}

HandAnalysis AnalyzeHand(const HandRecord& record, const PaySchedule& pay) {
  HandAnalysis a;
  a.record = record;
  a.ranked = RankHolds(record.dealt, pay);
  // The result is dereferenced unchecked: record.hold must be among the ranked holds.
  a.chosen = *std::find_if(a.ranked.begin(), a.ranked.end(),
                           [&](const HoldValue& h) { return h.hold == record.hold; });
  std::copy_if(a.ranked.begin(), a.ranked.end(), std::back_inserter(a.best),
               [](const HoldValue& h) { return h.place == 1; });
  a.chosen_value = ValueOf(a.chosen);
  a.best_value = ValueOf(a.best.front());
  a.cost = a.best_value - a.chosen_value;
  a.bet_cost = a.cost * record.bet;
  a.mistake = a.chosen.place != 1;
  return a;
}

}  // namespace vp
