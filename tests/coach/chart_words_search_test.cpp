// Charts the search makes, read by their printed words alone, decide every
// hand of a sample of deals as the search's own lines do.

#include <gtest/gtest.h>

#include "chart/chart_search.h"
#include "chart/line_family.h"
#include "coach/chart_words.h"

namespace vp {
namespace {

// Every 61st of the 2,598,960 deals, in the order of their cards' values.
template <typename Visit>
void EverySixtyFirstDeal(Visit visit) {
  long count = 0;
  DealtCards hand{};
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b)
      for (int c = b + 1; c < 52; ++c)
        for (int d = c + 1; d < 52; ++d)
          for (int e = d + 1; e < 52; ++e) {
            if (count++ % 61 != 0) continue;
            hand = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                    static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d),
                    static_cast<std::uint8_t>(e)};
            visit(hand);
          }
}

class ReadByWords : public testing::TestWithParam<ChartLevel> {};

TEST_P(ReadByWords, DecidesAsTheSearchsLines) {
  const Chart chart = MakeChart(GamePaySchedule(), GetParam()).chart;
  const WordChart words = WordsOfChart(chart);
  ASSERT_EQ(ParseWordChart(WordChartText(words)), words);
  const auto rows = RowsOf(chart.lines);
  long differ = 0;
  EverySixtyFirstDeal([&](const DealtCards& hand) {
    const auto facts = FactsOfHolds(hand, chart.pay);
    const ChartDecision by_lines = DecideByFacts(chart.lines, facts);
    const auto by_words = DecideByWords(words, facts);
    const bool same = by_words && by_words->hold == by_lines.hold &&
                      by_words->line == RowOfLine(rows, by_lines.line) &&
                      rows[by_words->line].first + by_words->part == by_lines.line;
    if (!same && ++differ <= 5) ADD_FAILURE() << CardName(hand[0]) << " ... differs";
  });
  EXPECT_EQ(differ, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, ReadByWords,
                         testing::Values(ChartLevel::Full, ChartLevel::Simple));

}  // namespace
}  // namespace vp
