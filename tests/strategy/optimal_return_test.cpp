#include "strategy/optimal_return.h"

#include <gtest/gtest.h>

#include <numeric>

#include "strategy/deal_classes.h"
#include "strategy/exact_decimal.h"
#include "strategy/subset_tables.h"

namespace vp {
namespace {

std::string Probability(const OptimalReturn& r, PokerHand c) {
  return DecimalText(r.final_shares[c], r.total_shares, kDecimalsShown);
}

// Published figures for these rules with the royal flush at 800.
TEST(OptimalReturn, MatchesThePublishedFiguresForRoyal800) {
  const OptimalReturn r = ComputeOptimalReturn(ParsePaySchedule("1,2,3,4,6,9,25,50,800"), 2);
  EXPECT_EQ(DecimalText(r.pay_shares, r.total_shares, kDecimalsShown), "0.995439");
  EXPECT_EQ(Probability(r, RoyalFlush), "0.000025");
  EXPECT_EQ(Probability(r, StraightFlush), "0.000109");
  EXPECT_EQ(Probability(r, FourOfAKind), "0.002363");
  EXPECT_EQ(Probability(r, FullHouse), "0.011512");
  EXPECT_EQ(Probability(r, Flush), "0.011015");
  EXPECT_EQ(Probability(r, Straight), "0.011229");
  EXPECT_EQ(Probability(r, ThreeOfAKind), "0.074449");
  EXPECT_EQ(Probability(r, TwoPair), "0.129279");
  EXPECT_EQ(Probability(r, JacksOrBetter), "0.214585");
  EXPECT_EQ(Probability(r, Nothing), "0.545435");
}

// Whole fractions and counts, as the first, plain version of the library
// computed them: a faster path must not move the last digit.
struct ExactCase {
  const char* pay;
  const char* return_fraction;
  std::uint64_t royal_shares;
};

class ExactReturn : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactReturn, IsTheSameFractionToTheLastDigit) {
  const ExactCase& c = GetParam();
  const OptimalReturn r = ComputeOptimalReturn(ParsePaySchedule(c.pay), 2);
  EXPECT_EQ(FractionText(r.pay_shares, r.total_shares), c.return_fraction);
  EXPECT_EQ(r.final_shares[RoyalFlush], c.royal_shares);
  EXPECT_EQ(r.deals_with_tied_best, 876u);
}

// When every paying hand pays the same, a fifth of the deals have tied best
// holds whose draws end differently; the hold listed first is the one
// counted, and every final category shows which one that was.
TEST(OptimalReturn, CountsTheTiedBestHoldListedFirst) {
  const OptimalReturn r = ComputeOptimalReturn(ParsePaySchedule("1,1,1,1,1,1,1,1,1"), 2);
  EXPECT_EQ(FractionText(r.pay_shares, r.total_shares), "6019390248/12584110175");
  EXPECT_EQ(r.deals_with_tied_best, 520776u);
  const CategoryCounts expected = {10398516364368, 6502837273344, 1852202934108, 879014935740,
                                   148754844432,   75646573248,   63175170348,   11891543532,
                                   860712252,      330165828};
  EXPECT_EQ(r.final_shares, expected);
}

INSTANTIATE_TEST_SUITE_P(
    GameAndRoyal800, ExactReturn,
    testing::Values(ExactCase{"1,2,3,4,6,9,25,50,250", "35523565111/36110924850", 387195108},
                    ExactCase{"1,2,3,4,6,9,25,50,800", "1653526326983/1661102543100", 493512264}));

TEST(OptimalReturn, SharesAddUpAndThePaySumIsTheirWeightedTotal) {
  const PaySchedule pay = GamePaySchedule();
  const OptimalReturn r = ComputeOptimalReturn(pay, 3);
  EXPECT_EQ(r.deals, 2'598'960u);
  EXPECT_EQ(r.classes, kDealClasses);
  EXPECT_EQ(r.total_shares, r.deals * kDrawWeight);
  EXPECT_EQ(std::accumulate(r.final_shares.begin(), r.final_shares.end(), std::uint64_t{0}),
            r.total_shares);
  Wide weighted = 0;
  for (int c = 0; c < kCategories; ++c) weighted += Wide{r.final_shares[c]} * pay[c];
  EXPECT_TRUE(weighted == r.pay_shares);
  EXPECT_GT(r.deals_with_tied_best, 0u);
}

TEST(OptimalReturn, IsTheSameOnOneThreadAsOnMany) {
  const PaySchedule pay = ParsePaySchedule("1,2,3,4,5,8,25,50,800");
  const OptimalReturn one = ComputeOptimalReturn(pay, 1);
  const OptimalReturn many = ComputeOptimalReturn(pay, 7);
  EXPECT_EQ(one.final_shares, many.final_shares);
  EXPECT_TRUE(one.pay_shares == many.pay_shares);
  EXPECT_EQ(one.deals_with_tied_best, many.deals_with_tied_best);
}

// A table that pays only the royal flush is played for the royal alone: its
// return is the chance of a royal, higher than when lesser hands pay too.
TEST(OptimalReturn, ATableOfNothingButRoyalsPaysOnlyRoyals) {
  const PaySchedule pay = ParsePaySchedule("0,0,0,0,0,0,0,0,1");
  const OptimalReturn r = ComputeOptimalReturn(pay, 2);
  EXPECT_TRUE(r.pay_shares == r.final_shares[RoyalFlush]);
  const OptimalReturn usual = ComputeOptimalReturn(GamePaySchedule(), 2);
  EXPECT_GT(r.final_shares[RoyalFlush], usual.final_shares[RoyalFlush]);
}

// When every hold is worth nothing they all tie, and the tie goes to the hold
// with the most cards: every deal stands pat and ends as it was dealt.
TEST(OptimalReturn, ATableThatPaysNothingStandsPatOnEveryDeal) {
  const OptimalReturn r = ComputeOptimalReturn(PaySchedule{}, 2);
  EXPECT_TRUE(r.pay_shares == 0);
  EXPECT_EQ(r.deals_with_tied_best, r.deals);
  const auto dealt = SubsetTables::Build().HandsContaining(0, 0);
  for (int c = 0; c < kCategories; ++c) EXPECT_EQ(r.final_shares[c], dealt[c] * kDrawWeight) << c;
}

}  // namespace
}  // namespace vp
