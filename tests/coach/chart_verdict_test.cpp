// Hands read by the game's chart: the deciding line, the line of the hold
// made, and where the chart's own hold is worth less than the best, by how
// much, from videopoker-strategy's exact values.

#include "coach/chart_verdict.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "coach/game_chart.h"
#include "tests/coach/strategy_program.h"

namespace vp {
namespace {

HandAnalysis Analyzed(const std::vector<std::string>& hand, unsigned hold) {
  // The bet is one quarter and the outcome of the draw is left out; the verdict is about the cards
  // and the hold.
  return AnalyzeHand({ParseHand(hand), hold, 1}, GamePaySchedule());
}

// A hand with the player's hold and the verdict expected for it. line and chart_hold belong to the
// chart's choice, while chosen_line is the line that the player's own hold fits, or nullopt when
// it fits none.
struct ReadCase {
  std::vector<std::string> hand;
  unsigned hold;
  std::size_t line;
  std::string words;
  unsigned chart_hold;
  std::optional<std::size_t> chosen_line;
  std::string text;
};

class ReadByTheGamesChart : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadByTheGamesChart, NamesTheDecidingLineAndTheLineOfTheHoldMade) {
  const ReadCase& c = GetParam();
  const HandAnalysis hand = Analyzed(c.hand, c.hold);
  const ChartVerdict verdict = ReadByChart(hand, GameChart());
  EXPECT_EQ(verdict.line, c.line);
  EXPECT_EQ(verdict.words, c.words);
  EXPECT_EQ(verdict.hold, c.chart_hold);
  EXPECT_EQ(verdict.chosen_line, c.chosen_line);
  EXPECT_EQ(verdict.followed, c.hold == c.chart_hold);
  // The departure measures the chart against perfect play, not the player against the chart, so it
  // is zero here even for the hands played differently.
  EXPECT_EQ(verdict.departure, Fraction());
  EXPECT_EQ(ChartVerdictText(hand, verdict), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, ReadByTheGamesChart,
    testing::Values(
        ReadCase{{"JH", "JS", "3D", "7C", "9H"},
                 0b00011,
                 5,
                 "high pair (Jacks or better)",
                 0b00011,
                 5,
                 "line 5, high pair (Jacks or better), keeps JH JS; you played by the chart"},
        ReadCase{{"7H", "7S", "2H", "9H", "KH"},
                 0b00011,
                 6,
                 "four to a flush",
                 0b11101,
                 9,
                 "line 6, four to a flush, keeps 7H 2H 9H KH; it comes before line 9, low pair "
                 "(Tens or lower), the line of your hold"},
        ReadCase{{"QH", "JD", "AC", "5S", "7H"},
                 0b00101,
                 21,
                 "unsuited QJ",
                 0b00011,
                 21,
                 "line 21, unsuited QJ, keeps QH JD; within it, unsuited QJ comes before "
                 "unsuited AQ, the part of your hold"},
        ReadCase{{"JH", "JS", "3D", "7C", "9H"},
                 0b01100,
                 5,
                 "high pair (Jacks or better)",
                 0b00011,
                 std::nullopt,
                 "line 5, high pair (Jacks or better), keeps JH JS; your hold (3D 7C) fits no "
                 "line"}));

TEST(ReadByChart, SaysWhereTheChartDepartsFromPerfectPlayAndByHowMuch) {
  const std::vector<std::string> cards = {"KD", "QS", "6D", "JD", "9S"};
  const HandAnalysis hand = Analyzed(cards, 0b01001);
  const ChartVerdict verdict = ReadByChart(hand, GameChart());
  // The best value comes from the strategy program, whose list has the best hold in front, so the
  // expected departure does not rest on the coach's own arithmetic.
  const Fraction best =
      test::ProgramValue(cards, test::HoldsListedByTheProgram(cards).front().cards);
  const Fraction departure = best - test::ProgramValue(cards, {"KD", "JD"});
  // If the chart's hold were the best one here, the checks below would no longer show a departure,
  // so the test stops.
  ASSERT_GT(departure, Fraction());
  EXPECT_EQ(verdict.hold, 0b01001u);
  // The player did what the chart says, and the verdict reports the chart's loss all the same.
  EXPECT_TRUE(verdict.followed);
  EXPECT_EQ(verdict.value, test::ProgramValue(cards, {"KD", "JD"}));
  EXPECT_EQ(verdict.departure, departure);
  EXPECT_EQ(ChartVerdictText(hand, verdict),
            "line 15, suited KJ, keeps KD JD; you played by the chart. Here the chart departs from "
            "perfect play: its hold is worth " +
                departure.Decimal(6) + " a coin less than the best");
}

TEST(ReadByChart, APlayerWhoTakesTheBestHoldOverTheChartsIsToldTheChartsLine) {
  const std::vector<std::string> cards = {"KD", "QS", "6D", "JD", "9S"};
  const auto best = test::HoldsListedByTheProgram(cards).front().cards;
  unsigned mask = 0;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // Cards are matched by their text, so the order in which the program lists them does not
    // matter. The bit comes from the place in the deal.
    if (std::find(best.begin(), best.end(), cards[i]) != best.end()) mask |= 1u << i;
  }
  const HandAnalysis hand = Analyzed(cards, mask);
  // A mistake is measured against perfect play, so leaving the chart for the best hold is not one.
  ASSERT_FALSE(hand.mistake);
  const ChartVerdict verdict = ReadByChart(hand, GameChart());
  EXPECT_FALSE(verdict.followed);
  EXPECT_EQ(verdict.line, 15u);
  // A hold that fits no line turns into 0 and fails here, instead of throwing.
  EXPECT_GT(verdict.chosen_line.value_or(0), 15u);
}

}  // namespace
}  // namespace vp
