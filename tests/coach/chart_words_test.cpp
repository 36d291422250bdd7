// A chart known by its printed words: written and read back as the page
// hands it over, refused where a line or part is empty, and deciding each
// hand as the chart the search made decides it.

#include "coach/chart_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "chart/line_family.h"

namespace vp {
namespace {

struct ParseCase {
  std::string text;
  std::optional<WordChart> chart;
};

class WordChartText_ : public testing::TestWithParam<ParseCase> {};

TEST_P(WordChartText_, IsReadAsWrittenOrRefused) {
  EXPECT_EQ(ParseWordChart(GetParam().text), GetParam().chart);
  if (GetParam().chart) {
    EXPECT_EQ(WordChartText(*GetParam().chart), GetParam().text);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WordChartText_,
    testing::Values(ParseCase{"four to a flush", WordChart{{{"four to a flush"}}}},
                    ParseCase{"suited KQ\tsuited KJ\ndraw five",
                              WordChart{{{"suited KQ", "suited KJ"}, {"draw five"}}}},
                    ParseCase{"", std::nullopt}, ParseCase{"a\n\nb", std::nullopt},
                    ParseCase{"a\t", std::nullopt}, ParseCase{"\ta", std::nullopt},
                    ParseCase{"a\n", std::nullopt}));

TEST(WordsFittingHold, AreEachIdeaTheHoldFitsAloneAndWithEachRefinementItHas) {
  // Suited QJ, no heart thrown away.
  const DealtCards hand = ParseHand({"QH", "JH", "2C", "5D", "8S"});
  const auto facts = FactsOfHolds(hand, GamePaySchedule());
  const auto words = WordsFittingHold(facts[0b00011]);
  ASSERT_FALSE(words.empty());
  EXPECT_EQ(words.front(), PatternText(facts[0b00011].pattern));
  const auto has = [&](const std::string& w) {
    return std::find(words.begin(), words.end(), w) != words.end();
  };
  EXPECT_TRUE(has("two suited high cards"));
  EXPECT_TRUE(has("two suited high cards, with no flush penalty card thrown away"));
  EXPECT_FALSE(has("two suited high cards, with a flush penalty card thrown away"));
  EXPECT_FALSE(has("two unsuited high cards"));
}

TEST(DecideByWords, TheFirstPartThatFitsDecidesWithTheTieRule) {
  // Two ways to keep one high card: the higher card is kept.
  const WordChart chart{{{"King alone", "Jack alone"}, {"draw five (throw every card away)"}}};
  const DealtCards hand = ParseHand({"JH", "KC", "2D", "5S", "8H"});
  const auto decision = DecideByWords(chart, FactsOfHolds(hand, GamePaySchedule()));
  ASSERT_TRUE(decision);
  EXPECT_EQ(decision->line, 0u);
  EXPECT_EQ(decision->part, 0u);
  EXPECT_EQ(decision->hold, 0b00010u);
  const WordChart none{{{"four to a flush"}}};
  EXPECT_FALSE(DecideByWords(none, FactsOfHolds(hand, GamePaySchedule())));
}

}  // namespace
}  // namespace vp
