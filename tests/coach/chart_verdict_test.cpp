// Hands read by a chart known by its words: the deciding line and part, the
// line of the hold made, and where the chart's own hold is worth less than
// the best, by how much, from videopoker-strategy's exact values.

#include "coach/chart_verdict.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chart/hold_pattern.h"
#include "tests/coach/strategy_program.h"

namespace vp {
namespace {

HandAnalysis Analyzed(const std::vector<std::string>& hand, unsigned hold) {
  // The bet is one quarter and the outcome of the draw is left out; the verdict is about the cards
  // and the hold.
  return AnalyzeHand({ParseHand(hand), hold, 1}, GamePaySchedule());
}

// A short chart in the words the search prints.
const WordChart kChart{{{"high pair (Jacks or better)"},
                        {"four to a flush"},
                        {"low pair (Tens or lower)"},
                        {"unsuited QJ", "unsuited AQ"},
                        {"suited KJ"},
                        {"draw five (throw every card away)"}}};

struct ReadCase {
  std::vector<std::string> hand;
  unsigned hold;
  std::size_t line;
  std::size_t part;
  unsigned chart_hold;
  std::optional<std::size_t> chosen_line;
  std::string text;
};

class ReadByAChartsWords : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadByAChartsWords, NamesTheDecidingLineAndTheLineOfTheHoldMade) {
  const ReadCase& c = GetParam();
  const HandAnalysis hand = Analyzed(c.hand, c.hold);
  const auto verdict = ReadByChart(hand, kChart, GamePaySchedule());
  ASSERT_TRUE(verdict);
  EXPECT_EQ(verdict->line, c.line);
  EXPECT_EQ(verdict->part, c.part);
  EXPECT_EQ(verdict->words, kChart.lines[c.line - 1][c.part]);
  EXPECT_EQ(verdict->hold, c.chart_hold);
  EXPECT_EQ(verdict->chosen_line, c.chosen_line);
  EXPECT_EQ(verdict->followed, c.hold == c.chart_hold);
  EXPECT_EQ(verdict->departure, Fraction());
  EXPECT_EQ(ChartVerdictText(hand, *verdict), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, ReadByAChartsWords,
    testing::Values(
        ReadCase{{"JH", "JS", "3D", "7C", "9H"},
                 0b00011,
                 1,
                 0,
                 0b00011,
                 1,
                 "your level's chart keeps high pair (Jacks or better) (JH JS), line 1; perfect "
                 "play agrees; you played by it"},
        ReadCase{{"7H", "7S", "2H", "9H", "KH"},
                 0b00011,
                 2,
                 0,
                 0b11101,
                 3,
                 "your level's chart keeps four to a flush (7H 2H 9H KH), line 2; perfect play "
                 "agrees; your hold (7H 7S), low pair (Tens or lower), is line 3"},
        ReadCase{{"QH", "JD", "AC", "5S", "7H"},
                 0b00101,
                 4,
                 0,
                 0b00011,
                 4,
                 "your level's chart keeps unsuited QJ (QH JD), line 4; perfect play agrees; your "
                 "hold (QH AC), unsuited AQ, comes later in that line"},
        ReadCase{{"JH", "JS", "3D", "7C", "9H"},
                 0b01100,
                 1,
                 0,
                 0b00011,
                 std::nullopt,
                 "your level's chart keeps high pair (Jacks or better) (JH JS), line 1; perfect "
                 "play agrees; your hold (3D 7C) fits no line"}));

TEST(ReadByChart, SaysWhatPerfectPlayKeepsWhereTheChartDepartsAndByHowMuch) {
  const std::vector<std::string> cards = {"KD", "QS", "6D", "JD", "9S"};
  const HandAnalysis hand = Analyzed(cards, 0b01001);
  const WordChart kings{{{"suited KJ"}, {"draw five (throw every card away)"}}};
  const auto verdict = ReadByChart(hand, kings, GamePaySchedule());
  ASSERT_TRUE(verdict);
  const auto best = test::HoldsListedByTheProgram(cards).front().cards;
  const Fraction departure =
      test::ProgramValue(cards, best) - test::ProgramValue(cards, {"KD", "JD"});
  ASSERT_GT(departure, Fraction());
  EXPECT_EQ(verdict->line, 1u);
  EXPECT_EQ(verdict->hold, 0b01001u);
  EXPECT_TRUE(verdict->followed);
  EXPECT_EQ(verdict->value, test::ProgramValue(cards, {"KD", "JD"}));
  EXPECT_EQ(verdict->departure, departure);
  std::string kept;
  for (const auto& card : best) kept += (kept.empty() ? "" : " ") + card;
  EXPECT_EQ(ChartVerdictText(hand, *verdict),
            "your level's chart keeps suited KJ (KD JD), line 1; perfect play keeps " +
                PatternText(PatternOfHold(hand.record.dealt, hand.best.front().hold)) + " (" +
                kept + "), worth " + departure.Decimal(6) + " a coin more; you played by it");
}

TEST(ReadByChart, AChartThatDecidesNothingForTheHandGivesNoVerdict) {
  const WordChart flushes{{{"four to a flush"}}};
  EXPECT_FALSE(
      ReadByChart(Analyzed({"JH", "JS", "3D", "7C", "9H"}, 3), flushes, GamePaySchedule()));
}

}  // namespace
}  // namespace vp
