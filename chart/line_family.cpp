#include "chart/line_family.h"

#include <utility>

namespace vp {

namespace {

constexpr int kJack = 11;
constexpr std::uint32_t kMadeHands = 31;  // one family for every made hand

bool HighCardsLike(const ChartLine& line, const ChartLine& first) {
  return line.idea == Idea::Exact && line.pattern.shape == Shape::HighCards &&
         line.pattern.suited == first.pattern.suited && line.refinement == first.refinement;
}

}  // namespace

std::uint32_t FamilyOf(const ChartLine& line) {
  const HoldPattern& p = line.pattern;
  const auto shape = static_cast<std::uint32_t>(p.shape);
  switch (p.shape) {
    case Shape::RoyalDraw:
    case Shape::StraightFlushDraw:
    case Shape::FlushDraw:
    case Shape::NoDraw:
      return shape | std::uint32_t{p.kept} << 5;
    case Shape::StraightDraw:
      return shape | std::uint32_t{p.kept} << 5 | std::uint32_t{p.kept == 4 && p.ways >= 2} << 8;
    case Shape::HighCards:
      return shape | std::uint32_t{p.kept} << 5 | std::uint32_t{p.suited} << 8;
    case Shape::OneCard:
      return shape | std::uint32_t{p.rank >= kJack} << 8;
    case Shape::DrawFive:
      return shape;
    default:
      return kMadeHands;
  }
}

std::vector<ChartRow> RowsOf(const std::vector<ChartLine>& lines) {
  std::vector<ChartRow> rows;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Only the line just before is compared, so a family that comes back later starts a new row: A
    // A B A gives {0,2}, {2,1}, {3,1}.
    if (i > 0 && FamilyOf(lines[i]) == FamilyOf(lines[i - 1])) {
      ++rows.back().count;
    } else {
      rows.push_back({i, 1});
    }
  }
  return rows;
}

std::size_t RowOfLine(const std::vector<ChartRow>& rows, std::size_t line) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (line < rows[r].first + rows[r].count) return r;
  }
  return rows.size();
}

namespace {

// "four to a flush, with a high card" as "four to a flush" and "with a
// high card".
std::pair<std::string, std::string> HeadAndTail(const std::string& words) {
  // The first comma alone splits: "three to a straight flush, open, with one high card" keeps
  // "open, with one high card" as its tail.
  const std::size_t comma = words.find(", ");
  if (comma == std::string::npos) return {words, ""};
  return {words.substr(0, comma), words.substr(comma + 2)};
}

}  // namespace

std::string RowText(const std::vector<ChartLine>& lines, const ChartRow& row) {
  std::vector<std::string> words;
  for (std::size_t i = row.first; i < row.first + row.count; ++i)
    words.push_back(LineText(lines[i]));
  if (words.size() == 1) return words[0];
  bool all_high_cards = true, same_head = true;
  const ChartLine& first = lines[row.first];
  for (std::size_t i = row.first; i < row.first + row.count; ++i) {
    all_high_cards = all_high_cards && HighCardsLike(lines[i], first);
    same_head = same_head && HeadAndTail(words[i - row.first]).first == HeadAndTail(words[0]).first;
  }
  std::string text;
  if (all_high_cards) {
    // "suited KQ, KJ, each with a ten thrown away": what all share said once.
    for (std::size_t i = 0; i < words.size(); ++i) {
      const std::string ranks = HeadAndTail(words[i]).first;
      // Later lines drop their first word, "suited" or "unsuited", which the first line has
      // already said.
      text += i == 0 ? ranks : ", " + ranks.substr(ranks.find(' ') + 1);
    }
    if (first.refinement != Refinement::None) {
      text += ", each " + std::string(RefinementText(first.refinement));
    }
  } else if (same_head) {
    text = HeadAndTail(words[0]).first + ":";
    for (std::size_t i = 0; i < words.size(); ++i) {
      const std::string tail = HeadAndTail(words[i]).second;
      // Under a shared head, a line with no tail has nothing of its own to say and reads "any
      // other".
      text += (i == 0 ? " " : "; ") + (tail.empty() ? std::string("any other") : tail);
    }
  } else {
    for (std::size_t i = 0; i < words.size(); ++i) text += (i == 0 ? "" : "; ") + words[i];
  }
  return text;
}

}  // namespace vp
