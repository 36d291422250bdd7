#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "coach/chart_words.h"
#include "coach/hand_analysis.h"
#include "strategy/pay_schedule.h"

namespace vp {

// A priced hand read by the player's chart, known by its words. Lines are
// counted as printed, the first 1.
struct ChartVerdict {
  std::size_t line = 0;  // the printed line that decides the hand
  std::size_t part = 0;  // its part that fits, 0 for the first
  std::string words;     // that part's words
  unsigned hold = 0;     // what the chart keeps
  Fraction value;        // its exact value per coin
  Fraction departure;    // best value minus the chart's: zero where the chart plays perfectly
  std::optional<std::size_t> chosen_line;  // the first printed line the hold made fits
  std::size_t chosen_part = 0;
  std::string chosen_words;
  bool followed = false;  // the hold made is the chart's
};

// Nullopt for a chart that decides nothing for the hand (one without draw
// five as its last line). The pay table is the one the hand was priced by.
std::optional<ChartVerdict> ReadByChart(const HandAnalysis& hand, const WordChart& chart,
                                        const PaySchedule& pay);

// In words: "your level's chart keeps four to a flush (7H 2H 9H KH), line 6;
// perfect play agrees; your hold, low pair (Tens or lower), is line 9".
std::string ChartVerdictText(const HandAnalysis& hand, const ChartVerdict& verdict);

}  // namespace vp
