/*
 * Composes one sentence on a priced hand, reading the mistake flag first and then whether first
 * place is shared. A best hold is reported with its worth, a mistake with the better holds and its
 * cost. Fractions become decimals only here, as text.
 */
#include "coach/verdict.h"

#include "coach/hold_words.h"
#include "strategy/exact_decimal.h"

namespace vp {

namespace {

// "A", "A (cards) or B (cards)": tied holds may share their words.
std::string Alternatives(const HandAnalysis& hand) {
  std::string text;
  for (std::size_t i = 0; i < hand.best.size(); ++i) {
    if (i > 0) text += i + 1 == hand.best.size() ? " or " : ", ";
    const unsigned hold = hand.best[i].hold;
    text += HoldWords(hand.record.dealt, hold);
    // With a tie, card names are added because two holds can have the same words, such as one pair
    // beside different loose cards.
    if (hand.best.size() > 1) text += " (" + KeptCardNames(hand.record.dealt, hold) + ")";
  }
  return text;
}

// The other best holds by their cards: "QH KD TH JC".
std::string OthersTied(const HandAnalysis& hand) {
  std::string text;
  for (const HoldValue& h : hand.best) {
    // The player's own hold is among the best when this is called, so it is left out.
    if (h.hold == hand.chosen.hold) continue;
    text += text.empty() ? "" : " and ";
    text += KeptCardNames(hand.record.dealt, h.hold);
  }
  return text;
}

}  // namespace

std::string Verdict(const HandAnalysis& hand) {
  const std::string kept = "you kept " + HoldWords(hand.record.dealt, hand.chosen.hold) + ": ";
  const std::string worth = ", worth " + hand.chosen_value.Decimal(kDecimalsShown) + " a coin";
  if (!hand.mistake && hand.best.size() == 1) return kept + "the best hold" + worth;
  // Not a mistake, yet several holds are best: the others are named so that the player sees the
  // choice was free.
  if (!hand.mistake) return kept + "a best hold, tied with " + OthersTied(hand) + worth;
  const std::string tie = hand.best.size() > 1 ? ", tied, " : ", ";
  return kept + "best was " + Alternatives(hand) + tie + "cost " +
         hand.cost.Decimal(kDecimalsShown) + " a coin, " + hand.bet_cost.Decimal(kDecimalsShown) +
         " for this bet of " + std::to_string(hand.record.bet);
}

}  // namespace vp
