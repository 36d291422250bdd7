#include "companion/chart_report.h"

#include <iomanip>
#include <string>

#include "chart/chart_cost.h"
#include "chart/chart_rows.h"
#include "strategy/exact_decimal.h"
#include "strategy/optimal_return.h"

namespace vp {

namespace {

// The dealt cards, those thrown away marked with a minus.
std::string ExampleText(const DealtCards& hand, unsigned hold) {
  std::string text;
  for (int i = 0; i < 5; ++i) {
    if (i > 0) text += ' ';
    text += (((hold >> i) & 1u) != 0 ? " " : "-") + CardName(hand[i]);
  }
  return text;
}

// The words in lines of at most 80 characters.
std::string Wrapped(const std::string& text) {
  constexpr std::size_t kWidth = 80;
  std::string out, line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    if (!line.empty() && line.size() + 1 + word.size() > kWidth) {
      out += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    start = end + 1;
  }
  return out + line + "\n";
}

// A line's cost in seven decimals, or nothing where it rounds to none: a
// line that plays perfectly and one that costs less than half a
// ten-millionth look the same.
std::string CostText(Wide lost_shares, Wide total_shares) {
  const std::string text = DecimalText(lost_shares, total_shares, 7);
  return text.find_first_not_of("0.") == std::string::npos ? "" : text;
}

void WriteRows(std::ostream& out, const std::vector<RowSummary>& rows, const ChartFigures& f) {
  out << std::right << std::setw(4) << "line" << std::setw(11) << "deals %" << std::setw(12)
      << "cost"
      << "   " << std::left << std::setw(20) << "example"
      << "  pattern\n";
  const std::uint64_t deals = f.total_shares / kDrawWeight;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const RowSummary& row = rows[r];
    const std::string cost = CostText(row.lost_shares, f.total_shares);
    out << std::right << std::setw(4) << r + 1 << std::setw(11)
        << DecimalText(Wide{row.deals} * 100, deals, 4) << std::setw(12) << cost << "   "
        << std::left << std::setw(20) << ExampleText(row.example, row.example_hold) << "  "
        << row.text << "\n";
  }
}

}  // namespace

void WriteChartText(std::ostream& out, const MadeChart& made, ChartLevel level) {
  const ChartFigures& f = made.figures;
  const auto rows = SummarizeRows(made);
  out << (level == ChartLevel::Full ? "Full" : "Simple") << " strategy chart for the pay table "
      << PayScheduleText(made.chart.pay) << "\n(bets paid back, Jacks or better to Royal flush)\n"
      << Wrapped(std::string("Hold the cards of the first line that the dealt hand contains; on a "
                             "line with several parts, the first part that fits. ") +
                 kChartTieRule +
                 " High cards are Jacks, Queens, Kings and Aces; a flush penalty card is a card "
                 "thrown away of a suit kept. Cost: the return lost against perfect play per "
                 "coin bet, over all deals; in the example, a minus marks a card thrown away.")
      << "\n";
  WriteRows(out, rows, f);
  const Wide lost = LostShares(f);
  out << "\nReturn with the chart:    " << DecimalText(f.pay_shares, f.total_shares, 6) << " ("
      << rows.size() << " lines; exactly " << FractionText(f.pay_shares, f.total_shares) << ")\n"
      << "Return with perfect play: " << DecimalText(f.optimal_pay_shares, f.total_shares, 6)
      << "\n"
      << "Cost of the chart:        " << DecimalText(lost, f.total_shares, 7) << " per coin, $"
      << DecimalText(lost * kDollarsPer100HandsAt5Quarters, f.total_shares, 4)
      << " per 100 hands at 5 quarters\n";
}

}  // namespace vp
