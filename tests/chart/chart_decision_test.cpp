// Playing a hand by a chart: the first line that fits decides, and a line
// that fits in two ways keeps the same cards every time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/chart.h"
#include "strategy/card_text.h"

namespace {

// The line of the pattern that the kept cards of this hand have.
vp::ChartLine LineOf(const std::vector<std::string>& hand, unsigned hold,
                     vp::Refinement refinement = vp::Refinement::None) {
  return {vp::PatternOfHold(vp::ParseHand(hand), hold), refinement};
}

const vp::ChartLine kDrawFive{};

vp::Chart ChartOf(std::vector<vp::ChartLine> lines) {
  lines.push_back(kDrawFive);
  return {vp::GamePaySchedule(), lines};
}

struct TieCase {
  std::vector<std::string> hand;
  unsigned kept;
  const char* why;
};

class TieWithinALine : public testing::TestWithParam<TieCase> {};

TEST_P(TieWithinALine, KeepsTheWayTheStatedRulePicks) {
  const vp::DealtCards hand = vp::ParseHand(GetParam().hand);
  const vp::ChartLine line{vp::PatternOfHold(hand, GetParam().kept), vp::Refinement::None};
  const vp::ChartDecision d = vp::Decide(ChartOf({line}), hand);
  EXPECT_EQ(d.line, 0u);
  EXPECT_EQ(d.hold, GetParam().kept) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    Rule, TieWithinALine,
    testing::Values(
        // King alone fits either King: the spade throws away no card of its suit.
        TieCase{{"KH", "KS", "4D", "7C", "9H"}, 0b00010, "fewer discards of the kept suit"},
        // The same hand with hearts and spades exchanged keeps the other place.
        TieCase{{"KS", "KH", "4D", "7C", "9S"}, 0b00010, "the same rule, suits exchanged"},
        TieCase{{"KS", "KH", "4D", "7C", "9H"}, 0b00001, "the first place this time"},
        // Two inside straights of low cards: the higher one.
        TieCase{{"5H", "6D", "7C", "9S", "TH"}, 0b11110, "higher cards"},
        // Two ways to a straight flush draw of three: 9-8-7 beats 8-7-5.
        TieCase{{"9C", "8C", "7D", "5C", "2H"}, 0b01011, "higher cards, one suit"}));

TEST(Decide, TheFirstLineThatFitsDecides) {
  const std::vector<std::string> hand = {"JH", "JS", "2H", "5H", "8H"};
  const vp::ChartLine high_pair = LineOf(hand, 0b00011);
  const vp::ChartLine four_flush = LineOf(hand, 0b11101);
  const vp::DealtCards cards = vp::ParseHand(hand);

  const vp::ChartDecision pair_first = vp::Decide(ChartOf({high_pair, four_flush}), cards);
  EXPECT_EQ(pair_first.line, 0u);
  EXPECT_EQ(pair_first.hold, 0b00011u);

  const vp::ChartDecision flush_first = vp::Decide(ChartOf({four_flush, high_pair}), cards);
  EXPECT_EQ(flush_first.line, 0u);
  EXPECT_EQ(flush_first.hold, 0b11101u);
}

TEST(Decide, ARefinementTheHandLacksPassesToTheNextLine) {
  // Jack alone with a ten thrown away: this hand has no ten.
  const std::vector<std::string> hand = {"JH", "2D", "5C", "4S", "8D"};
  const vp::ChartLine jack_with_ten = LineOf(hand, 0b00001, vp::Refinement::TenThrownAway);
  const vp::ChartLine eight = LineOf(hand, 0b10000);
  const vp::ChartDecision d = vp::Decide(ChartOf({jack_with_ten, eight}), vp::ParseHand(hand));
  EXPECT_EQ(d.line, 1u);
  EXPECT_EQ(d.hold, 0b10000u);
}

TEST(Decide, DrawFiveTakesWhatNoOtherLineFits) {
  const std::vector<std::string> pair_hand = {"JH", "JS", "2H", "5H", "8H"};
  const vp::Chart chart = ChartOf({LineOf(pair_hand, 0b00011)});
  const vp::ChartDecision d = vp::Decide(chart, vp::ParseHand({"2H", "7D", "9C", "4S", "KD"}));
  EXPECT_EQ(d.line, 1u);
  EXPECT_EQ(d.hold, 0u);
}

}  // namespace
