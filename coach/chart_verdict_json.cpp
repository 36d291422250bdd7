#include "coach/chart_verdict_json.h"

#include "coach/coach_json.h"
#include "coach/hold_words.h"
#include "strategy/exact_decimal.h"
#include "strategy/json_text.h"

namespace vp {

namespace {

std::string Decimal(const Fraction& value) {
  return JsonDecimal(value.Decimal(kDecimalsShown));
}

}  // namespace

std::string ChartVerdictJson(const HandAnalysis& hand, const ChartVerdict& verdict) {
  const bool departs = verdict.departure != Fraction();
  const std::string chosen_line =
      verdict.chosen_line ? std::to_string(*verdict.chosen_line) : std::string("null");
  return "{\"line\":" + std::to_string(verdict.line) + ",\"part\":" + std::to_string(verdict.part) +
         ",\"words\":" + JsonQuoted(verdict.words) +
         ",\"hold\":" + JsonCards(hand.record.dealt, verdict.hold) +
         ",\"mask\":" + std::to_string(verdict.hold) + ",\"value\":" + Decimal(verdict.value) +
         ",\"departs\":" + JsonBool(departs) + ",\"departure\":" + Decimal(verdict.departure) +
         ",\"chosen_line\":" + chosen_line +
         ",\"chosen_words\":" + JsonQuoted(verdict.chosen_words) +
         ",\"followed\":" + JsonBool(verdict.followed) +
         ",\"text\":" + JsonQuoted(ChartVerdictText(hand, verdict)) + "}";
}

std::string WordDecisionJson(const DealtCards& dealt, const WordChart& chart,
                             const WordDecision& decision) {
  return "{\"line\":" + std::to_string(decision.line + 1) +
         ",\"part\":" + std::to_string(decision.part) +
         ",\"words\":" + JsonQuoted(chart.lines[decision.line][decision.part]) +
         ",\"hold\":" + JsonCards(dealt, decision.hold) +
         ",\"mask\":" + std::to_string(decision.hold) + "}";
}

}  // namespace vp
