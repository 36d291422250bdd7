#include "chart/chart_search.h"

#include <algorithm>
#include <optional>

#include "chart/candidate_table.h"
#include "chart/chart_cost.h"
#include "chart/chart_order.h"
#include "strategy/optimal_return.h"

namespace vp {

namespace {

// Rounds of taking in the line that gains most and then cutting back, at
// each level of the ladder.
constexpr int kExchangeRounds = 3;

// The second way up stops here: the levels above come best from the others.
constexpr int kNarrowIdeas = 24;

// Rounds of trying each level again from its neighbours.
constexpr int kSweeps = 1;

// Lines are first dropped by their cost alone down to this many.
constexpr int kLinesAtFirst = 80;

void CutFromPool(ChartOrder& order, int ideas) {
  while (order.Ideas() > std::max(kLinesAtFirst, ideas)) {
    order.DropCheapest();
    if (order.Size() % 16 == 0) order.ImproveByMoves(4);
  }
  order.ImproveByMoves(8);
}

// Keeps the best order met on the way.
void Exchange(ChartOrder& order, int ideas) {
  order.CutTo(ideas);
  std::vector<std::uint16_t> best = order.Lines();
  double best_loss = order.Loss();
  for (int round = 0; round < kExchangeRounds; ++round) {
    if (!order.AddBest()) break;
    order.ImproveByMoves(4);
    order.CutTo(ideas);
    const double loss = order.Loss();
    if (loss >= best_loss) break;
    best = order.Lines();
    best_loss = loss;
  }
  order.Reset(best);
}

ChartFigures Figures(const CandidateTable& table, const ChartOrder& order) {
  std::vector<int> place(table.lines.size(), -1);
  for (std::size_t i = 0; i < order.Size(); ++i) place[order.Lines()[i]] = static_cast<int>(i);
  ChartFigures figures;
  figures.lines.resize(order.Size());
  std::vector<std::uint32_t> example_deals(order.Size(), 0);
  for (std::size_t c = 0; c < table.classes.size(); ++c) {
    const DealClass& deal = table.classes[c];
    const std::uint32_t e = order.Decider(c);
    const auto i = static_cast<std::size_t>(place[table.line[e]]);
    LineFigures& line = figures.lines[i];
    line.deals += deal.deals;
    line.lost_shares += Wide{static_cast<std::uint64_t>(table.loss[e])} * deal.deals;
    if (deal.deals > example_deals[i]) {
      example_deals[i] = deal.deals;
      line.example = deal.cards;
      line.example_hold = table.hold[e];
    }
    const auto best = static_cast<std::uint64_t>(table.best_shares[c]);
    figures.optimal_pay_shares += Wide{best} * deal.deals;
    figures.pay_shares += Wide{best - static_cast<std::uint64_t>(table.loss[e])} * deal.deals;
    figures.total_shares += std::uint64_t{deal.deals} * kDrawWeight;
  }
  return figures;
}

MadeChart Made(const PaySchedule& pay, const CandidateTable& table, const ChartOrder& order) {
  MadeChart made;
  made.chart.pay = pay;
  for (const std::uint16_t line : order.Lines()) made.chart.lines.push_back(table.lines[line]);
  made.figures = Figures(table, order);
  made.ideas = order.Ideas();
  made.loss = order.Loss();
  return made;
}

}  // namespace

int IdeasOf(const Chart& chart) {
  return static_cast<int>(chart.lines.size()) - 1;
}

bool PlaysPerfectly(const ChartFigures& figures) {
  // lost / total < kPerfectCost, counted in whole numbers.
  constexpr std::uint64_t kParts = 10'000'000;
  return LostShares(figures) * kParts < Wide{figures.total_shares};
}

Ladder MakeLadder(const PaySchedule& pay, int most_ideas) {
  const CandidateTable table = BuildCandidateTable(pay);
  ChartOrder order(table);
  // Three ways along the ladder: up from the made hands alone, taking in
  // the line that gains most each time; up again to kNarrowIdeas without the
  // ideas that merge two others (taken in early, such an idea can keep its
  // narrower parts out of the levels above); and down from the whole pool,
  // dropping the line that costs least. Each level keeps the best.
  std::vector<std::vector<std::uint16_t>> best(static_cast<std::size_t>(most_ideas));
  std::vector<double> best_loss(best.size());
  const auto keep = [&](const ChartOrder& o) {
    const auto i = static_cast<std::size_t>(o.Ideas() - 1);
    if (best[i].empty() || o.Loss() < best_loss[i]) {
      best[i] = o.Lines();
      best_loss[i] = o.Loss();
    }
  };
  keep(order);
  const std::vector<std::uint16_t> made_hands = order.Lines();
  while (order.Ideas() < most_ideas && order.AddBest()) {
    order.ImproveByMoves(4);
    keep(order);
  }
  order.Reset(made_hands);
  while (order.Ideas() < std::min(most_ideas, kNarrowIdeas) && order.AddBest(false)) {
    order.ImproveByMoves(4);
    keep(order);
  }
  order.OrderWholePool();
  order.ImproveByMoves(8);
  CutFromPool(order, most_ideas);
  for (int ideas = most_ideas; ideas >= 1; --ideas) {
    Exchange(order, ideas);
    keep(order);
  }
  // Each level tried again from the one below it with one line taken in,
  // and from the one above it with one dropped.
  for (int sweep = 0; sweep < kSweeps; ++sweep) {
    for (std::size_t i = 0; i + 1 < best.size(); ++i) {
      if (best[i].empty()) continue;
      order.Reset(best[i]);
      if (!order.AddBest()) continue;
      order.ImproveByMoves(2);
      keep(order);
    }
    for (std::size_t i = best.size() - 1; i > 0; --i) {
      if (best[i].empty()) continue;
      order.Reset(best[i]);
      order.DropCheapest();
      order.ImproveByMoves(2);
      keep(order);
    }
  }
  // A level no better than the one below it is that one: at most so many ideas.
  Ladder ladder;
  for (const auto& lines : best) {
    std::optional<MadeChart> made;
    if (!lines.empty()) {
      order.Reset(lines);
      made = Made(pay, table, order);
    }
    const bool worse =
        !ladder.levels.empty() &&
        (!made || made->figures.pay_shares < ladder.levels.back().figures.pay_shares);
    ladder.levels.push_back(worse ? ladder.levels.back() : std::move(*made));
    if (PlaysPerfectly(ladder.levels.back().figures)) break;
  }
  return ladder;
}

const MadeChart& LevelOf(const Ladder& ladder, int ideas) {
  const auto i = static_cast<std::size_t>(std::max(ideas, 1) - 1);
  return ladder.levels[std::min(i, ladder.levels.size() - 1)];
}

const MadeChart& FullLevel(const Ladder& ladder) {
  return ladder.levels.back();
}

MadeChart MakeChart(const PaySchedule& pay, int ideas) {
  return LevelOf(MakeLadder(pay, std::max(ideas, kMostChartIdeas)), ideas);
}

MadeChart MakeChart(const PaySchedule& pay, ChartLevel level) {
  if (level == ChartLevel::Simple) return MakeChart(pay, kSimpleChartIdeas);
  return FullLevel(MakeLadder(pay));
}

}  // namespace vp
