#include "coach/chart_verdict_json.h"

#include "coach/coach_json.h"
#include "coach/hold_words.h"
#include "coach/json_text.h"

namespace vp {

namespace {

std::string KeptList(const DealtCards& dealt, unsigned hold) {
  std::string text = "[";
  for (int i = 0; i < 5; ++i) {
    if (((hold >> i) & 1u) == 0) continue;
    if (text.size() > 1) text += ',';
    text += JsonQuoted(CardName(dealt[i]));
  }
  return text + "]";
}

std::string Decimal(const Fraction& value) {
  return JsonQuoted(value.Decimal(JsonDecimals));
}

}  // namespace

std::string ChartVerdictJson(const HandAnalysis& hand, const ChartVerdict& verdict) {
  const bool departs = verdict.departure != Fraction();
  const std::string chosen_line =
      verdict.chosen_line ? std::to_string(*verdict.chosen_line) : std::string("null");
  return "{\"line\":" + std::to_string(verdict.line) + ",\"words\":" + JsonQuoted(verdict.words) +
         ",\"hold\":" + KeptList(hand.record.dealt, verdict.hold) +
         ",\"mask\":" + std::to_string(verdict.hold) + ",\"value\":" + Decimal(verdict.value) +
         ",\"departs\":" + (departs ? "true" : "false") +
         ",\"departure\":" + Decimal(verdict.departure) + ",\"chosen_line\":" + chosen_line +
         ",\"chosen_words\":" + JsonQuoted(verdict.chosen_words) +
         ",\"followed\":" + (verdict.followed ? "true" : "false") +
         ",\"text\":" + JsonQuoted(ChartVerdictText(hand, verdict)) + "}";
}

}  // namespace vp
