// The chart kept for the coach is the one the search makes for the game's
// own table.

#include "coach/game_chart.h"

#include <gtest/gtest.h>

#include <string>

#include "chart/chart_search.h"

namespace vp {
namespace {

std::string KeysOf(const std::vector<ChartLine>& lines) {
  std::string text;
  for (const ChartLine& line : lines) {
    text += (text.empty() ? "" : ", ") + std::to_string(line.Key());
  }
  return text;
}

TEST(GameChart, IsTheFullChartMadeForTheGamesTable) {
  const MadeChart made = MakeChart(GamePaySchedule(), ChartLevel::Full);
  EXPECT_EQ(GameChart().pay, GamePaySchedule());
  EXPECT_EQ(KeysOf(GameChart().lines), KeysOf(made.chart.lines))
      << "coach/game_chart.cpp wants kGameChartKeys = {" << KeysOf(made.chart.lines) << "}";
}

}  // namespace
}  // namespace vp
