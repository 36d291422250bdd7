#include "chart/chart_line.h"

#include <array>

namespace vp {

namespace {

// The fields of a line's key, low bits first. The refinement's low bits
// stand below the pattern and its high bits above the idea, so that exact
// lines of the first eight refinements keep the numbers they have always had,
// and lines of the first sixteen fit 32 bits.
struct KeyField {
  unsigned shift;
  unsigned bits;
};
enum Field { kRefinementLow, kPattern, kIdea, kRefinementHigh };
constexpr std::array<KeyField, 4> kKeyFields = {{{0, 3}, {3, 23}, {26, 5}, {31, 2}}};

std::uint64_t Put(Field f, std::uint64_t value) {
  return (value & ((std::uint64_t{1} << kKeyFields[f].bits) - 1)) << kKeyFields[f].shift;
}

std::uint64_t Take(Field f, std::uint64_t key) {
  return (key >> kKeyFields[f].shift) & ((std::uint64_t{1} << kKeyFields[f].bits) - 1);
}

}  // namespace

std::uint64_t ChartLine::Key() const {
  const auto r = static_cast<std::uint64_t>(refinement);
  return Put(kRefinementLow, r) | Put(kPattern, pattern.Key()) |
         Put(kIdea, static_cast<std::uint64_t>(idea)) |
         Put(kRefinementHigh, r >> kKeyFields[kRefinementLow].bits);
}

ChartLine ChartLine::FromKey(std::uint64_t key) {
  ChartLine line;
  line.refinement = static_cast<Refinement>(
      Take(kRefinementLow, key) | Take(kRefinementHigh, key) << kKeyFields[kRefinementLow].bits);
  line.pattern = HoldPattern::FromKey(static_cast<std::uint32_t>(Take(kPattern, key)));
  line.idea = static_cast<Idea>(Take(kIdea, key));
  return line;
}

std::string LineText(const ChartLine& line) {
  std::string text = IdeaText(line.idea, line.pattern);
  if (line.refinement != Refinement::None)
    text += ", " + std::string(RefinementText(line.refinement));
  return text;
}

}  // namespace vp
