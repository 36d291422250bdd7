#include "coach/hard_deals.h"

#include <algorithm>
#include <map>
#include <utility>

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
  HardDeal hard{cards, deal_class.deals, decision.line, chart.lines.size(), 0, 0, 0, 0, 0};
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

std::vector<HardDeal> HardDeals(const Chart& chart, std::size_t kinds, std::size_t per_kind) {
  std::map<std::pair<std::size_t, std::size_t>, std::vector<HardDeal>> by_kind;
  for (const DealClass& deal_class : EnumerateDealClasses()) {
    HardDeal weighed = Weigh(chart, deal_class);
    if (weighed.weight > 0) by_kind[{weighed.line, weighed.rival}].push_back(weighed);
  }
  const auto weightier = [](const HardDeal& a, const HardDeal& b) { return a.weight > b.weight; };
  std::vector<std::vector<HardDeal>> ordered;
  for (auto& [kind, deals] : by_kind) {
    double total = 0;
    for (const HardDeal& deal : deals) total += deal.weight;
    std::stable_sort(deals.begin(), deals.end(), weightier);
    deals.resize(std::min(per_kind, deals.size()));
    for (HardDeal& deal : deals) {
      deal.kind_weight = total;
      deal.pick = total / static_cast<double>(deals.size());
    }
    ordered.push_back(std::move(deals));
  }
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
    return a.front().kind_weight > b.front().kind_weight;
  });
  ordered.resize(std::min(kinds, ordered.size()));
  std::vector<HardDeal> hard;
  for (const auto& deals : ordered) hard.insert(hard.end(), deals.begin(), deals.end());
  return hard;
}

}  // namespace vp
