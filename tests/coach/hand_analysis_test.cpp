// The coach's values against what videopoker-strategy prints for the same
// cards: every hold of every hand, and the cost of choosing each of them.

#include "coach/hand_analysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "strategy/exact_decimal.h"
#include "tests/coach/strategy_program.h"
#include "tests/support/case_names.h"

namespace vp {
namespace {

using test::ListedHold;

// Each of the three parameterised tests below runs once for every hand here. The cards within a
// hand must differ, since MaskOf finds a card by its name alone.
const std::vector<std::vector<std::string>> Hands = {
    {"JH", "JS", "3D", "7C", "9H"}, {"KH", "QH", "JH", "TH", "2S"}, {"3S", "7H", "TH", "JH", "KH"},
    {"AH", "KH", "QH", "JH", "TH"}, {"2C", "2D", "2H", "9S", "9C"}, {"7S", "7D", "7C", "7H", "KD"},
    {"AS", "2S", "3S", "4S", "9D"}, {"5H", "6D", "7C", "8S", "KH"}, {"2H", "5D", "8C", "JS", "3H"},
    {"QC", "KD", "AH", "2S", "3C"}, {"9C", "8C", "6C", "5C", "TD"}, {"AS", "AD", "KS", "KD", "5H"},
    {"QH", "TS", "KD", "TH", "JC"}, {"TC", "TS", "7S", "TD", "TH"}, {"KC", "KS", "2H", "7D", "9H"},
};

// Turns card names into a hold mask in which bit i stands for dealt card i: JH and 3D out of JH JS
// 3D 7C 9H give 0b00101. A name that was not dealt adds no bit, and an empty list gives 0.
unsigned MaskOf(const DealtCards& dealt, const std::vector<std::string>& cards) {
  unsigned mask = 0;
  for (const std::string& card : cards) {
    for (int i = 0; i < 5; ++i) {
      if (CardName(dealt[i]) == card) mask |= 1u << i;
    }
  }
  return mask;
}

// Keeps numerator and denominator as whole numbers, so values are compared with no rounding. The
// text must hold a slash.
Fraction ParseExact(const std::string& text) {
  const auto slash = text.find('/');
  return Fraction(std::stoll(text.substr(0, slash)), std::stoll(text.substr(slash + 1)));
}

class AgainstTheProgram : public ::testing::TestWithParam<std::vector<std::string>> {
 protected:
  void SetUp() override {
    dealt_ = ParseHand(GetParam());
    listed_ = test::HoldsListedByTheProgram(GetParam());
    // googletest skips the test body when this fails, so the tests may index listed_ up to 31
    // without checking again.
    ASSERT_EQ(listed_.size(), 32u);
  }

  // Searches by mask because listed_ is in order of rank, not of mask. The result is a reference
  // into listed_, so a missing hold has to throw.
  const ListedHold& Listed(unsigned mask) const {
    for (const ListedHold& h : listed_) {
      if (MaskOf(dealt_, h.cards) == mask) return h;
    }
    throw std::logic_error("hold not listed");
  }

