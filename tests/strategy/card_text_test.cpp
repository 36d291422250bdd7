/*
 * Checks the reading of cards and hands from text and the writing of card names. Good cards are
 * compared by value, and bad ones by the message of the BadInput they raise. CardName and
 * ParseCard are also run against each other over the whole deck, so the two must agree on all 52
 * values.
 */
#include "strategy/card_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "strategy/bad_input.h"
#include "tests/support/case_names.h"

namespace vp {
namespace {

struct CardCase {
  const char* text;
  int value;
};

// googletest finds this by argument lookup and uses it to show the case when a test fails.
void PrintTo(const CardCase& c, std::ostream* os) {
  *os << '"' << c.text << "\" is " << c.value;
}

class ParseCardCase : public testing::TestWithParam<CardCase> {};

TEST_P(ParseCardCase, ReadsRankAndSuit) {
  EXPECT_EQ(ParseCard(GetParam().text), GetParam().value);
}

// Value = 13 * suit + rank; suits hearts, diamonds, clubs, spades.
INSTANTIATE_TEST_SUITE_P(Cards, ParseCardCase,
                         testing::Values(CardCase{"AH", 0}, CardCase{"ah", 0}, CardCase{"KH", 12},
                                         CardCase{"2D", 14}, CardCase{"TD", 22},
                                         CardCase{"10D", 22}, CardCase{"10d", 22},
                                         CardCase{"tS", 48}, CardCase{"JC", 36}, CardCase{"qc", 37},
                                         CardCase{"KS", 51}),
                         [](const auto& info) { return test::CaseName(info.param.text); });

// The text with every sign spelt out, so that "A-" and "A" differ: "A_dash".
std::string SpeltOut(const ::testing::TestParamInfo<const char*>& info) {
  std::string name;
  for (const char* c = info.param; *c != '\0'; ++c) {
    if (!name.empty()) name += '_';
    name += *c == ' ' ? "space" : *c == '-' ? "dash" : test::CaseName(std::string(1, *c));
  }
  // A test name may not be empty, so the empty text needs a word of its own.
  return name.empty() ? "empty" : name;
}

class RejectedCard : public testing::TestWithParam<const char*> {};

TEST_P(RejectedCard, IsNamedInTheMessage) {
  try {
    ParseCard(GetParam());
    // Reached only if ParseCard did not throw; FAIL records the failure and returns from the test.
    FAIL() << GetParam() << " was read as a card";
  } catch (const BadInput& fault) {
    EXPECT_NE(std::string(fault.what()).find("not a card: \"" + std::string(GetParam()) + "\""),
              std::string::npos)
        << fault.what();
  }
}

// Among them are a suit or rank alone, ranks just outside the range such as "1H" and "11H", a sign
// too many, and "10", which is a whole rank but lacks its suit.
INSTANTIATE_TEST_SUITE_P(NotCards, RejectedCard,
                         testing::Values("", "H", "A", "1H", "11H", "AX", "AHH", "0H", "ZS", "10",
                                         "1 0H", "A-"),
                         SpeltOut);

TEST(CardName, WritesEveryCardSoThatItReadsBack) {
  for (int value = 0; value < 52; ++value) {
    const std::string name = CardName(static_cast<std::uint8_t>(value));
    // Two characters for tens as well: they are written with T, though "10" is also read.
    EXPECT_EQ(name.size(), 2u);
    EXPECT_EQ(ParseCard(name), value) << name;
  }
  // 22 = 13 * 1 + 9: suit 1 is diamonds, and rank 9 is the ten because the ace is rank 0.
  EXPECT_EQ(CardName(22), "TD");
  EXPECT_EQ(CardName(0), "AH");
}

TEST(ParseHand, KeepsTheOrderTheCardsWereGiven) {
  const DealtCards hand = ParseHand({"KS", "AH", "10C", "2d", "QH"});
  // The ten of clubs, for one, is 13 * 2 + 9 = 35; sorting the hand would put 0 first.
  EXPECT_EQ(hand, (DealtCards{51, 0, 35, 14, 11}));
}

std::string FaultOf(const std::vector<std::string>& words) {
  try {
    ParseHand(words);
  } catch (const BadInput& fault) {
    return fault.what();
  }
  // Matches none of the expected messages, so a hand wrongly let through fails the comparison.
  return "accepted";
}

TEST(ParseHand, NamesACardGivenTwiceEvenInAnotherSpelling) {
  EXPECT_EQ(FaultOf({"AH", "KH", "QH", "JH", "AH"}), "card given twice: AH");
  // "TS" and "10s" both read as 13 * 3 + 9 = 48, so comparing the words alone would miss the pair.
  EXPECT_EQ(FaultOf({"TS", "KH", "10s", "JH", "2C"}), "card given twice: TS");
}

TEST(ParseHand, WantsExactlyFiveCards) {
  EXPECT_EQ(FaultOf({"AH", "KH", "QH", "JH"}), "a hand is five cards, not 4");
  EXPECT_EQ(FaultOf({"AH", "KH", "QH", "JH", "TH", "9H"}), "a hand is five cards, not 6");
  EXPECT_EQ(FaultOf({}), "a hand is five cards, not 0");
}

}  // namespace
}  // namespace vp
