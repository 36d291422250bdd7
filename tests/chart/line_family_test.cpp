// Lines of one family next to each other print as one line of the chart.

#include "chart/line_family.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "strategy/card_text.h"

namespace {

vp::ChartLine LineOf(const std::vector<std::string>& hand, unsigned hold,
                     vp::Refinement refinement = vp::Refinement::None) {
  // Bit 0 of the hold is the first card listed, so 0b00011 keeps the first two and 0b01111 the
  // first four.
  return {vp::PatternOfHold(vp::ParseHand(hand), hold), refinement};
}

const vp::ChartLine kSuitedKQ = LineOf({"KH", "QH", "2C", "3D", "4S"}, 0b00011);
const vp::ChartLine kSuitedKJ = LineOf({"KH", "JH", "2C", "3D", "4S"}, 0b00011);
const vp::ChartLine kJack = LineOf({"JH", "2C", "3D", "4S", "7S"}, 0b00001);
const vp::ChartLine kQueen = LineOf({"QH", "2C", "3D", "4S", "7S"}, 0b00001);
const vp::ChartLine kFourFlush = LineOf({"9C", "JC", "2C", "5C", "KD"}, 0b01111);
const vp::ChartLine kHighPair = LineOf({"JD", "JS", "4C", "8H", "9D"}, 0b00011);
const vp::ChartLine kTwoPair = LineOf({"AS", "AD", "KS", "KD", "5H"}, 0b01111);

// Only neighbours join: the seven lines fall into the rows 0-1, 2-3, 4, 5 and 6. The second suited
// KJ stays apart from the first because the Jack stands between them, and it in turn keeps Jack
// and Queen apart.
TEST(RowsOf, JoinsNeighboursOfOneFamilyOnly) {
  const std::vector<vp::ChartLine> lines = {kTwoPair, kHighPair, kSuitedKQ, kSuitedKJ,
                                            kJack,    kSuitedKJ, kQueen};
  const auto rows = vp::RowsOf(lines);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].count, 2u);  // the made hands
  EXPECT_EQ(rows[1].first, 2u);
  EXPECT_EQ(rows[1].count, 2u);
  EXPECT_EQ(rows[2].count, 1u);  // Jack alone stands between two suited pairs
  EXPECT_EQ(vp::RowOfLine(rows, 6), 4u);
  EXPECT_EQ(vp::RowText(lines, rows[0]), "two pair; high pair (Jacks or better)");
  EXPECT_EQ(vp::RowText(lines, rows[1]), "suited KQ, KJ");
}

TEST(RowText, SaysTheSharedHeadOnce) {
  const vp::ChartLine with_high{kFourFlush.pattern, vp::Refinement::WithHighCard};
  // Order gives "any other" its meaning: the line with a high card is tried first, so the plain
  // one after it takes what is left.
  const std::vector<vp::ChartLine> lines = {with_high, kFourFlush};
  const auto rows = vp::RowsOf(lines);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(vp::RowText(lines, rows[0]), "four to a flush: with a high card; any other");
}

TEST(RowText, SaysARefinementThatHighCardsShareOnce) {
  const vp::Refinement ten = vp::Refinement::TenThrownAway;
  // Both lines carry the same refinement, so it moves to the end with "each".
  const std::vector<vp::ChartLine> lines = {{kSuitedKQ.pattern, ten}, {kSuitedKJ.pattern, ten}};
  EXPECT_EQ(vp::RowText(lines, vp::RowsOf(lines)[0]), "suited KQ, KJ, each with a ten thrown away");
}

TEST(RowText, ListsSinglesInOrder) {
  // Here only the Jack has the refinement, so it must stay with the Jack and not seem to cover the
  // Queen.
  const std::vector<vp::ChartLine> lines = {kQueen, {kJack.pattern, vp::Refinement::TenThrownAway}};
  EXPECT_EQ(vp::RowText(lines, vp::RowsOf(lines)[0]),
            "Queen alone; Jack alone, with a ten thrown away");
}

}  // namespace
