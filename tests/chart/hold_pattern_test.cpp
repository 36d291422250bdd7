// Which pattern and refinements a hold of a dealt hand has, in words.

#include "chart/hold_pattern.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/chart_line.h"
#include "chart/refinement.h"
#include "strategy/card_text.h"

namespace {

// One hold of one dealt hand, with the words and refinements expected for it. The characters of
// kept follow the order of the cards in hand, so "11000" keeps the first two; this reads the
// opposite way from a binary literal, where the first card is the rightmost digit.
struct PatternCase {
  std::vector<std::string> hand;
  const char* kept;  // '1' where the card is kept
  const char* words;
  std::vector<vp::Refinement> refinements;  // besides None
};

// GoogleTest finds this function through the type's namespace and uses it to show the case in
// failure messages, where it would otherwise print raw bytes. It has to stay in the same namespace
// as PatternCase.
void PrintTo(const PatternCase& c, std::ostream* os) {
  for (const auto& card : c.hand) *os << card << ' ';
  *os << c.kept;
}

// Turns the text into the mask that the chart code takes, with bit i for card i: "11000" becomes
// 0b00011 and "00111" becomes 0b11100. Exactly five characters are read, so a shorter text would
// be read past its end.
unsigned Hold(const char* kept) {
  unsigned hold = 0;
  for (int i = 0; i < 5; ++i) hold |= kept[i] == '1' ? 1u << i : 0u;
  return hold;
}

class HoldPatternCase : public testing::TestWithParam<PatternCase> {};

// The words for a straight draw follow the gaps between the kept cards: 9-8-7 is open, 9-8-6 with
// one gap is inside and J-9-7 with two is double inside. An ace sits at the end of the ranks, so
// A-2-3-4 is inside although it has no gap: only a 5 completes it.
TEST_P(HoldPatternCase, IsNamedInPlayersWords) {
  const vp::DealtCards hand = vp::ParseHand(GetParam().hand);
  const vp::HoldPattern pattern = vp::PatternOfHold(hand, Hold(GetParam().kept));
  EXPECT_EQ(vp::PatternText(pattern), GetParam().words);
  // The key must carry every field that equality compares, or the pattern rebuilt from it would
  // differ.
  EXPECT_EQ(vp::HoldPattern::FromKey(pattern.Key()), pattern);
}

// A flush penalty is a thrown card that shares a suit with a kept one. Keeping the Jack of JH 2H
// 5C 4S 9D throws away the 2H, so it has the penalty; keeping the nine of the same hand throws
// away no diamond, so it has the opposite refinement. Holds that show neither, such as four to a
// flush or a pair, list no penalty at all.
TEST_P(HoldPatternCase, HasExactlyTheRefinementsListed) {
  const vp::DealtCards hand = vp::ParseHand(GetParam().hand);
  const unsigned hold = Hold(GetParam().kept);
  // None is in every expected set, since a line without a refinement fits whatever else the hand
  // has.
  unsigned expected = 1u << static_cast<unsigned>(vp::Refinement::None);
  for (const auto r : GetParam().refinements) expected |= 1u << static_cast<unsigned>(r);
  // The sets are compared whole, one bit per refinement, so an extra refinement fails the test
  // just as a missing one does.
  EXPECT_EQ(vp::RefinementsOfHold(hand, hold, vp::PatternOfHold(hand, hold)), expected);
}

using R = vp::Refinement;

INSTANTIATE_TEST_SUITE_P(
    Patterns, HoldPatternCase,
    testing::Values(
        PatternCase{{"AH", "KH", "QH", "JH", "TH"}, "11111", "royal flush", {}},
        PatternCase{{"9S", "KS", "QS", "JS", "TS"}, "11111", "straight flush", {}},
        PatternCase{{"7S", "7D", "7C", "7H", "KD"}, "11110", "four of a kind", {}},
        PatternCase{
            {"7S", "7D", "7C", "7H", "KD"}, "11111", "four of a kind and one more card", {}},
        PatternCase{{"2C", "2D", "2H", "9S", "9C"}, "11111", "full house", {}},
        PatternCase{{"2D", "4D", "6D", "8D", "TD"}, "11111", "flush", {}},
        PatternCase{{"AS", "2D", "3C", "4S", "5H"}, "11111", "straight", {}},
        PatternCase{{"2C", "2D", "2H", "9S", "KC"}, "11100", "three of a kind", {}},
        PatternCase{{"AS", "AD", "KS", "KD", "5H"}, "11110", "two pair", {}},
        PatternCase{{"JD", "JS", "4C", "8H", "9D"}, "11000", "high pair (Jacks or better)", {}},
        PatternCase{{"TD", "TS", "4C", "8H", "9D"}, "11000", "low pair (Tens or lower)", {}},
        PatternCase{{"TD", "TS", "4C", "8H", "9D"},
                    "11001",
                    "low pair (Tens or lower) and one more card",
                    {}},
        PatternCase{{"KH", "QH", "JH", "TH", "2S"},
                    "11110",
                    "four to a royal flush",
                    {R::WithTen, R::WithoutAce}},
        PatternCase{{"3S", "7H", "TH", "JH", "KH"},
                    "00111",
                    "three to a royal flush",
                    {R::WithTen, R::FlushPenaltyThrownAway, R::WithoutAce,
                     R::NoStraightPenaltyThrownAway, R::FewerThanTwoStraightPenalties}},
        PatternCase{{"3S", "7D", "AH", "JH", "KH"},
                    "00111",
                    "three to a royal flush",
                    {R::WithAce, R::NoFlushPenaltyThrownAway, R::WithoutTen,
                     R::NoStraightPenaltyThrownAway, R::FewerThanTwoStraightPenalties}},
        PatternCase{{"9C", "8C", "7C", "6C", "KD"},
                    "11110",
                    "four to a straight flush, open, with no high card",
                    {}},
        PatternCase{{"9C", "8C", "6C", "5C", "KD"},
                    "11110",
                    "four to a straight flush, inside, with no high card",
                    {}},
        PatternCase{{"AC", "2C", "3C", "4C", "KD"},
                    "11110",
                    "four to a straight flush, inside, with one high card",
                    {R::WithAce}},
        PatternCase{{"9C", "8C", "7C", "2D", "KD"},
                    "11100",
                    "three to a straight flush, open, with no high card",
                    {R::NoFlushPenaltyThrownAway, R::LowestSeven}},
        PatternCase{{"9C", "8C", "6C", "2D", "KD"},
                    "11100",
                    "three to a straight flush, inside, with no high card",
                    {R::NoFlushPenaltyThrownAway}},
        PatternCase{{"9C", "JC", "7C", "2C", "KD"},
                    "11100",
                    "three to a straight flush, double inside, with one high card",
                    {R::FlushPenaltyThrownAway, R::LowestSeven}},
        PatternCase{{"9C", "JC", "2C", "5C", "KD"}, "11110", "four to a flush", {R::WithHighCard}},
        PatternCase{
            {"9C", "7C", "2C", "5C", "KD"}, "11110", "four to a flush", {R::WithoutHighCard}},
        PatternCase{{"9C", "KC", "2C", "5H", "KD"},
                    "11100",
                    "three to a flush with one high card",
                    {R::NoFlushPenaltyThrownAway}},
        PatternCase{{"9C", "2C", "4H", "5H", "KD"},
                    "11000",
                    "two suited cards with no high card",
                    {R::NoFlushPenaltyThrownAway}},
        PatternCase{{"5H", "6D", "7C", "8S", "KH"},
                    "11110",
                    "four to an outside straight with no high card",
                    {}},
        PatternCase{{"TH", "JD", "QC", "KS", "3H"},
                    "11110",
                    "four to an outside straight with three high cards",
                    {R::WithTen, R::LowestTen}},
        PatternCase{{"AH", "KD", "QC", "JS", "3H"},
                    "11110",
                    "four to an inside straight with four high cards",
                    {R::WithAce}},
        PatternCase{{"AH", "2D", "3C", "4S", "9H"},
                    "11110",
                    "four to an inside straight with one high card",
                    {R::WithAce, R::NineThrownAway}},
        PatternCase{{"9H", "7D", "8C", "2S", "2H"},
                    "11100",
                    "three to a straight, open, with no high card",
                    {R::FlushPenaltyThrownAway, R::LowestSeven}},
        PatternCase{{"QH", "JH", "3C", "4S", "9H"},
                    "11000",
                    "suited QJ",
                    {R::FlushPenaltyThrownAway, R::NineThrownAway, R::StraightPenaltyThrownAway,
                     R::FewerThanTwoStraightPenalties}},
        PatternCase{{"KH", "TH", "3C", "4S", "9D"},
                    "11000",
                    "suited KT",
                    {R::NoFlushPenaltyThrownAway, R::NineThrownAway, R::StraightPenaltyThrownAway,
                     R::FewerThanTwoStraightPenalties}},
        // Two straight penalty cards, the Ten and the Ace (9-K and T-A hold K, J).
        PatternCase{{"KH", "JH", "TD", "AC", "2H"},
                    "11000",
                    "suited KJ",
                    {R::FlushPenaltyThrownAway, R::TenThrownAway, R::StraightPenaltyThrownAway,
                     R::TwoStraightPenaltiesThrownAway}},
        // The Jack: a straight penalty card and a face card not kept.
        PatternCase{{"KH", "QH", "JD", "5H", "2S"},
                    "11000",
                    "suited KQ",
                    {R::FlushPenaltyThrownAway, R::StraightPenaltyThrownAway,
                     R::FewerThanTwoStraightPenalties, R::FaceCardThrownAway}},
        PatternCase{{"KH", "QH", "5H", "JD", "2S"},
                    "11100",
                    "three to a flush with two high cards",
                    {R::NoFlushPenaltyThrownAway, R::FaceCardThrownAway}},
        // A-2-3-4-5 does not hold the Jack: the 5 and the 2 are no penalty.
        PatternCase{{"AH", "JD", "5C", "2S", "9D"},
                    "11000",
                    "unsuited AJ",
                    {R::FlushPenaltyThrownAway, R::NineThrownAway, R::NoStraightPenaltyThrownAway,
                     R::FewerThanTwoStraightPenalties}},
        PatternCase{{"KH", "QD", "JC", "4S", "TD"},
                    "11100",
                    "unsuited KQJ",
                    {R::FlushPenaltyThrownAway, R::TenThrownAway, R::StraightPenaltyThrownAway,
                     R::FewerThanTwoStraightPenalties}},
        PatternCase{{"AH", "QD", "5C", "4S", "9D"},
                    "11000",
                    "unsuited AQ",
                    {R::FlushPenaltyThrownAway, R::NineThrownAway, R::NoStraightPenaltyThrownAway,
                     R::FewerThanTwoStraightPenalties}},
        PatternCase{{"JH", "2D", "5C", "4S", "TD"},
                    "10000",
                    "Jack alone",
                    {R::NoFlushPenaltyThrownAway, R::TenThrownAway}},
        PatternCase{{"JH", "2H", "5C", "4S", "9D"},
                    "10000",
                    "Jack alone",
                    {R::FlushPenaltyThrownAway, R::NineThrownAway}},
        PatternCase{
            {"JH", "2H", "5C", "4S", "9D"}, "00001", "Nine alone", {R::NoFlushPenaltyThrownAway}},
        PatternCase{{"JH", "2H", "5C", "4S", "9D"},
                    "01110",
                    "three to a straight, inside, with no high card",
                    {R::FlushPenaltyThrownAway, R::NineThrownAway}},
        PatternCase{{"JH", "2H", "5C", "4S", "9D"},
                    "01101",
                    "three cards that make no draw, with no high card",
                    {}},
        PatternCase{{"JH", "2H", "5C", "4S", "8D"}, "11111", "all five cards, no hand", {}},
        PatternCase{
            {"JH", "2H", "5C", "4S", "8D"}, "00000", "draw five (throw every card away)", {}}),
    [](const auto& info) { return std::to_string(info.index); });

// The 2H shares the Jack's suit and is thrown away too, so this hold also has a flush penalty. A
// line carries a single refinement, though, and its text speaks only of that one.
TEST(LineText, JoinsThePatternAndItsRefinement) {
  const vp::DealtCards hand = vp::ParseHand({"JH", "2H", "5C", "4S", "TD"});
  const vp::ChartLine line{vp::PatternOfHold(hand, 1u), vp::Refinement::TenThrownAway};
  EXPECT_EQ(vp::LineText(line), "Jack alone, with a ten thrown away");
  // The line's key has to bring back the refinement as well as the pattern.
  EXPECT_EQ(vp::ChartLine::FromKey(line.Key()), line);
}

}  // namespace
