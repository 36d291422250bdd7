// The charts the search makes from the exact values of every deal.

#include "chart/chart_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

#include "chart/line_family.h"
#include "strategy/optimal_return.h"

namespace {

// The name is the pay of a full house, 9, and of a flush, 6.
const vp::PaySchedule kNineSix = vp::ParsePaySchedule("1,2,3,4,6,9,25,50,800");

// Each chart once per program: a search takes a second or two.
const vp::MadeChart& NineSixFull() {
  // Built on the first call, so a run filtered to tests that don't use this chart skips the
  // search.
  static const vp::MadeChart made = vp::MakeChart(kNineSix, vp::ChartLevel::Full);
  return made;
}

const vp::MadeChart& GameTableFull() {
  static const vp::MadeChart made = vp::MakeChart(vp::GamePaySchedule(), vp::ChartLevel::Full);
  return made;
}

using Is = std::function<bool(const vp::HoldPattern&)>;

// The place of the first line of the chart whose pattern is one of these.
std::size_t FirstLine(const vp::Chart& chart, const Is& is) {
  const auto it = std::find_if(chart.lines.begin(), chart.lines.end(),
                               [&](const vp::ChartLine& line) { return is(line.pattern); });
  // ASSERT needs a function that returns void, so a missing line only marks the test failed. The
  // place returned is then the number of lines, which is later than any real line.
  EXPECT_NE(it, chart.lines.end()) << "no such line in the chart";
  return static_cast<std::size_t>(it - chart.lines.begin());
}

Is Shape(vp::Shape shape, int kept = -1) {
  // The copies made by [=] matter, because the predicate is called after this function has
  // returned. A negative kept matches a hold of any size.
  return [=](const vp::HoldPattern& p) { return p.shape == shape && (kept < 0 || p.kept == kept); };
}

bool OutsideStraightOfFewHighCards(const vp::HoldPattern& p) {
  // Two ways means that either end completes it: 5-6-7-8 takes a 4 or a 9. The limit on high cards
  // leaves out T-J-Q-K, which has three.
  return p.shape == vp::Shape::StraightDraw && p.kept == 4 && p.ways == 2 && p.high <= 2;
}

TEST(NineSixChart, PutsTheWellKnownLinesInTheirOrder) {
  const vp::Chart& chart = NineSixFull().chart;
  const std::size_t four_royal = FirstLine(chart, Shape(vp::Shape::RoyalDraw, 4));
  const std::size_t three_royal = FirstLine(chart, Shape(vp::Shape::RoyalDraw, 3));
  const std::size_t flush = FirstLine(chart, Shape(vp::Shape::Flush));
  const std::size_t high_pair = FirstLine(chart, Shape(vp::Shape::HighPair, 2));
  const std::size_t two_pair = FirstLine(chart, Shape(vp::Shape::TwoPair));
  const std::size_t four_flush = FirstLine(chart, Shape(vp::Shape::FlushDraw, 4));
  const std::size_t low_pair = FirstLine(chart, Shape(vp::Shape::LowPair, 2));
  const std::size_t outside = FirstLine(chart, OutsideStraightOfFewHighCards);
  // A smaller place wins when a hand fits both lines. So the low pair before the outside straight
  // means that 5-5-6-7-8 keeps the fives.
  EXPECT_LT(four_royal, flush);
  EXPECT_LT(four_royal, high_pair);
  EXPECT_LT(three_royal, four_flush);
  EXPECT_LT(high_pair, four_flush);
  EXPECT_LT(low_pair, outside);
  EXPECT_LT(two_pair, high_pair);
}

vp::Wide Lost(const vp::ChartFigures& f) {
  // Perfect play takes the best hold of every deal, so a chart can at most equal it and the
  // difference does not fall below zero.
  return f.optimal_pay_shares - f.pay_shares;
}

void ExpectFullChartGoal(const vp::MadeChart& made) {
  // The limit is on printed rows, in which neighbouring lines of one family are joined, so the
  // chart itself may have more lines.
  EXPECT_LE(vp::RowsOf(made.chart.lines).size(), vp::kFullChartLines);
  // Within 0.00005 of perfect play.
  EXPECT_LE(Lost(made.figures) * 20'000, made.figures.total_shares);
  EXPECT_GT(Lost(made.figures), 0u);
}

TEST(FullChart, MeetsItsGoalForNineSix) {
  ExpectFullChartGoal(NineSixFull());
}

TEST(FullChart, MeetsItsGoalForTheGameTable) {
  ExpectFullChartGoal(GameTableFull());
}

TEST(ChartFigures, AddUpOverTheLinesAndAgreeWithPerfectPlay) {
  const vp::ChartFigures& f = GameTableFull().figures;
  std::uint64_t deals = 0;
  vp::Wide lost = 0;
  for (const vp::LineFigures& line : f.lines) {
    deals += line.deals;
    lost += line.lost_shares;
  }
  EXPECT_EQ(deals, 2'598'960u);
  EXPECT_EQ(f.total_shares, 2'598'960u * vp::kDrawWeight);
  EXPECT_EQ(lost, Lost(f));
  // A separate computation of perfect play, so an error in the search's own optimum would show
  // here.
  EXPECT_EQ(f.optimal_pay_shares, vp::ComputeOptimalReturn(vp::GamePaySchedule(), 2).pay_shares);
}

TEST(SimpleChart, HasAtMostTwelveLinesAndCostsMoreThanTheFullOne) {
  const vp::MadeChart simple = vp::MakeChart(kNineSix, vp::ChartLevel::Simple);
  EXPECT_LE(vp::RowsOf(simple.chart.lines).size(), vp::kSimpleChartLines);
  EXPECT_GT(Lost(simple.figures), Lost(NineSixFull().figures));
  // Perfect play depends on the pay table alone, not on the level of the chart.
  EXPECT_EQ(simple.figures.optimal_pay_shares, NineSixFull().figures.optimal_pay_shares);
}

TEST(FlushPaysNothing, LeavesEveryFlushDrawOutOfTheChart) {
  const vp::MadeChart made =
      vp::MakeChart(vp::ParsePaySchedule("1,2,3,4,0,9,25,50,800"), vp::ChartLevel::Full);
  for (const vp::ChartLine& line : made.chart.lines) {
    EXPECT_NE(line.pattern.shape, vp::Shape::FlushDraw) << vp::LineText(line);
  }
  // The same table paying for a flush draws to it.
  const vp::Chart& paid = NineSixFull().chart;
  // Without this counterpart the test would also pass if the search left flush draws out for every
  // pay table.
  EXPECT_TRUE(std::any_of(paid.lines.begin(), paid.lines.end(), [](const vp::ChartLine& line) {
    return line.pattern.shape == vp::Shape::FlushDraw;
  }));
}

}  // namespace
