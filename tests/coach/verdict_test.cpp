// The verdicts, with their numbers taken from videopoker-strategy's exact
// values for the same cards.

#include "coach/verdict.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "strategy/exact_decimal.h"
#include "tests/coach/strategy_program.h"

namespace vp {
namespace {

// Prices the hold with the game's own pay table, so the sentence is tested together with the
// analysis it is made from.
std::string VerdictFor(const std::vector<std::string>& hand, unsigned hold, int bet) {
  return Verdict(AnalyzeHand({ParseHand(hand), hold, bet}, GamePaySchedule()));
}

TEST(Verdict, AMistakeNamesTheBestHoldAndTheCostPerCoinAndForTheBet) {
  const std::vector<std::string> hand = {"7H", "7S", "2H", "9H", "KH"};
  // The wanted cost is the best hold's value less that of the kept pair, both from the program.
  const Fraction cost =
      test::ProgramValue(hand, {"7H", "2H", "9H", "KH"}) - test::ProgramValue(hand, {"7H", "7S"});
  EXPECT_EQ(VerdictFor(hand, 0b00011, 5),
            "you kept the pair of sevens: best was the four hearts, cost " +
                cost.Decimal(kDecimalsShown) + " a coin, " + (cost * 5).Decimal(kDecimalsShown) +
                " for this bet of 5");
}

TEST(Verdict, ThrowingAwayAPairOfJacks) {
  const std::vector<std::string> hand = {"JH", "JS", "3D", "7C", "9H"};
  // The empty list stands for the hold that keeps no card, the same as hold 0 below.
  const Fraction cost = test::ProgramValue(hand, {"JH", "JS"}) - test::ProgramValue(hand, {});
  EXPECT_EQ(VerdictFor(hand, 0, 2), "you kept no card: best was the pair of Jacks, cost " +
                                        cost.Decimal(kDecimalsShown) + " a coin, " +
                                        (cost * 2).Decimal(kDecimalsShown) + " for this bet of 2");
}

TEST(Verdict, TheBestHoldIsSaidToBeBestWithItsValue) {
  EXPECT_EQ(VerdictFor({"JH", "JS", "3D", "7C", "9H"}, 0b00011, 1),
            "you kept the pair of Jacks: the best hold, worth 1.536540 a coin");
}

// The mask keeps QH TS KD JC. The other hold would be described in the same words, so it is named
// by its cards.
TEST(Verdict, ATiedBestHoldNamesTheOthersItTiesWith) {
  EXPECT_EQ(VerdictFor({"QH", "TS", "KD", "TH", "JC"}, 0b10111, 1),
            "you kept the four cards to a straight: a best hold, tied with QH KD TH JC, worth "
            "0.872340 a coin");
}

TEST(Verdict, AMistakeBesideTiedBestHoldsNamesThemAllByTheirCards) {
  const std::vector<std::string> hand = {"QH", "TS", "KD", "TH", "JC"};
  // Either of the tied holds would do as the best one here, since their values are equal.
  const Fraction cost =
      test::ProgramValue(hand, {"QH", "TS", "KD", "JC"}) - test::ProgramValue(hand, {"TS", "TH"});
  // Bits 1 and 3 keep the two tens, TS and TH.
  EXPECT_EQ(VerdictFor(hand, 0b01010, 3),
            "you kept the pair of tens: best was the four cards to a straight (QH TS KD JC) or the "
            "four cards to a straight (QH KD TH JC), tied, cost " +
                cost.Decimal(kDecimalsShown) + " a coin, " + (cost * 3).Decimal(kDecimalsShown) +
                " for this bet of 3");
}

}  // namespace
}  // namespace vp
