#include "coach/practice_json.h"

#include <cstdio>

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

// A printed line, the first 1; 0 for none.
std::string PrintedLine(std::size_t line, std::size_t lines) {
  return std::to_string(line < lines ? line + 1 : 0);
}

}  // namespace

std::string PracticeAnswerJson(const HandAnalysis& hand, const ChartVerdict* verdict) {
  return "{\"analysis\":" + AnalysisJson(hand) +
         ",\"chart\":" + (verdict != nullptr ? ChartVerdictJson(hand, *verdict) : "null") + "}";
}

std::string HardDealsJson(const std::vector<HardDeal>& hard, std::size_t lines) {
  std::string text = "[";
  for (const HardDeal& h : hard) {
    text += (text.size() > 1 ? "," : "");
    text += "{\"cards\":" + JsonCards(h.cards, 31) + ",\"deals\":" + std::to_string(h.deals) +
            ",\"line\":" + PrintedLine(h.line, lines) +
            ",\"rival\":" + PrintedLine(h.rival, lines) + ",\"gap\":" + Number(h.gap) +
            ",\"departure\":" + Number(h.departure) + ",\"weight\":" + Number(h.weight) +
            ",\"kind_weight\":" + Number(h.kind_weight) + ",\"pick\":" + Number(h.pick) + "}";
  }
  return text + "]";
}

}  // namespace vp
