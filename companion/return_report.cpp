#include "companion/return_report.h"

#include <string>

#include "companion/text_table.h"
#include "strategy/category_names.h"
#include "strategy/exact_decimal.h"
#include "strategy/json_text.h"

namespace vp {

namespace {

std::string Probability(const OptimalReturn& r, int c) {
  return DecimalText(r.final_shares[c], r.total_shares, kDecimalsShown);
}

std::string Contribution(const PaySchedule& pay, const OptimalReturn& r, int c) {
  return DecimalText(Wide{r.final_shares[c]} * pay[c], r.total_shares, kDecimalsShown);
}

}  // namespace

void WriteReturnText(std::ostream& out, const PaySchedule& pay, const OptimalReturn& r) {
  out << "Pay table " << PayScheduleText(pay)
      << " (bets paid back, Jacks or better to Royal flush)\n"
      << r.deals << " deals in " << r.classes << " classes, each played with its best hold\n\n";
  TextTable table({18, 10, 18, 14, 12});
  table.AddRow({"category", "pays", "combinations", "probability", "return"});
  for (int c = kCategories - 1; c >= 0; --c) {
    table.AddRow({std::string(CategoryCaption(static_cast<PokerHand>(c))), std::to_string(pay[c]),
                  std::to_string(r.final_shares[c]), Probability(r, c), Contribution(pay, r, c)});
  }
  table.AddRow({"Total", "", std::to_string(r.total_shares),
                DecimalText(r.total_shares, r.total_shares, kDecimalsShown),
                DecimalText(r.pay_shares, r.total_shares, kDecimalsShown)});
  table.Write(out, "");
  out << "\nReturn with perfect play: " << DecimalText(r.pay_shares, r.total_shares, kDecimalsShown)
      << " (" << DecimalText(r.pay_shares * 100, r.total_shares, kDecimalsShown - 2) << " %)\n";
}

void WriteReturnJson(std::ostream& out, const PaySchedule& pay, const OptimalReturn& r) {
  out << "{\"pay\":" << JsonPay(pay) << ",\"deals\":" << r.deals << ",\"classes\":" << r.classes
      << ",\"deals_with_tied_best\":" << r.deals_with_tied_best
      << ",\"combinations\":" << r.total_shares
      << ",\"return\":" << JsonNumber(r.pay_shares, r.total_shares)
      << ",\"return_exact\":" << JsonQuoted(FractionText(r.pay_shares, r.total_shares))
      << ",\"categories\":[";
  for (int c = kCategories - 1; c >= 0; --c) {
    out << (c < kCategories - 1 ? "," : "")
        << "\n{\"category\":" << JsonQuoted(CategoryKey(static_cast<PokerHand>(c)))
        << ",\"pays\":" << pay[c] << ",\"combinations\":" << r.final_shares[c]
        << ",\"probability\":" << JsonNumber(r.final_shares[c], r.total_shares) << "}";
  }
  out << "]}\n";
}

}  // namespace vp
