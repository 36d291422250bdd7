#pragma once

#include <deque>

#include "chart/chart.h"
#include "chart/chart_search.h"
#include "strategy/pay_schedule.h"

namespace vp {

// The chart of a player's level on a pay table. The game's full chart is
// kept made; any other is made on first use (seconds) and kept for the rest
// of the program. A level is a parameter so that more of them can come.
class LevelCharts {
 public:
  const Chart& Of(const PaySchedule& pay, ChartLevel level);
  bool Made(const PaySchedule& pay, ChartLevel level) const;

 private:
  struct Entry {
    PaySchedule pay{};
    ChartLevel level = ChartLevel::Full;
    Chart chart;
  };
  std::deque<Entry> made_;  // a deque keeps the charts handed out where they are
};

}  // namespace vp
