#include "companion/hold_report.h"

#include <iomanip>
#include <string>

#include "companion/text_table.h"
#include "strategy/category_names.h"
#include "strategy/exact_decimal.h"
#include "strategy/json_text.h"

namespace vp {

namespace {

// The five places of the hand, with "--" where a card is thrown away.
std::string HoldPicture(const DealtCards& hand, unsigned hold) {
  std::string text;
  for (int i = 0; i < 5; ++i) {
    if (i > 0) text += ' ';
    text += ((hold >> i) & 1u) != 0 ? CardName(hand[i]) : "--";
  }
  return text;
}

std::string HandText(const DealtCards& hand) {
  return HoldPicture(hand, 31);
}

std::string Value(const HoldValue& h) {
  return DecimalText(h.pay_sum, h.draws, kDecimalsShown);
}

std::string PlaceText(const HoldValue& h) {
  return std::to_string(h.place) + (h.tied ? "=" : "");
}

void WriteDraws(std::ostream& out, const DealtCards& hand, const PaySchedule& pay,
                const HoldValue& h) {
  out << "\nDraws for the best hold " << HoldPicture(hand, h.hold) << ": " << h.draws << "\n";
  TextTable table({18, 10, 12, 14});
  table.AddRow({"category", "pays", "draws", "probability"});
  for (int c = kCategories - 1; c >= 0; --c) {
    table.AddRow({std::string(CategoryCaption(static_cast<PokerHand>(c))), std::to_string(pay[c]),
                  std::to_string(h.counts[c]), DecimalText(h.counts[c], h.draws, kDecimalsShown)});
  }
  table.Write(out, "  ");
}

const HoldValue& ValueOfHold(const std::vector<HoldValue>& ranked, unsigned hold) {
  for (const HoldValue& h : ranked) {
    if (h.hold == hold) return h;
  }
  return ranked.front();
}

void WriteChartText(std::ostream& out, const DealtCards& hand, const std::vector<HoldValue>& ranked,
                    const ChartAnswer& chart) {
  const HoldValue& kept = ValueOfHold(ranked, chart.hold);
  out << "\nThe " << chart.level << " chart: line " << chart.line << ", " << chart.words;
  if (chart.part != chart.words) out << " (the part: " << chart.part << ")";
  out << "\n  keeps " << HoldPicture(hand, chart.hold) << ", worth " << Value(kept)
      << "; the best hold is worth " << Value(ranked.front()) << "\n";
}

std::string ChartJson(const DealtCards& hand, const std::vector<HoldValue>& ranked,
                      const ChartAnswer& chart) {
  const HoldValue& kept = ValueOfHold(ranked, chart.hold);
  return "{\"level\":" + JsonQuoted(chart.level) + ",\"line\":" + std::to_string(chart.line) +
         ",\"words\":" + JsonQuoted(chart.words) + ",\"part\":" + JsonQuoted(chart.part) +
         ",\"keep\":" + JsonCards(hand, chart.hold) +
         ",\"value\":" + JsonNumber(kept.pay_sum, kept.draws) +
         ",\"exact\":" + JsonQuoted(FractionText(kept.pay_sum, kept.draws)) +
         ",\"best_value\":" + JsonNumber(ranked.front().pay_sum, ranked.front().draws) + "}";
}

}  // namespace

void WriteHoldText(std::ostream& out, const DealtCards& hand, const PaySchedule& pay,
                   const std::vector<HoldValue>& ranked, const ChartAnswer* chart) {
  out << "Hand " << HandText(hand) << "   pay table " << PayScheduleText(pay) << "\n\n";
  out << std::right << std::setw(6) << "place"
      << "  " << std::left << std::setw(16) << "hold" << std::right << std::setw(18)
      << "expected return"
      << "\n";
  for (const HoldValue& h : ranked) {
    out << std::right << std::setw(6) << PlaceText(h) << "  " << std::left << std::setw(16)
        << HoldPicture(hand, h.hold) << std::right << std::setw(18) << Value(h)
        << (h.place == 1 ? "  best" : "") << "\n";
  }
  for (const HoldValue& h : ranked) {
    if (h.place == 1) WriteDraws(out, hand, pay, h);
  }
  if (chart != nullptr) WriteChartText(out, hand, ranked, *chart);
}

void WriteHoldJson(std::ostream& out, const DealtCards& hand, const PaySchedule& pay,
                   const std::vector<HoldValue>& ranked, const ChartAnswer* chart) {
  out << "{\"hand\":" << JsonCards(hand, 31) << ",\"pay\":" << JsonPay(pay) << ",\"holds\":[";
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    const HoldValue& h = ranked[i];
    out << (i > 0 ? "," : "") << "\n{\"hold\":" << JsonCards(hand, h.hold)
        << ",\"place\":" << h.place << ",\"best\":" << JsonBool(h.place == 1)
        << ",\"tied\":" << JsonBool(h.tied)
        << ",\"expected_return\":" << JsonNumber(h.pay_sum, h.draws)
        << ",\"exact\":" << JsonQuoted(FractionText(h.pay_sum, h.draws)) << ",\"draws\":" << h.draws
        << ",\"counts\":" << JsonCounts(h.counts) << '}';
  }
  out << ']';
  if (chart != nullptr) out << ",\n\"chart\":" << ChartJson(hand, ranked, *chart);
  out << "}\n";
}

}  // namespace vp
