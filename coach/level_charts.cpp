#include "coach/level_charts.h"

#include <algorithm>

#include "coach/game_chart.h"

namespace vp {

namespace {

bool IsGameFull(const PaySchedule& pay, ChartLevel level) {
  return level == ChartLevel::Full && pay == GamePaySchedule();
}

}  // namespace

bool LevelCharts::Made(const PaySchedule& pay, ChartLevel level) const {
  return IsGameFull(pay, level) || std::any_of(made_.begin(), made_.end(), [&](const Entry& m) {
           return m.pay == pay && m.level == level;
         });
}

const Chart& LevelCharts::Of(const PaySchedule& pay, ChartLevel level) {
  if (IsGameFull(pay, level)) return GameChart();
  const auto same = [&](const Entry& m) { return m.pay == pay && m.level == level; };
  const auto found = std::find_if(made_.begin(), made_.end(), same);
  if (found != made_.end()) return found->chart;
  made_.push_back({pay, level, MakeChart(pay, level).chart});
  return made_.back().chart;
}

}  // namespace vp
