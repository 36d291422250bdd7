#include "chart/chart_json.h"

#include <string>

#include "chart/chart_cost.h"
#include "chart/chart_legend.h"
#include "chart/chart_rows.h"
#include "strategy/exact_decimal.h"
#include "strategy/json_text.h"
#include "strategy/optimal_return.h"

namespace vp {

namespace {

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
  out << "{\"line\":" << number << ",\"pattern\":" << JsonQuoted(row.text)
      << ",\"words\":" << JsonQuoted(row.text) << ",\"ideas\":" << row.ideas << ",\"members\":[";
  for (std::size_t i = 0; i < row.members.size(); ++i) {
    out << (i > 0 ? "," : "") << JsonQuoted(row.members[i]);
  }
  out << "],\"example\":";
  WriteCards(out, row.example, 31);
  out << ",\"example_hold\":";
  WriteCards(out, row.example, row.example_hold);
  out << ",\"deals\":" << row.deals
      << ",\"share\":" << JsonNumber(row.deals, f.total_shares / kDrawWeight)
      << ",\"cost_exact\":" << JsonQuoted(FractionText(row.lost_shares, f.total_shares))
      << ",\"cost\":" << JsonNumber(row.lost_shares, f.total_shares) << '}';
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
    json += (json.size() > 1 ? ",\n" : "\n") + std::string("{\"word\":") + JsonQuoted(entry.word) +
            ",\"meaning\":" + JsonQuoted(entry.meaning) +
            ",\"example\":" + JsonQuoted(entry.example) + '}';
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
        << ",\"return\":" << JsonNumber(f.pay_shares, f.total_shares)
        << ",\"exact\":" << JsonQuoted(FractionText(f.pay_shares, f.total_shares))
        << ",\"cost\":" << JsonNumber(LostShares(f), f.total_shares)
        << ",\"cost_exact\":" << JsonQuoted(FractionText(LostShares(f), f.total_shares)) << '}';
  }
  out << "]}\n";
}

void WriteChartJson(std::ostream& out, const MadeChart& made, std::string_view level) {
  const ChartFigures& f = made.figures;
  WritePay(out, made.chart.pay);
  out << ",\"level\":\"" << level << "\",\"ideas\":" << made.ideas
      << ",\"tie_rule\":" << JsonQuoted(kChartTieRule) << ",\"lines\":[";
  const auto rows = SummarizeRows(made);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    out << (r > 0 ? "," : "") << '\n';
    WriteRow(out, rows[r], r + 1, f);
  }
  const Wide lost = LostShares(f);
  out << "],\n\"legend\":" << LegendJson(made.chart)
      << ",\n\"return\":" << JsonNumber(f.pay_shares, f.total_shares)
      << ",\"optimal_return\":" << JsonNumber(f.optimal_pay_shares, f.total_shares)
      << ",\"exact\":" << JsonQuoted(FractionText(f.pay_shares, f.total_shares))
      << ",\"optimal_exact\":" << JsonQuoted(FractionText(f.optimal_pay_shares, f.total_shares))
      << ",\"cost\":" << JsonNumber(lost, f.total_shares)
      << ",\"cost_exact\":" << JsonQuoted(FractionText(lost, f.total_shares))
      << (CostBelowBound(f) ? ",\"cost_below\":" + JsonNumber(1, kPerfectParts) : "")
      << ",\"cost_dollars_per_100_hands\":"
      << JsonNumber(lost * kDollarsPer100HandsAt5Quarters, f.total_shares) << "}\n";
}

}  // namespace vp
