/*
 * Checks the running totals of a session, first with no hands and then with three priced ones.
 * Priced makes a real analysis from cards, hold, bet and payout, and the ThreeHands fixture adds
 * these to a fresh tally before each test. The wanted totals are worked out from the same
 * analyses, in exact fractions.
 */
#include "coach/session_tally.h"

#include <gtest/gtest.h>

#include <vector>

namespace vp {
namespace {

HandAnalysis Priced(const std::vector<std::string>& hand, unsigned hold, int bet, int won) {
  return AnalyzeHand({ParseHand(hand), hold, bet, Nothing, won}, GamePaySchedule());
}

TEST(SessionTally, StartsEmpty) {
  const SessionTally tally;
  EXPECT_EQ(tally.Hands(), 0);
  EXPECT_EQ(tally.QuartersBet(), 0);
  EXPECT_EQ(tally.Expected(), Fraction());
  // With no quarters bet there is nothing to divide by, and the return must come out as zero.
  EXPECT_EQ(tally.PerQuarterBet(tally.Actual()), Fraction());
}

// The Jacks kept on a bet of 5 and paid 15; four to a royal thrown away for
// nothing on a bet of 2; the four hearts kept on a bet of 1 and paid 6.
class ThreeHands : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const HandAnalysis& hand : hands_) tally_.Add(hand);
  }

  // The tests refer to these by index, so their order matters. The bets add up to 5 + 2 + 1 = 8
  // and the payouts to 15 + 0 + 6 = 21.
  const std::vector<HandAnalysis> hands_ = {
      Priced({"JH", "JS", "3D", "7C", "9H"}, 0b00011, 5, 15),
      Priced({"KH", "QH", "JH", "TH", "2S"}, 0b00000, 2, 0),
      Priced({"7H", "7S", "2H", "9H", "KH"}, 0b11101, 1, 6),
  };
  SessionTally tally_;
};

TEST_F(ThreeHands, CountsHandsMistakesAndQuarters) {
  EXPECT_EQ(tally_.Hands(), 3);
  EXPECT_EQ(tally_.Mistakes(), 1);
  EXPECT_EQ(tally_.QuartersBet(), 8);
  EXPECT_EQ(tally_.QuartersWon(), 21);
  EXPECT_EQ(tally_.Actual(), Fraction::Whole(21));
}

TEST_F(ThreeHands, ExpectedAndPerfectAreTheHoldValuesTimesTheBets) {
  const Fraction expected =
      hands_[0].chosen_value * 5 + hands_[1].chosen_value * 2 + hands_[2].chosen_value * 1;
  const Fraction perfect =
      hands_[0].best_value * 5 + hands_[1].best_value * 2 + hands_[2].best_value * 1;
  EXPECT_EQ(tally_.Expected(), expected);
  EXPECT_EQ(tally_.Perfect(), perfect);
  // Only the thrown-away royal draw cost anything.
  EXPECT_EQ(tally_.MistakeCost(), hands_[1].bet_cost);
  EXPECT_GT(tally_.MistakeCost(), Fraction());
}

// Perfect is Expected plus the cost of mistakes, so Actual - Expected and minus that cost add up
// to Actual - Perfect, with no remainder.
TEST_F(ThreeHands, LuckAndSkillSplitActualFromPerfect) {
  EXPECT_EQ(tally_.Luck(), Fraction::Whole(21) - tally_.Expected());
  EXPECT_EQ(tally_.Skill(), Fraction() - tally_.MistakeCost());
  EXPECT_EQ(tally_.Luck() + tally_.Skill(), tally_.Actual() - tally_.Perfect());
}

TEST_F(ThreeHands, ReturnsPerQuarterBetDivideByTheQuartersBet) {
  EXPECT_EQ(tally_.PerQuarterBet(tally_.Actual()), Fraction(21, 8));
  // Multiplying back by the 8 quarters gives the same total again, which holds only because
  // nothing is rounded.
  EXPECT_EQ(tally_.PerQuarterBet(tally_.Expected()) * 8, tally_.Expected());
}

}  // namespace
}  // namespace vp
