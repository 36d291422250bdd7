#include "companion/chart_report.h"

#include <iomanip>
#include <sstream>
#include <string>

#include "chart/chart_cost.h"
#include "chart/chart_legend.h"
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
std::string RowCostText(Wide lost_shares, Wide total_shares) {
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
    const std::string cost = RowCostText(row.lost_shares, f.total_shares);
    out << std::right << std::setw(4) << r + 1 << std::setw(11)
        << DecimalText(Wide{row.deals} * 100, deals, 4) << std::setw(12) << cost << "   "
        << std::left << std::setw(20) << ExampleText(row.example, row.example_hold) << "  "
        << row.text << "\n";
  }
}

void WriteLegend(std::ostream& out, const Chart& chart) {
  out << "\nLegend: the words of the lines\n";
  for (const LegendEntry& entry : LegendOf(chart)) {
    out << Wrapped("  " + entry.word + ": " + entry.meaning + ". Example: " + entry.example + ".");
  }
}

// A cost that plays perfectly may round up to the bound it is below.
}  // namespace

void WriteChartText(std::ostream& out, const MadeChart& made, const std::string& title) {
  const ChartFigures& f = made.figures;
  const auto rows = SummarizeRows(made);
  out << title << " strategy chart for the pay table " << PayScheduleText(made.chart.pay)
      << "\n(bets paid back, Jacks or better to Royal flush)\n"
      << Wrapped(std::string("Hold the cards of the first line that the dealt hand contains; on a "
                             "line with several parts, the first part that fits. ") +
                 kChartTieRule +
                 " High cards are Jacks, Queens, Kings and Aces; a flush penalty card is a card "
                 "thrown away of a suit kept, a straight penalty card one of a rank that a "
                 "straight holding every card kept uses. Cost: the return lost against perfect "
                 "play per "
                 "coin bet, over all deals; in the example, a minus marks a card thrown away.")
      << "\n";
  WriteRows(out, rows, f);
  const Wide lost = LostShares(f);
  out << "\nReturn with the chart:    " << DecimalText(f.pay_shares, f.total_shares, 6) << " ("
      << rows.size() << " lines, " << made.ideas << (made.ideas == 1 ? " idea" : " ideas")
      << "; exactly " << FractionText(f.pay_shares, f.total_shares) << ")\n"
      << "Return with perfect play: " << DecimalText(f.optimal_pay_shares, f.total_shares, 6)
      << "\n"
      << "Cost of the chart:        " << CostText(f) << " per coin, $"
      << DecimalText(lost * kDollarsPer100HandsAt5Quarters, f.total_shares, 4)
      << " per 100 hands at 5 quarters\n";
  WriteLegend(out, made.chart);
}

void WriteLadderText(std::ostream& out, const Ladder& ladder) {
  const PaySchedule& pay = ladder.levels.front().chart.pay;
  out << "Ladder of strategy charts for the pay table " << PayScheduleText(pay)
      << "\n(the best chart found for each number of ideas; cost: the return lost against "
         "perfect play per coin bet)\n\n"
      << std::right << std::setw(5) << "ideas" << std::setw(14) << "return" << std::setw(14)
      << "cost"
      << "\n";
  for (std::size_t i = 0; i < ladder.levels.size(); ++i) {
    const ChartFigures& f = ladder.levels[i].figures;
    out << std::setw(5) << i + 1 << std::setw(14) << DecimalText(f.pay_shares, f.total_shares, 7)
        << std::setw(14) << DecimalText(LostShares(f), f.total_shares, 7)
        << (PlaysPerfectly(f) ? "  perfect" : "") << "\n";
  }
  const ChartFigures& last = ladder.levels.back().figures;
  out << "\nReturn with perfect play: "
      << DecimalText(last.optimal_pay_shares, last.total_shares, 7) << "\n";
}

}  // namespace vp
