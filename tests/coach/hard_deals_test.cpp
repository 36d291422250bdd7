// The hardest decisions of a chart known by its words, each held against the
// coach's own reading of the deal by that chart, and the chart's departures
// from perfect play summed back to the cost the chart's search counted.

#include "coach/hard_deals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "chart/chart_cost.h"
#include "chart/chart_search.h"
#include "coach/chart_verdict.h"
#include "coach/chart_words.h"

namespace vp {
namespace {

constexpr double kTolerance = 1e-9;  // per coin; the weights are doubles
constexpr double kAllDeals = 2'598'960;
constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();

// The game's table at 12 ideas, a level a player learns by, made once.
const WordChart& GameLevel() {
  static const WordChart words = WordsOfChart(MakeChart(GamePaySchedule(), 12).chart);
  return words;
}

TEST(HardDeals, EachIsTheChartsReadingOfItsDeal) {
  const WordChart& chart = GameLevel();
  const PaySchedule pay = GamePaySchedule();
  const std::vector<HardDeal> hard = HardDeals(chart, pay, 30, 10);
  ASSERT_GE(hard.size(), 30u);
  std::set<DealtCards> seen;
  for (std::size_t i = 0; i < hard.size(); ++i) {
    const HardDeal& h = hard[i];
    SCOPED_TRACE(CardName(h.cards[0]) + " " + CardName(h.cards[1]) + " " + CardName(h.cards[2]) +
                 " " + CardName(h.cards[3]) + " " + CardName(h.cards[4]));
    EXPECT_TRUE(seen.insert(h.cards).second);
    if (i > 0) {
      EXPECT_GE(hard[i - 1].kind_weight, h.kind_weight);
    }
    const HandAnalysis hand = AnalyzeHand({h.cards, 0, 1}, pay);
    const std::optional<ChartVerdict> verdict = ReadByChart(hand, chart, pay);
    ASSERT_TRUE(verdict.has_value());
    EXPECT_EQ(h.line + 1, verdict->line);
    const auto decision = DecideByWords(chart, FactsOfHolds(h.cards, pay));
    ASSERT_TRUE(decision.has_value());
    EXPECT_EQ(h.line, decision->line);
    const double departure = std::stod(verdict->departure.Decimal(12));
    EXPECT_NEAR(h.departure, departure, kTolerance);
    EXPECT_TRUE(h.departure > 0 || h.gap < kCloseDecision) << h.gap;
    // A chart that departs keeps less than another line's hold, or than a
    // hold its own deciding line names too, or one no line names.
    if (h.departure > kTolerance && h.gap >= 0) {
      const auto facts = FactsOfHolds(h.cards, pay);
      unsigned best = 0;
      for (unsigned hold = 1; hold < kHolds; ++hold) {
        if (facts[hold].shares > facts[best].shares) best = hold;
      }
      const auto named = FirstPartFitting(chart, facts[best], best);
      if (named) {
        EXPECT_EQ(named->line, h.line);
      }
    }
    const double closeness = kCloseDecision - std::clamp(h.gap, 0.0, kCloseDecision);
    EXPECT_NEAR(h.weight, h.deals * (closeness + h.departure), kTolerance);
    EXPECT_NE(h.rival, h.line);
    EXPECT_LT(h.rival, chart.lines.size());
    EXPECT_GT(h.deals, 0u);
  }
}

TEST(HardDeals, HoldEveryDepartureOfTheChartFromPerfectPlay) {
  const PaySchedule nine_six = ParsePaySchedule("1,2,3,4,6,9,25,50,800");
  const MadeChart made = MakeChart(nine_six, ChartLevel::Simple);
  const std::vector<HardDeal> hard = HardDeals(WordsOfChart(made.chart), nine_six, kAll, kAll);
  double lost = 0;
  std::uint64_t deals = 0;
  for (const HardDeal& h : hard) {
    lost += h.departure * h.deals;
    deals += h.deals;
  }
  const double counted = static_cast<double>(LostShares(made.figures)) /
                         static_cast<double>(made.figures.total_shares);
  EXPECT_GT(counted, 0.0005);
  EXPECT_NEAR(lost / kAllDeals, counted, kTolerance);
  EXPECT_LE(deals, static_cast<std::uint64_t>(kAllDeals));
}

TEST(HardDeals, TheWeightiestKindsWithTheirWeightiestDeals) {
  const PaySchedule pay = GamePaySchedule();
  const std::vector<HardDeal> all = HardDeals(GameLevel(), pay, kAll, kAll);
  const std::vector<HardDeal> few = HardDeals(GameLevel(), pay, 3, 4);
  using Kind = std::pair<std::size_t, std::size_t>;
  std::map<Kind, double> totals;
  std::map<Kind, std::vector<double>> weights;
  for (const HardDeal& h : all) {
    totals[{h.line, h.rival}] += h.weight;
    weights[{h.line, h.rival}].push_back(h.weight);
  }
  ASSERT_GT(totals.size(), 3u);
  std::vector<double> kind_totals;
  for (const auto& [kind, total] : totals) kind_totals.push_back(total);
  std::sort(kind_totals.rbegin(), kind_totals.rend());
  std::map<Kind, std::vector<double>> picked;
  for (const HardDeal& h : few) {
    const Kind kind{h.line, h.rival};
    EXPECT_NEAR(h.kind_weight, totals[kind], kTolerance);
    picked[kind].push_back(h.weight);
  }
  ASSERT_EQ(picked.size(), 3u);
  double picks = 0;
  for (const auto& [kind, chosen] : picked) {
    EXPECT_GE(totals[kind], kind_totals[2] - kTolerance);
    std::vector<double> heaviest = weights[kind];
    std::sort(heaviest.rbegin(), heaviest.rend());
    heaviest.resize(std::min<std::size_t>(4, heaviest.size()));
    EXPECT_EQ(chosen.size(), heaviest.size());
    for (std::size_t i = 0; i < chosen.size(); ++i) EXPECT_NEAR(chosen[i], heaviest[i], kTolerance);
  }
  // A kind's picks add up to its weight.
  for (const HardDeal& h : few) picks += h.pick;
  EXPECT_NEAR(picks, kind_totals[0] + kind_totals[1] + kind_totals[2], 1e-6);
  EXPECT_TRUE(HardDeals(GameLevel(), pay, 0, 10).empty());
}

}  // namespace
}  // namespace vp
