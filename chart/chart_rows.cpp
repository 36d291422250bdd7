#include "chart/chart_rows.h"

namespace vp {

std::vector<RowSummary> SummarizeRows(const MadeChart& made) {
  const auto& lines = made.chart.lines;
  std::vector<RowSummary> summaries;
  for (const ChartRow& row : RowsOf(lines)) {
    RowSummary s;
    s.text = RowText(lines, row);
    std::uint64_t most = 0;
    for (std::size_t i = row.first; i < row.first + row.count; ++i) {
      const LineFigures& f = made.figures.lines[i];
      s.members.push_back(LineText(lines[i]));
      s.ideas += lines[i].idea == Idea::Exact && lines[i].pattern.shape == Shape::DrawFive ? 0 : 1;
      s.deals += f.deals;
      s.lost_shares += f.lost_shares;
      if (i == row.first || f.deals > most) {
        most = f.deals;
        s.example = f.example;
        s.example_hold = f.example_hold;
      }
    }
    summaries.push_back(std::move(s));
  }
  return summaries;
}

}  // namespace vp
