#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "chart/chart_idea.h"
#include "chart/hold_pattern.h"
#include "chart/refinement.h"

namespace vp {

// One line of a chart: an idea in one form (an exact pattern or a general
// idea), perhaps narrowed by a refinement. A player learns each as one idea.
struct ChartLine {
  HoldPattern pattern;  // the idea's form
  Refinement refinement = Refinement::None;
  Idea idea = Idea::Exact;

  auto operator<=>(const ChartLine&) const = default;

  // A number that tells lines apart, and its inverse. Exact lines keep the
  // numbers below 2^26 they have always had.
  std::uint64_t Key() const;
  static ChartLine FromKey(std::uint64_t key);

  // Whether a hold of this pattern with these refinements (bits as
  // RefinementsOfHold gives them) fits the line.
  bool Fits(const HoldPattern& hold_pattern, unsigned refinements) const {
    return ((refinements >> static_cast<unsigned>(refinement)) & 1u) != 0 &&
           IdeaForm(idea, hold_pattern) == pattern;
  }
};

// "Jack alone, with a ten thrown away".
std::string LineText(const ChartLine& line);

}  // namespace vp
