#include "chart/chart_json.h"

#include <string>

#include "chart/chart_cost.h"
#include "chart/chart_legend.h"
#include "chart/chart_rows.h"
#include "strategy/exact_decimal.h"
#include "strategy/optimal_return.h"

namespace vp {

namespace {

std::string Quoted(const std::string& text) {
  std::string q = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + '"';
}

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
  out << "{\"line\":" << number << ",\"pattern\":" << Quoted(row.text)
      << ",\"words\":" << Quoted(row.text) << ",\"ideas\":" << row.ideas << ",\"members\":[";
  for (std::size_t i = 0; i < row.members.size(); ++i) {
    out << (i > 0 ? "," : "") << Quoted(row.members[i]);
  }
  out << "],\"example\":";
  WriteCards(out, row.example, 31);
  out << ",\"example_hold\":";
  WriteCards(out, row.example, row.example_hold);
  out << ",\"deals\":" << row.deals
      << ",\"share\":" << DecimalText(row.deals, f.total_shares / kDrawWeight, 6)
      << ",\"cost\":" << DecimalText(row.lost_shares, f.total_shares, 7) << '}';
}

void WritePay(std::ostream& out, const PaySchedule& pay) {
  out << "{\"pay\":[";
  for (std::size_t c = 0; c < pay.size(); ++c) out << (c > 0 ? "," : "") << pay[c];
  out << ']';
}

}  // namespace

std::string LegendJson(const Chart& chart) {
  std::string json = "[";
  for (const LegendEntry& entry : LegendOf(chart)) {
    json += (json.size() > 1 ? ",\n" : "\n") + std::string("{\"word\":") + Quoted(entry.word) +
            ",\"meaning\":" + Quoted(entry.meaning) + ",\"example\":" + Quoted(entry.example) + '}';
  }
  return json + "]";
}

void WriteChartJson(std::ostream& out, const MadeChart& made, ChartLevel level) {
  WriteChartJson(out, made, level == ChartLevel::Full ? "full" : "simple");
}

void WriteLadderJson(std::ostream& out, const Ladder& ladder) {
  WritePay(out, ladder.levels.front().chart.pay);
  out << ",\"ladder\":[";
  for (std::size_t i = 0; i < ladder.levels.size(); ++i) {
    const ChartFigures& f = ladder.levels[i].figures;
    out << (i > 0 ? "," : "") << "\n{\"ideas\":" << i + 1
        << ",\"return\":" << DecimalText(f.pay_shares, f.total_shares, 10)
        << ",\"cost\":" << DecimalText(LostShares(f), f.total_shares, 10) << '}';
  }
  out << "]}\n";
}

void WriteChartJson(std::ostream& out, const MadeChart& made, std::string_view level) {
  const ChartFigures& f = made.figures;
  WritePay(out, made.chart.pay);
  out << ",\"level\":\"" << level << "\",\"ideas\":" << made.ideas
      << ",\"tie_rule\":" << Quoted(kChartTieRule) << ",\"lines\":[";
  const auto rows = SummarizeRows(made);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    out << (r > 0 ? "," : "") << '\n';
    WriteRow(out, rows[r], r + 1, f);
  }
  const Wide lost = LostShares(f);
  out << "],\n\"legend\":" << LegendJson(made.chart)
      << ",\n\"return\":" << DecimalText(f.pay_shares, f.total_shares, 6)
      << ",\"optimal_return\":" << DecimalText(f.optimal_pay_shares, f.total_shares, 6)
      << ",\"exact\":\"" << FractionText(f.pay_shares, f.total_shares) << "\",\"optimal_exact\":\""
      << FractionText(f.optimal_pay_shares, f.total_shares)
      << "\",\"cost\":" << DecimalText(lost, f.total_shares, 7)
      << ",\"cost_dollars_per_100_hands\":"
      << DecimalText(lost * kDollarsPer100HandsAt5Quarters, f.total_shares, 4) << "}\n";
}

}  // namespace vp
