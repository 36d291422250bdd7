/*
 * Checks category, multiplier and name for a table of hands, each tried in all orders of its
 * cards. CardValue turns the written cards into numbers, while PrintTo and HandName make the cases
 * readable in the test output.
 */
#include "tests/handcheck/reference_hand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>

#include "tests/support/case_names.h"

namespace vp::check {
namespace {

// Cards written as rank letter and suit letter, "AH" .. "KS".
int CardValue(const std::string& text) {
  // The place of a letter in these strings is its number, so their order must match the value
  // scheme: "JC" has suit 2 and rank 10, giving 2 * 13 + 10 = 36. Letters outside the strings are
  // not handled.
  const std::string ranks = "A23456789TJQK";
  const std::string suits = "HDCS";
  return static_cast<int>(suits.find(text[1]) * 13 + ranks.find(text[0]));
}

struct Case {
  std::array<const char*, 5> cards;
  int category;
  int multiplier;
  const char* name;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* os) {
  for (const char* card : c.cards) *os << card << ' ';
  *os << c.name << " x" << c.multiplier;
}

// "AH_TH_JH_QH_KH": the five cards as written.
std::string HandName(const testing::TestParamInfo<Case>& info) {
  std::string cards;
  for (const char* card : info.param.cards) cards += std::string(card) + " ";
  return test::CaseName(cards);
}

class ReferenceHandTest : public testing::TestWithParam<Case> {};

TEST_P(ReferenceHandTest, NamesAndPricesTheHandInEveryOrder) {
  const Case& c = GetParam();
  std::array<int, 5> values{};
  for (int i = 0; i < 5; ++i) values[i] = CardValue(c.cards[i]);
  // next_permutation visits all orders only when it starts from the sorted one. Five distinct
  // values give 120 rounds.
  std::sort(values.begin(), values.end());
  do {
    const ReferenceHand hand = EvaluateFive(values);
    ASSERT_EQ(hand.category, c.category);
    ASSERT_EQ(hand.multiplier, c.multiplier);
    ASSERT_EQ(hand.name, c.name);
  } while (std::next_permutation(values.begin(), values.end()));
}

// Several rows sit on either side of a border: Jacks pay but Tens do not, one odd suit turns a
// royal flush into a straight, and the Ace may end a run at either side but not stand inside it.
INSTANTIATE_TEST_SUITE_P(
    Hands, ReferenceHandTest,
    testing::Values(Case{{"AH", "TH", "JH", "QH", "KH"}, 9, 250, "Royal Flush!"},
                    Case{{"AS", "TH", "JH", "QH", "KH"}, 4, 4, "Straight"},
                    Case{{"AC", "2C", "3C", "4C", "5C"}, 8, 50, "Straight Flush"},
                    Case{{"9D", "TD", "JD", "QD", "KD"}, 8, 50, "Straight Flush"},
                    Case{{"AC", "2D", "3C", "4C", "5C"}, 4, 4, "Straight"},
                    Case{{"QC", "KD", "AC", "2C", "3H"}, 0, 0, "Nothing"},
                    Case{{"2S", "4S", "6S", "8S", "TS"}, 5, 6, "Flush"},
                    Case{{"2S", "2H", "2D", "KS", "KH"}, 6, 9, "Full house"},
                    Case{{"KS", "KC", "KD", "2S", "2H"}, 6, 9, "Full house"},
                    Case{{"7S", "7H", "7D", "7C", "2H"}, 7, 25, "Four of a kind"},
                    Case{{"7S", "7H", "7D", "9C", "2H"}, 3, 3, "Three of a kind"},
                    Case{{"2S", "2H", "3D", "3C", "9H"}, 2, 2, "Two pairs"},
                    Case{{"AS", "AH", "3D", "5C", "9H"}, 1, 1, "Jacks or better"},
                    Case{{"JS", "JH", "3D", "5C", "9H"}, 1, 1, "Jacks or better"},
                    Case{{"TS", "TH", "3D", "5C", "9H"}, 0, 0, "Nothing"},
                    Case{{"2S", "2H", "3D", "5C", "9H"}, 0, 0, "Nothing"}),
    HandName);

}  // namespace
}  // namespace vp::check
