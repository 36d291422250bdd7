#include "coach/chart_verdict.h"

#include <algorithm>

#include "chart/hold_pattern.h"
#include "coach/hold_words.h"
#include "strategy/exact_decimal.h"

namespace vp {

namespace {

Fraction ValueOfHold(const HandAnalysis& hand, unsigned hold) {
  const auto same = [&](const HoldValue& h) { return h.hold == hold; };
  // The hold must be among hand.ranked, as the entry found is read at once.
  return ValueOf(*std::find_if(hand.ranked.begin(), hand.ranked.end(), same));
}

std::string Kept(const HandAnalysis& hand, unsigned hold) {
  return hold == 0 ? "no card" : KeptCardNames(hand.record.dealt, hold);
}

std::string PerfectPlay(const HandAnalysis& hand, const ChartVerdict& verdict) {
  if (verdict.departure == Fraction()) return "perfect play agrees";
  const unsigned best = hand.best.front().hold;
  return "perfect play keeps " + PatternText(PatternOfHold(hand.record.dealt, best)) + " (" +
         Kept(hand, best) + "), worth " + verdict.departure.Decimal(kDecimalsShown) +
         " a coin more";
}

std::string AgainstTheHoldMade(const HandAnalysis& hand, const ChartVerdict& verdict) {
  if (verdict.followed) return "you played by it";
  const std::string yours = "your hold (" + Kept(hand, hand.chosen.hold) + ")";
  if (!verdict.chosen_line) return yours + " fits no line";
  if (*verdict.chosen_line == verdict.line && verdict.chosen_part == verdict.part) {
    return yours + " fits that part another way";
  }
  if (*verdict.chosen_line == verdict.line) {
    return yours + ", " + verdict.chosen_words + ", comes later in that line";
  }
  return yours + ", " + verdict.chosen_words + ", is line " + std::to_string(*verdict.chosen_line);
}

}  // namespace

std::optional<ChartVerdict> ReadByChart(const HandAnalysis& hand, const WordChart& chart,
                                        const PaySchedule& pay) {
  const auto facts = FactsOfHolds(hand.record.dealt, pay);
  const std::optional<WordDecision> decision = DecideByWords(chart, facts);
  if (!decision) return std::nullopt;
  ChartVerdict verdict;
  verdict.line = decision->line + 1;
  verdict.part = decision->part;
  verdict.words = chart.lines[decision->line][decision->part];
  verdict.hold = decision->hold;
  verdict.value = ValueOfHold(hand, decision->hold);
  verdict.departure = hand.best_value - verdict.value;
  verdict.followed = decision->hold == hand.chosen.hold;
  const unsigned chosen = hand.chosen.hold;
  if (const auto fits = FirstPartFitting(chart, facts[chosen], chosen)) {
    verdict.chosen_line = fits->line + 1;
    verdict.chosen_part = fits->part;
    verdict.chosen_words = chart.lines[fits->line][fits->part];
  }
  return verdict;
}

std::string ChartVerdictText(const HandAnalysis& hand, const ChartVerdict& verdict) {
  return "your level's chart keeps " + verdict.words + " (" + Kept(hand, verdict.hold) +
         "), line " + std::to_string(verdict.line) + "; " + PerfectPlay(hand, verdict) + "; " +
         AgainstTheHoldMade(hand, verdict);
}

}  // namespace vp
