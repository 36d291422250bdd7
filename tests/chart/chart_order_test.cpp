// The search's order of lines: the gains it keeps between steps choose the
// same line as weighing every line afresh.

#include "chart/chart_order.h"

#include <gtest/gtest.h>

#include "chart/candidate_table.h"

namespace {

TEST(ChartOrder, KeptGainsTakeInTheLineFreshWeighingWould) {
  const vp::CandidateTable table = vp::BuildCandidateTable(vp::GamePaySchedule());
  vp::ChartOrder kept(table);
  vp::ChartOrder fresh(table);
  // Up the ladder with lines moved and dropped on the way, so that the kept
  // gains have lived through every kind of change.
  int taken = 0;
  for (int step = 0; step < 60; ++step) {
    fresh.Reset(kept.Lines());
    const bool added = kept.AddBest();
    ASSERT_EQ(added, fresh.AddBest()) << "step " << step;
    if (!added) break;
    ++taken;
    ASSERT_EQ(kept.Lines(), fresh.Lines()) << "step " << step;
    kept.ImproveByMoves(2);
    if (step % 3 == 2) kept.DropCheapest();
  }
  EXPECT_GE(taken, 40);
}

}  // namespace
