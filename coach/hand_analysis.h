#pragma once

#include <vector>

#include "coach/fraction.h"
#include "poker/poker_hand.h"
#include "strategy/card_text.h"
#include "strategy/hold_ranking.h"
#include "strategy/pay_schedule.h"

namespace vp {

// What the coach is told of one hand.
struct HandRecord {
  DealtCards dealt{};
  unsigned hold = 0;  // bit i keeps card i; below 32
  int bet = 1;        // quarters
  PokerHand result = Nothing;
  int won = 0;  // quarters paid back
};

// One hand priced: every hold's exact expected return per coin bet.
struct HandAnalysis {
  HandRecord record;
  std::vector<HoldValue> ranked;  // all 32, best first, as videopoker-strategy lists them
  HoldValue chosen;
  std::vector<HoldValue> best;  // every hold in first place, in listed order
  Fraction chosen_value;
  Fraction best_value;
  Fraction cost;      // per coin: best minus chosen, zero for a best hold
  Fraction bet_cost;  // cost times the bet
  bool mistake = false;
};

// A hold's exact expected return per coin bet.
Fraction ValueOf(const HoldValue& hold);

HandAnalysis AnalyzeHand(const HandRecord& record, const PaySchedule& pay);

}  // namespace vp
