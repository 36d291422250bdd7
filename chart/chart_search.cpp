#include "chart/chart_search.h"

#include <algorithm>
#include <iomanip>
#include <optional>
#include <sstream>

#include "chart/candidate_table.h"
#include "chart/chart_cost.h"
#include "chart/chart_order.h"
#include "strategy/exact_decimal.h"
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

// Tries of the first levels' top from a few lines away: each drops two to
// four lines and may take in one line over the top before it is cut back.
constexpr int kShakes = 32;
constexpr std::size_t kFewestDrops = 2;
constexpr std::size_t kDropChoices = 3;
constexpr int kShakeReach = 1;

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

// The best order found for each number of ideas: lines[i] has i + 1 ideas.
struct Levels {
  explicit Levels(int most) : lines(static_cast<std::size_t>(most)), loss(lines.size()) {}

  int Most() const { return static_cast<int>(lines.size()); }

  // The best order of the most ideas found: the search stops below Most()
  // where taking in more lines gains nothing.
  const std::vector<std::uint16_t>& Top() const {
    std::size_t i = lines.size() - 1;
    while (i > 0 && lines[i].empty()) --i;
    return lines[i];
  }

  void Keep(const ChartOrder& order) {
    const auto i = static_cast<std::size_t>(order.Ideas() - 1);
    if (i < lines.size() && (lines[i].empty() || order.Loss() < loss[i])) {
      lines[i] = order.Lines();
      loss[i] = order.Loss();
    }
  }

  std::vector<std::vector<std::uint16_t>> lines;
  std::vector<double> loss;
};

// Three ways along the ladder: up from the made hands alone, taking in the
// line that gains most each time; up again to kNarrowIdeas without the ideas
// that merge two others (taken in early, such an idea can keep its narrower
// parts out of the levels above); and down from the whole pool, dropping
// the line that costs least. Then each level tried again from the one below
// it with one line taken in, and from the one above it with one dropped.
void SearchLevels(ChartOrder& order, Levels& best) {
  const int most_ideas = best.Most();
  order.Reset({order.Lines().front(), order.Lines().back()});
  best.Keep(order);
  const std::vector<std::uint16_t> made_hands = order.Lines();
  while (order.Ideas() < most_ideas && order.AddBest()) {
    order.ImproveByMoves(4);
    best.Keep(order);
  }
  order.Reset(made_hands);
  while (order.Ideas() < std::min(most_ideas, kNarrowIdeas) && order.AddBest(false)) {
    order.ImproveByMoves(4);
    best.Keep(order);
  }
  order.OrderWholePool();
  order.ImproveByMoves(8);
  CutFromPool(order, most_ideas);
  for (int ideas = most_ideas; ideas >= 1; --ideas) {
    Exchange(order, ideas);
    best.Keep(order);
  }
  for (int sweep = 0; sweep < kSweeps; ++sweep) {
    for (std::size_t i = 0; i + 1 < best.lines.size(); ++i) {
      if (best.lines[i].empty()) continue;
      order.Reset(best.lines[i]);
      if (!order.AddBest()) continue;
      order.ImproveByMoves(2);
      best.Keep(order);
    }
    for (std::size_t i = best.lines.size() - 1; i > 0; --i) {
      if (best.lines[i].empty()) continue;
      order.Reset(best.lines[i]);
      order.DropCheapest();
      order.ImproveByMoves(2);
      best.Keep(order);
    }
  }
}

// The same numbers on every machine: a linear congruential generator.
class Shuffler {
 public:
  std::size_t Below(std::size_t n) {
    state_ = state_ * 6364136223846793005u + 1442695040888963407u;
    return static_cast<std::size_t>(state_ >> 33) % n;
  }

 private:
  std::uint64_t state_ = 1;
};

