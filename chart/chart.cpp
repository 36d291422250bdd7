#include "chart/chart.h"

#include <algorithm>
#include <optional>

namespace vp {

ChartDecision Decide(const Chart& chart, const DealtCards& hand) {
  return DecideByFacts(chart.lines, FactsOfHolds(hand, chart.pay));
}

ChartDecision DecideByFacts(const std::vector<ChartLine>& lines,
                            const std::array<HoldFacts, kHolds>& facts) {
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const TieRule rule = TieRuleOf(lines[line].idea);
    std::optional<unsigned> chosen;
    for (unsigned hold = 0; hold < kHolds; ++hold) {
      if (!lines[line].Fits(facts[hold].pattern, facts[hold].refinements)) continue;
      if (!chosen || KeptRatherThan(facts[hold], facts[*chosen], rule)) chosen = hold;
    }
    if (chosen) return {line, *chosen};
  }
  return {lines.size(), 0};
}

std::size_t FirstLineFitting(const std::vector<ChartLine>& lines, const HoldFacts& facts) {
  const auto fits = [&](const ChartLine& line) {
    return line.Fits(facts.pattern, facts.refinements);
  };
  return static_cast<std::size_t>(std::find_if(lines.begin(), lines.end(), fits) - lines.begin());
}

}  // namespace vp
