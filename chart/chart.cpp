/*
 * Plays a hand by a chart: the first line that fits any hold decides, and KeptRatherThan chooses
 * when it fits several.
 */
#include "chart/chart.h"

namespace vp {

ChartDecision Decide(const Chart& chart, const DealtCards& hand) {
  return DecideByFacts(chart.lines, FactsOfHolds(hand, chart.pay));
}

ChartDecision DecideByFacts(const std::vector<ChartLine>& lines,
                            const std::array<HoldFacts, kHolds>& facts) {
  for (std::size_t line = 0; line < lines.size(); ++line) {
    int chosen = -1;
    for (unsigned hold = 0; hold < kHolds; ++hold) {
      if (!lines[line].Fits(facts[hold].pattern, facts[hold].refinements)) continue;
      if (chosen < 0 || KeptRatherThan(facts[hold], facts[static_cast<unsigned>(chosen)])) {
        chosen = static_cast<int>(hold);
      }
    }
    if (chosen >= 0) return {line, static_cast<unsigned>(chosen)};
  }
  // No line fitted: the line index is one past the end, so check it before indexing, and hold 0
  // keeps nothing.
  return {lines.size(), 0};
}

}  // namespace vp
