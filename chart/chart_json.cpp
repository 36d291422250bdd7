/*
 * Streams a finished chart as one JSON object, written piece by piece. The chart's lines are first
 * merged into printed rows, and each row is then written with its own part of the totals. The
 * figures stay whole counts of shares until DecimalText or FractionText turns them into text, so
 * the code here does no floating point arithmetic.
 */
#include "chart/chart_json.h"

#include <string>

#include "chart/chart_cost.h"
#include "chart/chart_rows.h"
#include "strategy/exact_decimal.h"
#include "strategy/optimal_return.h"

namespace vp {

namespace {

// A quote or backslash gets a backslash before it, so a"b comes out as "a\"b".
std::string Quoted(const std::string& text) {
  std::string q = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + '"';
}

// Bit i of hold picks card i, so 5 writes the first and third cards, 31 writes all five and 0
// writes an empty array.
void WriteCards(std::ostream& out, const DealtCards& hand, unsigned hold) {
  out << '[';
  bool first = true;
  for (int i = 0; i < 5; ++i) {
    if (((hold >> i) & 1u) == 0) continue;
    out << (first ? "" : ",") << '"' << CardName(hand[i]) << '"';
    first = false;
  }
  out << ']';
}

void WriteRow(std::ostream& out, const RowSummary& row, std::size_t number, const ChartFigures& f) {
  out << "{\"line\":" << number << ",\"pattern\":" << Quoted(row.text) << ",\"members\":[";
  for (std::size_t i = 0; i < row.members.size(); ++i) {
    out << (i > 0 ? "," : "") << Quoted(row.members[i]);
  }
  out << "],\"example\":";
  WriteCards(out, row.example, 31);
  out << ",\"example_hold\":";
  WriteCards(out, row.example, row.example_hold);
  // A deal counts as kDrawWeight shares, so dividing the total by it gives the number of deals,
  // the base for the share; the cost is itself in shares and divides by the whole total.
  out << ",\"deals\":" << row.deals
      << ",\"share\":" << DecimalText(row.deals, f.total_shares / kDrawWeight, 6)
      << ",\"cost\":" << DecimalText(row.lost_shares, f.total_shares, 7) << '}';
}

}  // namespace

void WriteChartJson(std::ostream& out, const MadeChart& made, ChartLevel level) {
  const ChartFigures& f = made.figures;
  out << "{\"pay\":[";
  for (std::size_t c = 0; c < made.chart.pay.size(); ++c) {
    out << (c > 0 ? "," : "") << made.chart.pay[c];
  }
  out << "],\"level\":\"" << (level == ChartLevel::Full ? "full" : "simple")
      << "\",\"tie_rule\":" << Quoted(kChartTieRule) << ",\"lines\":[";
  const auto rows = SummarizeRows(made);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    out << (r > 0 ? "," : "") << '\n';
    WriteRow(out, rows[r], r + 1, f);
  }
  const Wide lost = LostShares(f);
  out << "],\n\"return\":" << DecimalText(f.pay_shares, f.total_shares, 6)
      << ",\"optimal_return\":" << DecimalText(f.optimal_pay_shares, f.total_shares, 6)
      << ",\"exact\":\"" << FractionText(f.pay_shares, f.total_shares) << "\",\"optimal_exact\":\""
      << FractionText(f.optimal_pay_shares, f.total_shares)
      << "\",\"cost\":" << DecimalText(lost, f.total_shares, 7)
      << ",\"cost_dollars_per_100_hands\":"
      << DecimalText(lost * kDollarsPer100HandsAt5Quarters, f.total_shares, 4) << "}\n";
}

}  // namespace vp
