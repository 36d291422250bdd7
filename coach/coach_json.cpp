#include "coach/coach_json.h"

#include "coach/hold_words.h"
#include "coach/mistake_kind.h"
#include "coach/verdict.h"
#include "poker/poker_hand.h"
#include "strategy/exact_decimal.h"
#include "strategy/json_text.h"

namespace vp {

namespace {

// The value in the decimals videopoker-strategy shows.
std::string Shown(const Fraction& value) {
  return JsonDecimal(value.Decimal(kDecimalsShown));
}

std::string HoldJson(const HandAnalysis& hand, const HoldValue& h) {
  const Fraction value = ValueOf(h);
  // The cards and the mask tell the same hold twice: keeping the first and third cards gives mask
  // 5.
  return "{\"hold\":" + JsonCards(hand.record.dealt, h.hold) +
         ",\"mask\":" + std::to_string(h.hold) +
         ",\"words\":" + JsonQuoted(HoldWords(hand.record.dealt, h.hold)) +
         ",\"place\":" + std::to_string(h.place) + ",\"tied\":" + JsonBool(h.tied) +
         ",\"best\":" + JsonBool(h.place == 1) +
         ",\"chosen\":" + JsonBool(h.hold == hand.chosen.hold) + ",\"value\":" + Shown(value) +
         ",\"exact\":" + JsonQuoted(value.Text()) + "}";
}

std::string HoldArray(const HandAnalysis& hand, const std::vector<HoldValue>& holds) {
  std::string text = "[";
  for (const HoldValue& h : holds) {
    // Anything beyond the opening bracket means a hold is already written. An empty list gives
    // "[]", and no comma trails.
    if (text.size() > 1) text += ',';
    text += HoldJson(hand, h);
  }
  return text + "]";
}

// The tally is passed for its PerQuarterBet; the amount itself is the caller's.
std::string AmountJson(const SessionTally& tally, const Fraction& quarters) {
  return "{\"quarters\":" + Shown(quarters) + ",\"exact\":" + JsonQuoted(quarters.Text()) +
         ",\"per_quarter_bet\":" + Shown(tally.PerQuarterBet(quarters)) + "}";
}

}  // namespace

std::string AnalysisJson(const HandAnalysis& hand) {
  const HandRecord& r = hand.record;
  return "{\"dealt\":" + JsonCards(r.dealt, 31) + ",\"bet\":" + std::to_string(r.bet) +
         ",\"result\":" + JsonQuoted(ResultNames.at(r.result)) +
         ",\"won\":" + std::to_string(r.won) + ",\"chosen\":" + HoldJson(hand, hand.chosen) +
         ",\"best\":" + HoldArray(hand, hand.best) + ",\"mistake\":" + JsonBool(hand.mistake) +
         ",\"cost\":" + Shown(hand.cost) + ",\"cost_exact\":" + JsonQuoted(hand.cost.Text()) +
         ",\"bet_cost\":" + Shown(hand.bet_cost) +
         ",\"bet_cost_exact\":" + JsonQuoted(hand.bet_cost.Text()) +
         ",\"verdict\":" + JsonQuoted(Verdict(hand)) + ",\"kind\":" +
         (hand.mistake ? JsonQuoted(MistakeKind(r.dealt, hand.chosen.hold, hand.best.front().hold))
                       : std::string("null")) +
         ",\"holds\":" + HoldArray(hand, hand.ranked) + "}";
}

// Counts are written as bare integers; the amounts from "actual" on are objects made by
// AmountJson.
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
