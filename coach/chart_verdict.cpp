#include "coach/chart_verdict.h"

#include <algorithm>

#include "chart/line_family.h"
#include "coach/hold_words.h"
#include "coach/verdict.h"
#include "strategy/exact_decimal.h"

namespace vp {

namespace {

Fraction ValueOfHold(const HandAnalysis& hand, unsigned hold) {
  const auto same = [&](const HoldValue& h) { return h.hold == hold; };
  return ValueOf(*std::find_if(hand.ranked.begin(), hand.ranked.end(), same));
}

std::string LineWords(std::size_t line, const std::string& words) {
  return "line " + std::to_string(line) + ", " + words;
}

std::string Kept(const HandAnalysis& hand, unsigned hold) {
  return hold == 0 ? "no card" : KeptCardNames(hand.record.dealt, hold);
}

std::string AgainstTheHoldMade(const HandAnalysis& hand, const ChartVerdict& verdict) {
  if (verdict.followed) return "you played by the chart";
  if (!verdict.chosen_line) return "your hold (" + Kept(hand, hand.chosen.hold) + ") fits no line";
  if (verdict.chosen_part == verdict.part) {
    return "your hold (" + Kept(hand, hand.chosen.hold) + ") fits it another way";
  }
  if (*verdict.chosen_line == verdict.line) {
    return "within it, " + verdict.words + " comes before " + verdict.chosen_words +
           ", the part of your hold";
  }
  return "it comes before " + LineWords(*verdict.chosen_line, verdict.chosen_words) +
         ", the line of your hold";
}

}  // namespace

ChartVerdict ReadByChart(const HandAnalysis& hand, const Chart& chart) {
  const auto facts = FactsOfHolds(hand.record.dealt, chart.pay);
  const ChartDecision decision = DecideByFacts(chart.lines, facts);
  const std::vector<ChartRow> rows = RowsOf(chart.lines);
  ChartVerdict verdict;
  verdict.line = RowOfLine(rows, decision.line) + 1;
  verdict.part = decision.line;
  verdict.words = LineText(chart.lines[decision.line]);
  verdict.hold = decision.hold;
  verdict.value = ValueOfHold(hand, decision.hold);
  verdict.departure = hand.best_value - verdict.value;
  verdict.followed = decision.hold == hand.chosen.hold;
  const std::size_t chosen = FirstLineFitting(chart.lines, facts[hand.chosen.hold]);
  if (chosen < chart.lines.size()) {
    verdict.chosen_line = RowOfLine(rows, chosen) + 1;
    verdict.chosen_part = chosen;
    verdict.chosen_words = LineText(chart.lines[chosen]);
  }
  return verdict;
}

std::string ChartVerdictText(const HandAnalysis& hand, const ChartVerdict& verdict) {
  std::string text = LineWords(verdict.line, verdict.words) + ", keeps " +
                     Kept(hand, verdict.hold) + "; " + AgainstTheHoldMade(hand, verdict);
  if (verdict.departure.Negative() || verdict.departure == Fraction()) return text;
  return text + ". Here the chart departs from perfect play: its hold is worth " +
         verdict.departure.Decimal(kDecimalsShown) + " a coin less than the best";
}

}  // namespace vp
