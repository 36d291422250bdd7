#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "chart/hold_pattern.h"
#include "chart/refinement.h"

namespace vp {

// One line of a chart: a pattern, perhaps narrowed by a refinement.
struct ChartLine {
  HoldPattern pattern;
  Refinement refinement = Refinement::None;

  auto operator<=>(const ChartLine&) const = default;

  // A number that tells lines apart, below 2^26, and its inverse.
  std::uint32_t Key() const;
  static ChartLine FromKey(std::uint32_t key);

  // Whether a hold of this pattern with these refinements (bits as
  // RefinementsOfHold gives them) fits the line.
  bool Fits(const HoldPattern& hold_pattern, unsigned refinements) const {
    return hold_pattern == pattern && ((refinements >> static_cast<unsigned>(refinement)) & 1u);
  }
};

// "Jack alone, with a ten thrown away".
std::string LineText(const ChartLine& line);

}  // namespace vp
