// The charts the search makes from the exact values of every deal.

#include "chart/chart_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

#include "chart/line_family.h"
#include "strategy/hold_ranking.h"
#include "strategy/optimal_return.h"
#include "tests/chart/hand_words.h"

namespace {

// The name is the pay of a full house, 9, and of a flush, 6.
const vp::PaySchedule kNineSix = vp::ParsePaySchedule("1,2,3,4,6,9,25,50,800");

// Each ladder once per program: a search takes seconds.
const vp::Ladder& NineSixLadder() {
  static const vp::Ladder ladder = vp::MakeLadder(kNineSix);
  return ladder;
}

const vp::Ladder& GameTableLadder() {
  static const vp::Ladder ladder = vp::MakeLadder(vp::GamePaySchedule());
  return ladder;
}

const vp::MadeChart& NineSixFull() {
  return vp::FullLevel(NineSixLadder());
}

const vp::MadeChart& GameTableFull() {
  return vp::FullLevel(GameTableLadder());
}

// Hands where the well-known lines' order decides; the full chart keeps a
// hold worth as much as the best.
struct OrderCase {
  const char* hand;
  const char* why;
};

constexpr OrderCase kOrderCases[] = {
    {"AH KH QH JH AD", "four to a royal flush before a high pair"},
    {"KH QH JH TH 3H", "a flush before four to a royal only where it pays more"},
    {"9H TH JH QH QD", "four to a straight flush before a high pair"},
    {"JH JD 4H 7H 9H", "a high pair before four to a flush"},
    {"QH JH TH 4H 2C", "three to a royal flush before four to a flush"},
    {"5H 6D 7C 8S 8D", "a low pair before four to an outside straight"},
    {"5H 6H 7H 2C KD", "three to a straight flush before a high card"},
    {"TH JH 3C 5D 8S", "a suited ten with a face card"},
    {"AH 2H 3H QS JS", "two suited high cards before A-2-3 suited, two gaps"},
    {"7H 7D 7C 2S KD", "three of a kind"},
    {"2C TC TD JC AC",
     "four to a flush before three to a royal with a ten, an ace and a "
     "straight penalty card"},
    {"9S JD QD KC AC", "AKQJ before suited QJ when a nine is thrown away"},
    {"7H 9H JH QD KC", "three to a straight flush, lowest card a seven, before KQJ9"},
    {"3D 6C 9S TC KC", "King alone before suited KT with a nine thrown away"},
};

TEST(NineSixChart, PlaysTheWellKnownLinesInTheirOrder) {
  const vp::MadeChart& made = NineSixFull();
  for (const OrderCase& c : kOrderCases) {
    const vp::DealtCards hand = vp::ParseHand(vp::test::Words(c.hand));
    const auto ranked = vp::RankHolds(hand, kNineSix);
    const unsigned kept = vp::Decide(made.chart, hand).hold;
    const auto it = std::find_if(ranked.begin(), ranked.end(),
                                 [&](const vp::HoldValue& h) { return h.hold == kept; });
    ASSERT_NE(it, ranked.end());
    EXPECT_TRUE(vp::WorthTheSame(*it, ranked.front())) << c.hand << ": " << c.why;
  }
}

vp::Wide Lost(const vp::ChartFigures& f) {
  // Perfect play takes the best hold of every deal, so a chart can at most equal it and the
  // difference does not fall below zero.
  return f.optimal_pay_shares - f.pay_shares;
}

void ExpectFullChartGoal(const vp::MadeChart& made) {
  EXPECT_LE(made.ideas, vp::kMostChartIdeas);
  EXPECT_EQ(made.ideas, vp::IdeasOf(made.chart));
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

// Whether the level loses at most parts / 10,000,000 of a coin bet.
bool CostsAtMost(const vp::MadeChart& level, std::uint64_t parts) {
  return Lost(level.figures) * 10'000'000 <= vp::Wide{level.figures.total_shares} * parts;
}

TEST(Ladder, MeetsItsGoalsForNineSix) {
  const vp::Ladder& ladder = NineSixLadder();
  EXPECT_TRUE(CostsAtMost(vp::LevelOf(ladder, 12), 10'000));  // 0.0010 a coin
  EXPECT_TRUE(CostsAtMost(vp::LevelOf(ladder, 16), 4'000));
  EXPECT_TRUE(CostsAtMost(vp::LevelOf(ladder, 24), 100));
  EXPECT_TRUE(vp::PlaysPerfectly(vp::FullLevel(ladder).figures));
  EXPECT_LE(vp::FullLevel(ladder).ideas, vp::kMostChartIdeas);
}

TEST(Ladder, HasTheSameFirstLevelsHoweverFarItGoes) {
  const vp::Ladder first = vp::MakeLadder(vp::GamePaySchedule(), vp::kFirstLadderIdeas);
  const vp::Ladder& whole = GameTableLadder();
  ASSERT_EQ(first.levels.size(), static_cast<std::size_t>(vp::kFirstLadderIdeas));
  ASSERT_GT(whole.levels.size(), first.levels.size());
  for (std::size_t i = 0; i < first.levels.size(); ++i) {
    EXPECT_EQ(first.levels[i].chart.lines, whole.levels[i].chart.lines) << i + 1 << " ideas";
    EXPECT_EQ(first.levels[i].figures.pay_shares, whole.levels[i].figures.pay_shares);
  }
}

TEST(Ladder, StopsWhereNoLineGainsAndCostsNoMoreUpTheLevels) {
  // Only a royal flush pays: few lines tell holds apart.
  const vp::Ladder ladder = vp::MakeLadder(vp::ParsePaySchedule("0,0,0,0,0,0,0,0,1"));
  ASSERT_FALSE(ladder.levels.empty());
  for (std::size_t i = 1; i < ladder.levels.size(); ++i) {
    EXPECT_GE(ladder.levels[i].figures.pay_shares, ladder.levels[i - 1].figures.pay_shares) << i;
    EXPECT_LE(ladder.levels[i].ideas, static_cast<int>(i) + 1);
  }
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

TEST(SimpleChart, HasAtMostTwelveIdeasAndCostsMoreThanTheFullOne) {
  const vp::MadeChart simple = vp::MakeChart(kNineSix, vp::ChartLevel::Simple);
  EXPECT_LE(vp::IdeasOf(simple.chart), vp::kSimpleChartIdeas);
  EXPECT_GT(Lost(simple.figures), Lost(NineSixFull().figures));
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
