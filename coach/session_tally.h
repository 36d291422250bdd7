#pragma once

#include <cstdint>

#include "coach/fraction.h"
#include "coach/hand_analysis.h"

namespace vp {

// The hands of a session added up, in quarters. Luck is what the cards gave
// beyond what the holds made were worth; skill is what the holds were worth
// beyond perfect play, never above zero.
class SessionTally {
 public:
  void Add(const HandAnalysis& hand);

  int Hands() const { return hands_; }
  int Mistakes() const { return mistakes_; }
  std::int64_t QuartersBet() const { return bet_; }
  std::int64_t QuartersWon() const { return won_; }

  Fraction Actual() const { return Fraction::Whole(won_); }
  Fraction Expected() const { return expected_; }  // of the holds made, times their bets
  Fraction Perfect() const { return perfect_; }    // of the best holds on the same deals
  Fraction MistakeCost() const { return perfect_ - expected_; }
  Fraction Luck() const { return Actual() - expected_; }
  Fraction Skill() const { return expected_ - perfect_; }

  // Quarters per quarter bet; zero before the first hand.
  Fraction PerQuarterBet(const Fraction& quarters) const;

 private:
  int hands_ = 0;
  int mistakes_ = 0;
  std::int64_t bet_ = 0;
  std::int64_t won_ = 0;
  Fraction expected_;
  Fraction perfect_;
};

}  // namespace vp
