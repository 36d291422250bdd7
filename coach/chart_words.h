#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart.h"
#include "chart/hold_facts.h"

namespace vp {

// A chart as its reader has it: the printed lines, first first, each the
// words of its parts in the order they are tried. The page and the coach
// know a chart by these words alone.
struct WordChart {
  std::vector<std::vector<std::string>> lines;

  bool operator==(const WordChart&) const = default;
};

// The printed words of a chart the search made.
WordChart WordsOfChart(const Chart& chart);

// The chart written one printed line a text line, its parts separated by
// tabs; nullopt for an empty text, line or part.
std::optional<WordChart> ParseWordChart(std::string_view text);
std::string WordChartText(const WordChart& chart);

// Every line that fits the hold: each idea it fits (its exact pattern first),
// alone and with each refinement the hold has; and those lines' words.
std::vector<ChartLine> LinesFittingHold(const HoldFacts& facts);
std::vector<std::string> WordsFittingHold(const HoldFacts& facts);

// Where a hand is decided: printed line and part (0 for the first) and the
// hold kept (bit i keeps card i).
struct WordDecision {
  std::size_t line = 0;
  std::size_t part = 0;
  unsigned hold = 0;
};

// The first part whose words fit one of the holds, and the hold the chart's
// tie rule keeps among those it fits; nullopt when no part fits.
std::optional<WordDecision> DecideByWords(const WordChart& chart,
                                          const std::array<HoldFacts, kHolds>& facts);

// The first part the one hold fits; nullopt when none does.
std::optional<WordDecision> FirstPartFitting(const WordChart& chart, const HoldFacts& facts,
                                             unsigned hold);

}  // namespace vp
