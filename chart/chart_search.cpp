#include "chart/chart_search.h"

#include <algorithm>

#include "chart/candidate_table.h"
#include "chart/chart_order.h"
#include "strategy/optimal_return.h"

namespace vp {

namespace {

// Rounds of taking in the line that gains most and then cutting the runs
// back, after the order has been cut to its size.
constexpr int kExchangeRounds = 24;

constexpr std::uint64_t kDeals = 2'598'960;

// Lines are first dropped by their cost alone down to this many, or two
// for each printed line, then by the printed lines they save.
constexpr std::size_t kLinesAtFirst = 80;

void CutTo(ChartOrder& order, int rows) {
  const std::size_t lines = std::max(kLinesAtFirst, 2 * static_cast<std::size_t>(rows));
  while (order.Size() > lines) {
    order.DropCheapest();
    if (order.Size() % 16 == 0) order.ImproveByMoves(4, 0);
  }
  order.ImproveByMoves(8, 0);
  order.CutRunsTo(rows);
  order.ImproveByMoves(8, rows);
}

// Keeps the best order met on the way.
void Exchange(ChartOrder& order, int rows) {
  std::vector<std::uint16_t> best = order.Lines();
  double best_loss = order.Loss();
  for (int round = 0; round < kExchangeRounds; ++round) {
    if (!order.AddBest(0)) break;
    order.ImproveByMoves(4, 0);
    order.CutRunsTo(rows);
    order.ImproveByMoves(4, rows);
    const double loss = order.Loss();
    if (loss >= best_loss) break;
    best = order.Lines();
    best_loss = loss;
  }
  order.Reset(best);
}

// A full chart drops printed lines for as long as it loses at most this
// much more per coin bet than with all its lines: a shorter chart that plays
// as well is easier to learn.
constexpr double kFullChartSlack = 0.000001;

// Keeps the shortest order met within the slack.
void Shorten(ChartOrder& order, double slack_shares) {
  const double limit = order.Loss() + slack_shares;
  std::vector<std::uint16_t> best = order.Lines();
  for (int rows = order.Runs() - 1; rows > 1; --rows) {
    order.CutRunsTo(rows);
    order.ImproveByMoves(4, rows);
    if (order.Loss() > limit) break;
    best = order.Lines();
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

}  // namespace

std::size_t MostLines(ChartLevel level) {
  return level == ChartLevel::Full ? kFullChartLines : kSimpleChartLines;
}

MadeChart MakeChart(const PaySchedule& pay, ChartLevel level) {
  const CandidateTable table = BuildCandidateTable(pay);
  ChartOrder order(table);
  order.OrderWholePool();
  order.ImproveByMoves(8, 0);
  const int rows = static_cast<int>(MostLines(level));
  CutTo(order, rows);
  Exchange(order, rows);
  if (level == ChartLevel::Full) {
    Shorten(order,
            kFullChartSlack * static_cast<double>(kDeals) * static_cast<double>(kDrawWeight));
  }
  MadeChart made;
  made.chart.pay = pay;
  for (const std::uint16_t line : order.Lines()) made.chart.lines.push_back(table.lines[line]);
  made.figures = Figures(table, order);
  return made;
}

}  // namespace vp
