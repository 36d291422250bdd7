#include "chart/chart_line.h"

namespace vp {

namespace {

constexpr unsigned kRefinementBits = 3;
constexpr unsigned kPatternBits = 23;
constexpr unsigned kIdeaShift = kRefinementBits + kPatternBits;

}  // namespace

std::uint64_t ChartLine::Key() const {
  return std::uint64_t{static_cast<std::uint8_t>(idea)} << kIdeaShift |
         std::uint64_t{pattern.Key()} << kRefinementBits | static_cast<std::uint64_t>(refinement);
}

ChartLine ChartLine::FromKey(std::uint64_t key) {
  ChartLine line;
  line.refinement = static_cast<Refinement>(key & ((1u << kRefinementBits) - 1));
  line.pattern = HoldPattern::FromKey(
      static_cast<std::uint32_t>((key >> kRefinementBits) & ((1u << kPatternBits) - 1)));
  line.idea = static_cast<Idea>(key >> kIdeaShift);
  return line;
}

std::string LineText(const ChartLine& line) {
  std::string text = IdeaText(line.idea, line.pattern);
  if (line.refinement != Refinement::None)
    text += ", " + std::string(RefinementText(line.refinement));
  return text;
}

}  // namespace vp
