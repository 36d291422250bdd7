// The search's order of lines: the gains it keeps between steps choose the
// same line as weighing every line afresh.

#include "chart/chart_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "chart/candidate_table.h"

namespace {

const vp::CandidateTable& GameTable() {
  static const vp::CandidateTable table = vp::BuildCandidateTable(vp::GamePaySchedule());
  return table;
}

TEST(ChartOrder, KeptGainsTakeInTheLineFreshWeighingWould) {
  const vp::CandidateTable& table = GameTable();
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

// The line AddBest takes into the order: the one of the new order not in the old.
std::uint16_t TakenIn(const std::vector<std::uint16_t>& before, const vp::ChartOrder& after) {
  for (const std::uint16_t line : after.Lines()) {
    if (std::find(before.begin(), before.end(), line) == before.end()) return line;
  }
  ADD_FAILURE() << "no line taken in";
  return 0;
}

TEST(ChartOrder, LeavesBarredLinesOutUntilBarredNoMore) {
  vp::ChartOrder order(GameTable());
  for (int step = 0; step < 8; ++step) ASSERT_TRUE(order.AddBest());
  const std::vector<std::uint16_t> start = order.Lines();
  ASSERT_TRUE(order.AddBest());
  const std::uint16_t best = TakenIn(start, order);
  const double best_loss = order.Loss();

  order.Reset(start);
  order.Bar({best});
  ASSERT_TRUE(order.AddBest());
  const std::uint16_t next = TakenIn(start, order);
  EXPECT_NE(next, best);
  EXPECT_GE(order.Loss(), best_loss);
  order.Reset(start);
  order.Bar({best, next});
  ASSERT_TRUE(order.AddBest());
  EXPECT_NE(TakenIn(start, order), next);

  order.Reset(start);
  order.Bar({});
  ASSERT_TRUE(order.AddBest());
  EXPECT_EQ(TakenIn(start, order), best);
}

}  // namespace