  DealtCards dealt_{};
  std::vector<ListedHold> listed_;
};

TEST_P(AgainstTheProgram, RanksAllThirtyTwoHoldsAsTheProgramLists) {
  const HandAnalysis a = AnalyzeHand({dealt_, 0, 1}, GamePaySchedule());
  ASSERT_EQ(a.ranked.size(), 32u);
  for (std::size_t i = 0; i < 32; ++i) {
    const ListedHold& l = listed_[i];
    const HoldValue& h = a.ranked[i];
    EXPECT_EQ(h.hold, MaskOf(dealt_, l.cards)) << "line " << i;
    EXPECT_EQ(h.place, l.place) << "line " << i;
    EXPECT_EQ(h.tied, l.tied) << "line " << i;
    // The program's number is the value at full precision: the coach's six
    // decimals are it rounded, within half a millionth.
    EXPECT_NEAR(std::stod(ValueOf(h).Decimal(kDecimalsShown)), std::stod(l.value), 0.5e-6 + 1e-12)
        << "line " << i;
    EXPECT_EQ(ValueOf(h).Text(), l.exact) << "line " << i;
  }
}

TEST_P(AgainstTheProgram, PricesEveryChoiceAgainstTheProgramsBest) {
  const Fraction best = ParseExact(listed_[0].exact);
  for (unsigned mask = 0; mask < 32; ++mask) {
    // Spreads the bets over 1 to 5 as the mask grows: mask 4 bets 5, and mask 5 bets 1 again.
    const int bet = 1 + static_cast<int>(mask % 5);
    const HandAnalysis a = AnalyzeHand({dealt_, mask, bet}, GamePaySchedule());
    const ListedHold& chosen = Listed(mask);
    // A hold tied for first has place 1 wherever it stands in the list, so it costs zero and is no
    // mistake.
    const Fraction cost = best - ParseExact(chosen.exact);
    EXPECT_EQ(a.chosen.hold, mask);
    EXPECT_EQ(a.chosen_value, ParseExact(chosen.exact)) << mask;
    EXPECT_EQ(a.best_value, best) << mask;
    EXPECT_EQ(a.mistake, chosen.place != 1) << mask;
    EXPECT_EQ(a.cost, cost) << mask;
    EXPECT_EQ(a.bet_cost, cost * bet) << mask;
  }
}

TEST_P(AgainstTheProgram, NamesEveryHoldInFirstPlaceAsBest) {
  const HandAnalysis a = AnalyzeHand({dealt_, 0, 1}, GamePaySchedule());
  std::vector<unsigned> firsts;
  for (const ListedHold& l : listed_) {
    if (l.place == 1) firsts.push_back(MaskOf(dealt_, l.cards));
  }
  std::vector<unsigned> best;
  for (const HoldValue& h : a.best) best.push_back(h.hold);
  EXPECT_EQ(best, firsts);
}

INSTANTIATE_TEST_SUITE_P(Coach, AgainstTheProgram, ::testing::ValuesIn(Hands),
                         [](const auto& info) {
                           std::string name;
                           for (const auto& card : info.param) name += card + " ";
                           return test::CaseName(name);
                         });

// Bits 2 to 4 keep 3D, 7C and 9H, so both Jacks go; the best hold is the reverse, bits 0 and 1.
TEST(AnalyzeHand, ThrowingAwayAPairOfJacksIsAMistakeThatCostsItsExactDifference) {
  const DealtCards dealt = ParseHand({"JH", "JS", "3D", "7C", "9H"});
  const HandAnalysis a = AnalyzeHand({dealt, 0b11100, 5}, GamePaySchedule());
  EXPECT_TRUE(a.mistake);
  ASSERT_EQ(a.best.size(), 1u);
  EXPECT_EQ(a.best[0].hold, 0b00011u);
  EXPECT_GT(a.cost, Fraction());
  EXPECT_EQ(a.cost, a.best_value - a.chosen_value);
  EXPECT_EQ(a.bet_cost, a.cost * 5);
}

// Each mask drops one of the two tens and keeps the rest: 0b10111 leaves out TH, 0b11101 leaves
// out TS.
TEST(AnalyzeHand, EitherOfTwoTiedBestHoldsIsNoMistake) {
  const DealtCards dealt = ParseHand({"QH", "TS", "KD", "TH", "JC"});
  for (const unsigned hold : {0b10111u, 0b11101u}) {
    const HandAnalysis a = AnalyzeHand({dealt, hold, 2}, GamePaySchedule());
    EXPECT_FALSE(a.mistake) << hold;
    EXPECT_EQ(a.best.size(), 2u) << hold;
    EXPECT_EQ(a.cost, Fraction()) << hold;
    EXPECT_EQ(a.bet_cost, Fraction()) << hold;
  }
}

}  // namespace
}  // namespace vp
