#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "chart/chart.h"
#include "coach/hand_analysis.h"

namespace vp {

// A priced hand read by a strategy chart. Lines are counted as printed, the
// first 1.
struct ChartVerdict {
  std::size_t line = 0;  // the printed line that decides the hand
  std::size_t part = 0;  // its chart line (ChartDecision::line)
  std::string words;     // the pattern of that line that fits
  unsigned hold = 0;     // what the chart keeps
  Fraction value;        // its exact value per coin
  Fraction departure;    // best value minus the chart's: zero where the chart plays perfectly
  std::optional<std::size_t> chosen_line;  // the first printed line the hold made fits
  std::size_t chosen_part = 0;             // its chart line
  std::string chosen_words;
  bool followed = false;  // the hold made is the chart's
};

ChartVerdict ReadByChart(const HandAnalysis& hand, const Chart& chart);

// In words: "line 6, four to a flush, keeps 2D 3D 6D AD; it comes before line
// 9, low pair (Tens or lower), the line of your hold"; within one printed
// line, "within it, unsuited QJ comes before unsuited AQ, the part of your
// hold".
std::string ChartVerdictText(const HandAnalysis& hand, const ChartVerdict& verdict);

}  // namespace vp
