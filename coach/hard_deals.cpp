#include "coach/hard_deals.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "chart/chart_idea.h"
#include "chart/chart_line.h"
#include "chart/hold_facts.h"
#include "strategy/deal_classes.h"
#include "strategy/optimal_return.h"

namespace vp {

namespace {

double PerCoin(std::int64_t shares) {
  return static_cast<double>(shares) / static_cast<double>(kDrawWeight);
}

// Where a hold is first named in the chart: its printed line and part, and
// how the idea named there chooses among the ways it fits.
struct Place {
  std::size_t line = 0;
  std::size_t part = 0;
  TieRule rule = TieRule::Higher;

  bool Before(const Place& other) const {
    return line != other.line ? line < other.line : part < other.part;
  }
  bool Same(const Place& other) const { return line == other.line && part == other.part; }
};

// The chart's words read as the lines they name, each line's words written
// out once for all the deals (the search's lines never are words).
class PlacedWords {
 public:
  explicit PlacedWords(const WordChart& chart) {
    for (std::size_t line = 0; line < chart.lines.size(); ++line) {
      for (std::size_t part = 0; part < chart.lines[line].size(); ++part) {
        places_.try_emplace(chart.lines[line][part], Place{line, part, TieRule::Higher});
      }
    }
  }

  // The first place of the chart whose words the hold fits; none where no
  // part fits it.
  std::optional<Place> FirstOf(const HoldFacts& facts) {
    std::optional<Place> first;
    for (const ChartLine& line : LinesFittingHold(facts)) {
      const std::optional<Place> at = PlaceOf(line);
      if (at && (!first || at->Before(*first))) first = at;
    }
    return first;
  }

 private:
  std::optional<Place> PlaceOf(const ChartLine& line) {
    const auto known = known_.find(line.Key());
    if (known != known_.end()) return known->second;
    std::optional<Place> at;
    const auto named = places_.find(LineText(line));
    if (named != places_.end()) {
      at = named->second;
      at->rule = TieRuleOf(line.idea);
    }
    known_.emplace(line.Key(), at);
    return at;
  }

  std::unordered_map<std::string, Place> places_;
  std::unordered_map<std::uint64_t, std::optional<Place>> known_;
};

// The class read by the chart; none where the chart decides nothing for it,
// a weight of zero where nothing in it is hard.
std::optional<HardDeal> Weigh(PlacedWords& words, std::size_t lines, const PaySchedule& pay,
                              const DealClass& deal_class) {
  const auto facts = FactsOfHolds(deal_class.cards, pay);
  std::array<std::optional<Place>, kHolds> first;
  std::optional<unsigned> kept;
  for (unsigned hold = 0; hold < kHolds; ++hold) {
    first[hold] = words.FirstOf(facts[hold]);
    if (!first[hold]) continue;
    const bool earlier = !kept || first[hold]->Before(*first[*kept]);
    const bool rather = kept && first[hold]->Same(*first[*kept]) &&
                        KeptRatherThan(facts[hold], facts[*kept], first[hold]->rule);
    if (earlier || rather) kept = hold;
  }
  if (!kept) return std::nullopt;
  const std::size_t line = first[*kept]->line;
  HardDeal hard{deal_class.cards, deal_class.deals, line, lines, 0, 0, 0, 0, 0};
  const std::int64_t chart_shares = facts[*kept].shares;
  std::int64_t best = chart_shares;
  std::optional<std::int64_t> rival;
  for (unsigned hold = 0; hold < kHolds; ++hold) {
    best = std::max(best, facts[hold].shares);
    if (!first[hold] || first[hold]->line == line) continue;
    if (!rival || facts[hold].shares > *rival) {
      rival = facts[hold].shares;
      hard.rival = first[hold]->line;
    }
  }
  hard.departure = PerCoin(best - chart_shares);
  hard.gap = rival ? PerCoin(chart_shares - *rival) : 0;
  // A rival worth more than the chart's hold is as close as can be.
  const double closeness = rival ? kCloseDecision - std::clamp(hard.gap, 0.0, kCloseDecision) : 0;
  hard.weight = static_cast<double>(hard.deals) * (hard.departure + closeness);
  return hard;
}

}  // namespace

std::vector<HardDeal> HardDeals(const WordChart& chart, const PaySchedule& pay, std::size_t kinds,
                                std::size_t per_kind) {
  PlacedWords words(chart);
  std::map<std::pair<std::size_t, std::size_t>, std::vector<HardDeal>> by_kind;
  for (const DealClass& deal_class : EnumerateDealClasses()) {
    const std::optional<HardDeal> weighed = Weigh(words, chart.lines.size(), pay, deal_class);
    if (weighed && weighed->weight > 0)
      by_kind[{weighed->line, weighed->rival}].push_back(*weighed);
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
