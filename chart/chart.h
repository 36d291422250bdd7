#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "chart/chart_line.h"
#include "chart/hold_facts.h"
#include "strategy/card_text.h"
#include "strategy/pay_schedule.h"

namespace vp {

// A strategy chart: hold the cards of the first line that the dealt hand
// contains. Its last line, draw five, fits every hand.
struct Chart {
  PaySchedule pay{};
  std::vector<ChartLine> lines;
};

// The rule of KeptRatherThan, as the chart states it.
inline constexpr char kChartTieRule[] =
    "Where a line fits the hand in more than one way, keep the higher cards; if they are the "
    "same ranks, the way that throws away fewer cards of the kept suits.";

// The deciding line of a hand (its place in the chart, 0 for the first) and
// the hold it keeps (bit i keeps card i).
struct ChartDecision {
  std::size_t line = 0;
  unsigned hold = 0;
};

ChartDecision Decide(const Chart& chart, const DealtCards& hand);

// The same from the facts of the hand's holds.
ChartDecision DecideByFacts(const std::vector<ChartLine>& lines,
                            const std::array<HoldFacts, kHolds>& facts);

// The first line a hold fits (its place, 0 for the first), or the number of
// lines when it fits none.
std::size_t FirstLineFitting(const std::vector<ChartLine>& lines, const HoldFacts& facts);

}  // namespace vp
