#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chart/chart_line.h"

namespace vp {

// Lines of one family that stand next to each other in a chart are one line
// of the printed chart, played as the first of them that fits: "suited KQ,
// then suited KJ". A family is one made hand, or one kind of draw with one
// number of cards kept (four to an outside straight, two suited high cards,
// one high card, ...).
std::uint32_t FamilyOf(const ChartLine& line);

// A run of lines of one family as one printed line.
struct ChartRow {
  std::size_t first = 0;  // the first of its lines in the chart
  std::size_t count = 0;
};

// The rows of a chart's lines, in order.
std::vector<ChartRow> RowsOf(const std::vector<ChartLine>& lines);

// The printed line (index of RowsOf) that holds the chart line.
std::size_t RowOfLine(const std::vector<ChartRow>& rows, std::size_t line);

// The words of a row: its lines' words, in order.
std::string RowText(const std::vector<ChartLine>& lines, const ChartRow& row);

}  // namespace vp
