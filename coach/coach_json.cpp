#include "coach/coach_json.h"

#include "coach/hold_words.h"
#include "coach/json_text.h"
#include "coach/verdict.h"
#include "strategy/category_names.h"
#include "strategy/exact_decimal.h"

namespace vp {

namespace {

std::string Bool(bool value) {
  return value ? "true" : "false";
}

std::string CardList(const DealtCards& dealt, unsigned hold) {
  std::string text = "[";
  for (int i = 0; i < 5; ++i) {
    if (((hold >> i) & 1u) == 0) continue;
    if (text.size() > 1) text += ',';
    text += JsonQuoted(CardName(dealt[i]));
  }
  return text + "]";
}

std::string HoldJson(const HandAnalysis& hand, const HoldValue& h) {
  const Fraction value = ValueOf(h);
  return "{\"hold\":" + CardList(hand.record.dealt, h.hold) +
         ",\"mask\":" + std::to_string(h.hold) +
         ",\"words\":" + JsonQuoted(HoldWords(hand.record.dealt, h.hold)) +
         ",\"place\":" + std::to_string(h.place) + ",\"tied\":" + Bool(h.tied) +
         ",\"best\":" + Bool(h.place == 1) + ",\"chosen\":" + Bool(h.hold == hand.chosen.hold) +
         ",\"value\":" + JsonQuoted(value.Decimal(kDecimalsShown)) +
         ",\"exact\":" + JsonQuoted(value.Text()) + "}";
}

std::string HoldArray(const HandAnalysis& hand, const std::vector<HoldValue>& holds) {
  std::string text = "[";
  for (const HoldValue& h : holds) {
    if (text.size() > 1) text += ',';
    text += HoldJson(hand, h);
  }
  return text + "]";
}

std::string AmountJson(const SessionTally& tally, const Fraction& quarters) {
  return "{\"quarters\":" + JsonQuoted(quarters.Decimal(kDecimalsShown)) +
         ",\"exact\":" + JsonQuoted(quarters.Text()) + ",\"per_quarter_bet\":" +
         JsonQuoted(tally.PerQuarterBet(quarters).Decimal(kDecimalsShown)) + "}";
}

}  // namespace

std::string AnalysisJson(const HandAnalysis& hand) {
  const HandRecord& r = hand.record;
  return "{\"dealt\":" + CardList(r.dealt, 31) + ",\"bet\":" + std::to_string(r.bet) +
         ",\"result\":" + JsonQuoted(CategoryCaption(r.result)) +
         ",\"won\":" + std::to_string(r.won) + ",\"chosen\":" + HoldJson(hand, hand.chosen) +
         ",\"best\":" + HoldArray(hand, hand.best) + ",\"mistake\":" + Bool(hand.mistake) +
         ",\"cost\":" + JsonQuoted(hand.cost.Decimal(kDecimalsShown)) +
         ",\"cost_exact\":" + JsonQuoted(hand.cost.Text()) +
         ",\"bet_cost\":" + JsonQuoted(hand.bet_cost.Decimal(kDecimalsShown)) +
         ",\"bet_cost_exact\":" + JsonQuoted(hand.bet_cost.Text()) +
         ",\"verdict\":" + JsonQuoted(Verdict(hand)) +
         ",\"holds\":" + HoldArray(hand, hand.ranked) + "}";
}

std::string TallyJson(const SessionTally& tally) {
  return "{\"hands\":" + std::to_string(tally.Hands()) +
         ",\"mistakes\":" + std::to_string(tally.Mistakes()) +
         ",\"quarters_bet\":" + std::to_string(tally.QuartersBet()) +
         ",\"quarters_won\":" + std::to_string(tally.QuartersWon()) +
         ",\"actual\":" + AmountJson(tally, tally.Actual()) +
         ",\"expected\":" + AmountJson(tally, tally.Expected()) +
         ",\"perfect\":" + AmountJson(tally, tally.Perfect()) +
         ",\"mistake_cost\":" + AmountJson(tally, tally.MistakeCost()) +
         ",\"luck\":" + AmountJson(tally, tally.Luck()) +
         ",\"skill\":" + AmountJson(tally, tally.Skill()) + "}";
}

}  // namespace vp
