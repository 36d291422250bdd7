#include "coach/hard_deals.h"

#include <algorithm>

#include "chart/hold_facts.h"
#include "strategy/deal_classes.h"
#include "strategy/optimal_return.h"

namespace vp {

namespace {

double PerCoin(std::int64_t shares) {
  return static_cast<double>(shares) / static_cast<double>(kDrawWeight);
}

// The class read by the chart; a weight of zero when nothing in it is hard.
HardDeal Weigh(const Chart& chart, const DealClass& deal_class) {
  const DealtCards cards = deal_class.cards;
  const auto facts = FactsOfHolds(cards, chart.pay);
  const ChartDecision decision = DecideByFacts(chart.lines, facts);
  HardDeal hard{cards, deal_class.deals, decision.line, chart.lines.size(), 0, 0, 0};
  const std::int64_t kept = facts[decision.hold].shares;
  std::int64_t best = kept;
  std::int64_t rival = 0;
  bool rival_found = false;
  for (unsigned hold = 0; hold < kHolds; ++hold) {
    best = std::max(best, facts[hold].shares);
    if (hold == decision.hold) continue;
    const std::size_t line = FirstLineFitting(chart.lines, facts[hold]);
    if (line == decision.line || line == chart.lines.size()) continue;
    if (!rival_found || facts[hold].shares > rival) {
      rival = facts[hold].shares;
      hard.rival = line;
      rival_found = true;
    }
  }
  hard.departure = PerCoin(best - kept);
  hard.gap = rival_found ? PerCoin(kept - rival) : 0;
  // A rival worth more than the chart's hold is as close as can be.
  const double closeness =
      rival_found ? kCloseDecision - std::clamp(hard.gap, 0.0, kCloseDecision) : 0;
  hard.weight = static_cast<double>(hard.deals) * (hard.departure + closeness);
  return hard;
}

}  // namespace

std::vector<HardDeal> HardDeals(const Chart& chart, std::size_t most) {
  std::vector<HardDeal> hard;
  for (const DealClass& deal_class : EnumerateDealClasses()) {
    HardDeal weighed = Weigh(chart, deal_class);
    if (weighed.weight > 0) hard.push_back(weighed);
  }
  const auto weightier = [](const HardDeal& a, const HardDeal& b) { return a.weight > b.weight; };
  const std::size_t kept = std::min(most, hard.size());
  std::partial_sort(hard.begin(), hard.begin() + static_cast<std::ptrdiff_t>(kept), hard.end(),
                    weightier);
  hard.resize(kept);
  return hard;
}

}  // namespace vp
