#include "tools/strategy/hold_report.h"

#include <iomanip>
#include <string>

#include "strategy/category_names.h"
#include "strategy/exact_decimal.h"
#include "tools/strategy/text_table.h"

namespace vp {

namespace {

// The five places of the hand, with "--" where a card is thrown away.
std::string HoldPicture(const DealtCards& hand, unsigned hold) {
  std::string text;
  for (int i = 0; i < 5; ++i) {
    if (i > 0) text += ' ';
    // Bit i stands for card i: hold 5 shows the first and third cards and "--" in the other three
    // places.
    text += ((hold >> i) & 1u) != 0 ? CardName(hand[i]) : "--";
  }
  return text;
}

std::string HandText(const DealtCards& hand) {
  // 31 has all five low bits set, so no card is replaced by "--".
  return HoldPicture(hand, 31);
}

std::string Value(const HoldValue& h) {
  // The pay summed over all draws, divided by their number: 47 draws paying 94 in all give 2.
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
  // Runs from the highest category down to 0. The same index picks the caption, the pay and the
  // count, so all three must keep the order of PokerHand.
  for (int c = kCategories - 1; c >= 0; --c) {
    table.AddRow({std::string(CategoryCaption(static_cast<PokerHand>(c))), std::to_string(pay[c]),
                  std::to_string(h.counts[c]), DecimalText(h.counts[c], h.draws, kDecimalsShown)});
  }
  table.Write(out, "  ");
}

void WriteJsonCards(std::ostream& out, const DealtCards& hand, unsigned hold) {
  out << '[';
  bool first = true;
  for (int i = 0; i < 5; ++i) {
    if (((hold >> i) & 1u) == 0) continue;
    out << (first ? "" : ",") << '"' << CardName(hand[i]) << '"';
    first = false;
  }
  out << ']';
}

void WriteJsonCounts(std::ostream& out, const CategoryCounts& counts) {
  out << '{';
  for (int c = 0; c < kCategories; ++c) {
    out << (c > 0 ? "," : "") << '"' << CategoryKey(static_cast<PokerHand>(c))
        << "\":" << counts[c];
  }
  out << '}';
}

void WriteJsonPay(std::ostream& out, const PaySchedule& pay) {
  out << '[';
  for (std::size_t c = 0; c < pay.size(); ++c) out << (c > 0 ? "," : "") << pay[c];
  out << ']';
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
  // A second pass, so the draw tables follow the complete ranking; each hold tied for first place
  // gets its own.
  for (const HoldValue& h : ranked) {
    if (h.place == 1) WriteDraws(out, hand, pay, h);
  }
}

void WriteHoldJson(std::ostream& out, const DealtCards& hand, const PaySchedule& pay,
                   const std::vector<HoldValue>& ranked) {
  out << "{\"hand\":";
  WriteJsonCards(out, hand, 31);
  out << ",\"pay\":";
  WriteJsonPay(out, pay);
  out << ",\"holds\":[";
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    const HoldValue& h = ranked[i];
    out << (i > 0 ? "," : "") << "\n{\"hold\":";
    WriteJsonCards(out, hand, h.hold);
    out << ",\"place\":" << h.place << ",\"best\":" << (h.place == 1 ? "true" : "false")
        << ",\"tied\":" << (h.tied ? "true" : "false") << ",\"expected_return\":" << Value(h)
        << ",\"exact\":\"" << FractionText(h.pay_sum, h.draws) << "\",\"draws\":" << h.draws
        << ",\"counts\":";
    WriteJsonCounts(out, h.counts);
    out << '}';
  }
  out << "]}\n";
}

}  // namespace vp
