#include "coach/practice_json.h"

#include <cstdio>

#include "chart/line_family.h"
#include "coach/chart_verdict_json.h"
#include "coach/coach_json.h"
#include "strategy/json_text.h"

namespace vp {

namespace {

// A double as JSON, to the digits a practice pick needs.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

// The printed line of a chart line, the first 1; 0 for none.
std::string PrintedLine(const std::vector<ChartRow>& rows, std::size_t line, std::size_t lines) {
  return line < lines ? std::to_string(RowOfLine(rows, line) + 1) : std::string("0");
}

}  // namespace

std::string PracticeAnswerJson(const HandAnalysis& hand, const ChartVerdict& verdict) {
  return "{\"analysis\":" + AnalysisJson(hand) + ",\"chart\":" + ChartVerdictJson(hand, verdict) +
         "}";
}

std::string ChartLinesJson(const Chart& chart) {
  const std::vector<ChartRow> rows = RowsOf(chart.lines);
  std::string text = "{\"lines\":[";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    text += (r > 0 ? "," : "");
    text += "{\"line\":" + std::to_string(r + 1) +
            ",\"pattern\":" + JsonQuoted(RowText(chart.lines, rows[r])) + "}";
  }
  return text + "]}";
}

std::string HardDealsJson(const Chart& chart, const std::vector<HardDeal>& hard) {
  const std::vector<ChartRow> rows = RowsOf(chart.lines);
  const std::size_t lines = chart.lines.size();
  std::string text = "[";
  for (const HardDeal& h : hard) {
    text += (text.size() > 1 ? "," : "");
    text += "{\"cards\":" + JsonCards(h.cards, 31) + ",\"deals\":" + std::to_string(h.deals) +
            ",\"line\":" + PrintedLine(rows, h.line, lines) +
            ",\"rival\":" + PrintedLine(rows, h.rival, lines) + ",\"gap\":" + Number(h.gap) +
            ",\"departure\":" + Number(h.departure) + ",\"weight\":" + Number(h.weight) +
            ",\"kind_weight\":" + Number(h.kind_weight) + ",\"pick\":" + Number(h.pick) + "}";
  }
  return text + "]";
}

}  // namespace vp
