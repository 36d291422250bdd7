/*
 * Turns chart lines into keys and back, and into words.
 */
#include "chart/chart_line.h"

namespace vp {

// The refinement must stay below 8: pattern key 5 and refinement 2 give 42.
std::uint32_t ChartLine::Key() const {
  return pattern.Key() << 3 | static_cast<std::uint32_t>(refinement);
}

ChartLine ChartLine::FromKey(std::uint32_t key) {
  return {HoldPattern::FromKey(key >> 3), static_cast<Refinement>(key & 7u)};
}

std::string LineText(const ChartLine& line) {
  std::string text = PatternText(line.pattern);
  if (line.refinement != Refinement::None)
    text += ", " + std::string(RefinementText(line.refinement));
  return text;
}

}  // namespace vp