// The top level tried again from its best order with a few lines dropped at
// random, other lines that gain most taken in up to kShakeReach over it (the
// dropped ones would mostly come straight back) and the order cut back: the
// search's moves of one or two lines stop where a better chart lies a few
// lines away.
void ShakeTop(ChartOrder& order, Levels& best) {
  order.Reset(best.Top());
  const int ideas = order.Ideas();
  Shuffler shuffler;
  for (int shake = 0; shake < kShakes; ++shake) {
    std::vector<std::uint16_t> lines = best.Top();
    std::vector<std::uint16_t> dropped;
    const std::size_t drops = kFewestDrops + shuffler.Below(kDropChoices);
    for (std::size_t k = 0; k < drops && lines.size() > 3; ++k) {
      // Never the made hands' line, first, nor draw five, last.
      const auto at =
          lines.begin() + static_cast<std::ptrdiff_t>(1 + shuffler.Below(lines.size() - 2));
      dropped.push_back(*at);
      lines.erase(at);
    }
    order.Reset(lines);
    order.Bar(dropped);
    while (order.Ideas() < ideas + kShakeReach && order.AddBest()) order.ImproveByMoves(3);
    order.Bar({});
    order.CutTo(ideas);
    order.ImproveByMoves(6);
    best.Keep(order);
  }
}

// The levels below tried again from the top's best, a line dropped at a time.
void CutDownFromTop(ChartOrder& order, Levels& best) {
  order.Reset(best.Top());
  for (int below = order.Ideas() - 1; below >= 1; --below) {
    order.CutTo(below);
    best.Keep(order);
  }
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
  // lost / total < 1 / kPerfectParts, counted in whole numbers.
  return LostShares(figures) * kPerfectParts < Wide{figures.total_shares};
}

Ladder MakeLadder(const PaySchedule& pay, int most_ideas) {
  const CandidateTable table = BuildCandidateTable(pay);
  ChartOrder order(table);
  // The first levels alone, then tried again at their top and down from it;
  // the levels above from a search of their own and from the first levels'
  // top, so that the first levels do not depend on how far the ladder goes.
  Levels first(kFirstLadderIdeas);
  SearchLevels(order, first);
  ShakeTop(order, first);
  CutDownFromTop(order, first);
  Levels best(std::max(most_ideas, kFirstLadderIdeas));
  if (most_ideas > kFirstLadderIdeas) {
    SearchLevels(order, best);
    order.Reset(first.Top());
    while (order.Ideas() < most_ideas && order.AddBest()) {
      order.ImproveByMoves(4);
      best.Keep(order);
    }
  }
  for (std::size_t i = 0; i < first.lines.size(); ++i) {
    best.lines[i] = first.lines[i];
    best.loss[i] = first.loss[i];
  }
  best.lines.resize(static_cast<std::size_t>(most_ideas));
  // A level no better than the one below it is that one: at most so many ideas.
  Ladder ladder;
  for (const auto& lines : best.lines) {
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

bool CostBelowBound(const ChartFigures& figures) {
  return LostShares(figures) > 0 && PlaysPerfectly(figures);
}

std::string CostText(const ChartFigures& figures) {
  const Wide lost = LostShares(figures);
  if (CostBelowBound(figures)) {
    std::ostringstream bound;
    bound << "below " << std::fixed << std::setprecision(7) << kPerfectCost;
    return bound.str();
  }
  return DecimalText(lost, figures.total_shares, 7);
}

const MadeChart& LevelOf(const Ladder& ladder, int ideas) {
  const auto i = static_cast<std::size_t>(std::max(ideas, 1) - 1);
  return ladder.levels[std::min(i, ladder.levels.size() - 1)];
}

const MadeChart& FullLevel(const Ladder& ladder) {
  return ladder.levels.back();
}

int LadderReach(int ideas) {
  return ideas <= kFirstLadderIdeas ? kFirstLadderIdeas : std::max(ideas, kMostChartIdeas);
}

MadeChart MakeChart(const PaySchedule& pay, int ideas) {
  return LevelOf(MakeLadder(pay, LadderReach(ideas)), ideas);
}

MadeChart MakeChart(const PaySchedule& pay, ChartLevel level) {
  if (level == ChartLevel::Simple) return MakeChart(pay, kSimpleChartIdeas);
  return FullLevel(MakeLadder(pay));
}

}  // namespace vp
