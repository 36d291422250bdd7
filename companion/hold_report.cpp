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

}  // namespace

void WriteHoldText(std::ostream& out, const DealtCards& hand, const PaySchedule& pay,
                   const std::vector<HoldValue>& ranked) {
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
}

void WriteHoldJson(std::ostream& out, const DealtCards& hand, const PaySchedule& pay,
                   const std::vector<HoldValue>& ranked) {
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
  out << "]}\n";
}

}  // namespace vp
