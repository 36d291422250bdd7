// The general ideas: which holds each one fits, its edges, and which way it
// keeps a hand that it fits more than one way.

#include "chart/chart_idea.h"

#include <gtest/gtest.h>

#include <string>

#include "chart/chart.h"
#include "chart/chart_line.h"
#include "strategy/card_text.h"
#include "tests/chart/hand_words.h"

namespace {

unsigned Hold(const char* kept) {
  unsigned hold = 0;
  for (int i = 0; i < 5; ++i) hold |= kept[i] == '1' ? 1u << i : 0u;
  return hold;
}

struct IdeaCase {
  const char* hand;
  const char* kept;  // '1' where the card is kept
  vp::Idea idea;
  bool fits;
  const char* why;
};

using I = vp::Idea;

constexpr IdeaCase kIdeaCases[] = {
    {"AH KH QH JH TH", "11111", I::FullHouseOrBetter, true, "a royal flush"},
    {"7S 7D 7C 7H KD", "11111", I::FullHouseOrBetter, true, "four of a kind and its kicker"},
    {"7S 7D 7C 2H KD", "11100", I::FullHouseOrBetter, false, "three of a kind is less"},
    {"7S 7D 7C 2H KD", "11100", I::TwoPairOrBetter, true, "three of a kind"},
    {"7S 7D 7C 2H KD", "11110", I::TwoPairOrBetter, false, "a card kept beside it"},
    {"2D 4D 6D 8D TD", "11111", I::TwoPairOrBetter, false, "a flush is not in it"},
    {"2D 4D 6D 8D TD", "11111", I::StraightOrFlush, true, "a flush"},
    {"JD JS 4C 8H 9D", "11000", I::PayingHand, true, "a high pair"},
    {"TD TS 4C 8H 9D", "11000", I::PayingHand, false, "a low pair pays nothing"},
    {"AC 2C 3C 4C KD", "11110", I::FourToStraightFlush, true, "A-2-3-4 suited, inside"},
    {"9C 8C 7C 6C KD", "11110", I::FourToStraightFlush, true, "open"},
    {"KH QH JH TH 2S", "11110", I::FourToStraightFlush, false, "four to a royal is its own"},
    {"AC 2C 3C 9D KD", "11100", I::ThreeToStraightFlush, true, "A-2-3 suited"},
    {"5H 6H 7H 2C KD", "11100", I::ThreeToStraightFlush, true, "5-6-7 suited"},
    {"JH QH KH 2C 5D", "11100", I::ThreeToStraightFlush, false, "J-Q-K suited is to a royal"},
    {"5H 6D 7C 8S KH", "11110", I::FourToOutsideStraight, true, "5-6-7-8"},
    {"AH 2D 3C 4S KH", "11110", I::FourToOutsideStraight, false, "A-2-3-4 is inside"},
    {"AH 2D 3C 4S KH", "11110", I::FourToInsideStraight, true, "A-2-3-4"},
    {"JH QD KC AS 3H", "11110", I::FourToInsideStraight, true, "J-Q-K-A"},
    {"JH QD KC AS 3H", "11110", I::FourToOutsideStraight, false, "J-Q-K-A is inside"},
    {"KH JH 3C 5D 8S", "11000", I::TwoSuitedHighCards, true, "suited KJ"},
    {"TH JH 3C 5D 8S", "11000", I::TwoSuitedHighCards, false, "a ten is no high card"},
    {"TH JH 3C 5D 8S", "11000", I::SuitedTenWithFaceCard, true, "suited JT"},
    {"TH AH 3C 5D 8S", "11000", I::SuitedTenWithFaceCard, false, "an Ace is no face card"},
    {"KH QD TC 5D 8S", "11100", I::TwoUnsuitedHighCards, false, "a ten with two high cards"},
    {"KH QD TC 5D 8S", "11000", I::TwoUnsuitedHighCards, true, "KQ of a ten and two high cards"},
    {"KH TD 3C 5D 8S", "11000", I::TwoUnsuitedHighCards, false, "unsuited KT"},
    {"KH QH 3C 5D 8S", "11000", I::TwoUnsuitedHighCards, false, "suited"},
    {"AC 2C 3C 9D KD", "11100", I::AnyThreeToStraightFlush, true, "A-2-3 suited, two gaps"},
    {"5H 6H 7H 2C KD", "11100", I::AnyThreeToStraightFlush, true, "5-6-7 suited, none"},
    {"JH QH KH 2C 5D", "11100", I::AnyThreeToStraightFlush, false, "J-Q-K suited"},
    {"TH AH 3C 5D 8S", "11000", I::TwoSuitedTenOrHigher, true, "suited AT"},
    {"9H JH 3C 5D 8S", "11000", I::TwoSuitedTenOrHigher, false, "a nine"},
    {"JH QD KC AS 3H", "11110", I::FourToInsideStraightHigh, true, "J-Q-K-A, four high cards"},
    {"9H JD QC KS 3H", "11110", I::FourToInsideStraightHigh, true, "9-J-Q-K, three"},
    {"8H TD JC QS 3H", "11110", I::FourToInsideStraightHigh, false, "8-T-J-Q, two"},
    {"AH 2D 3C 4S KH", "11110", I::FourToInsideStraightHigh, false, "A-2-3-4, one"},
    {"5H 6D 7C 8S KH", "11110", I::FourToStraightOutsideOrHigh, true, "5-6-7-8, outside"},
    {"9H JD QC KS 3H", "11110", I::FourToStraightOutsideOrHigh, true, "9-J-Q-K, three high"},
    {"8H TD JC QS 3H", "11110", I::FourToStraightOutsideOrHigh, false, "8-T-J-Q, two high"},
    {"AH 2D 3C 4S KH", "11110", I::FourToStraightOutsideOrHigh, false, "A-2-3-4, inside"},
    {"9H TD JC QS 3H", "11110", I::FourToStraightOutsideOrHigh, true, "9-T-J-Q, outside"},
    {"5H 6H 7H 8H KD", "11110", I::FourToStraightOutsideOrHigh, false,
     "suited: a straight flush draw"},
    {"JH 2H 5C 4S 9D", "10000", I::OneHighCard, true, "a Jack"},
    {"TH 2H 5C 4S 9D", "10000", I::OneHighCard, false, "a Ten"},
};

TEST(Ideas, FitTheHoldsTheirWordsSay) {
  for (const IdeaCase& c : kIdeaCases) {
    const vp::DealtCards hand = vp::ParseHand(vp::test::Words(c.hand));
    const vp::HoldPattern pattern = vp::PatternOfHold(hand, Hold(c.kept));
    EXPECT_EQ(vp::IdeaForm(c.idea, pattern).has_value(), c.fits) << c.hand << ": " << c.why;
  }
}

struct GapCase {
  const char* hand;
  int gaps;
};

// Gaps counted by the straights the cards can still make, not the ranks
// missing between them.
constexpr GapCase kGapCases[] = {
    {"AC 2C 3C 9D KD", 2}, {"2C 3C 4C 9D KD", 1}, {"5C 6C 7C 9D KD", 0},
    {"5C 6C 8C 2D KD", 1}, {"5C 7C 9C 2D KD", 2}, {"9C JC QC 2D 5D", 1},
};

TEST(Ideas, CountGapsByTheStraightsStillOpen) {
  for (const GapCase& c : kGapCases) {
    const vp::DealtCards hand = vp::ParseHand(vp::test::Words(c.hand));
    EXPECT_EQ(vp::Gaps(vp::PatternOfHold(hand, Hold("11100"))), c.gaps) << c.hand;
  }
}

// A chart of one idea and draw five: what it keeps of the hand.
std::string KeptBy(vp::Idea idea, const char* form_hand, const char* form_kept,
                   const char* hand_text) {
  const vp::DealtCards form_cards = vp::ParseHand(vp::test::Words(form_hand));
  const auto form = vp::IdeaForm(idea, vp::PatternOfHold(form_cards, Hold(form_kept)));
  EXPECT_TRUE(form.has_value());
  vp::Chart chart;
  chart.pay = vp::GamePaySchedule();
  chart.lines = {vp::ChartLine{*form, vp::Refinement::None, idea}, vp::ChartLine{}};
  const vp::DealtCards hand = vp::ParseHand(vp::test::Words(hand_text));
  const unsigned hold = vp::Decide(chart, hand).hold;
  std::string kept;
  for (int i = 0; i < 5; ++i) {
    if (((hold >> i) & 1u) != 0) kept += (kept.empty() ? "" : " ") + vp::CardName(hand[i]);
  }
  return kept;
}

TEST(Ideas, KeepTheHighestWayUnlessTheyNameTheLowestOrTheOnlyOne) {
  EXPECT_EQ(KeptBy(I::TwoUnsuitedHighCards, "KH QD 2C 5S 8D", "11000", "AH KD QC 4S 2D"), "AH KD");
  EXPECT_EQ(KeptBy(I::TwoUnsuitedHighCardsLowest, "KH QD 2C 5S 8D", "11000", "AH KD QC 4S 2D"),
            "KD QC");
  EXPECT_EQ(KeptBy(I::OneHighCard, "JH 2D 5C 8S 9D", "10000", "AH JD 4C 6S 8D"), "AH");
  EXPECT_EQ(KeptBy(I::OneHighCardLowest, "JH 2D 5C 8S 9D", "10000", "AH JD 4C 6S 8D"), "JD");
  // Two high cards where the hand has them, the lowest two; else the one.
  const auto lowest = [](const char* hand) {
    return KeptBy(I::LowestHighCards, "KH QD 2C 5S 8D", "11000", hand);
  };
  EXPECT_EQ(lowest("AH KD QC 4S 2D"), "KD QC");
  EXPECT_EQ(lowest("AH JD 4C 6S 8D"), "AH JD");
  EXPECT_EQ(lowest("JH QH AC 4S 8D"), "JH QH");
  EXPECT_EQ(lowest("KH TD 4C 6S 8D"), "KH");
  EXPECT_EQ(lowest("TH 9D 4C 6S 8D"), "");
  // Of two suited pairs of high cards, the higher.
  EXPECT_EQ(KeptBy(I::TwoSuitedHighCards, "KH JH 2C 5S 8D", "11000", "QH JH AC KC 2D"), "AC KC");
}

TEST(Ideas, KeepTheirKeysApartAndBack) {
  for (const IdeaCase& c : kIdeaCases) {
    if (!c.fits) continue;
    const vp::DealtCards hand = vp::ParseHand(vp::test::Words(c.hand));
    const auto form = vp::IdeaForm(c.idea, vp::PatternOfHold(hand, Hold(c.kept)));
    const vp::ChartLine line{*form, vp::Refinement::NineThrownAway, c.idea};
    EXPECT_EQ(vp::ChartLine::FromKey(line.Key()), line) << c.hand;
    const vp::ChartLine exact{*form, vp::Refinement::None, vp::Idea::Exact};
    EXPECT_NE(exact.Key(), line.Key());
  }
}

}  // namespace
