#include "tools/strategy/return_report.h"

#include <iomanip>

#include "strategy/category_names.h"
#include "strategy/exact_decimal.h"

namespace vp {

namespace {

std::string Probability(const OptimalReturn& r, int c) {
  return DecimalText(r.final_shares[c], r.total_shares, 6);
}

std::string Contribution(const PaySchedule& pay, const OptimalReturn& r, int c) {
  return DecimalText(Wide{r.final_shares[c]} * pay[c], r.total_shares, 6);
}

}  // namespace

void WriteReturnText(std::ostream& out, const PaySchedule& pay, const OptimalReturn& r) {
  out << "Pay table " << PayScheduleText(pay)
      << " (bets paid back, Jacks or better to Royal flush)\n"
      << r.deals << " deals in " << r.classes << " classes, each played with its best hold\n\n";
  out << std::left << std::setw(18) << "category" << std::right << std::setw(10) << "pays"
      << std::setw(18) << "combinations" << std::setw(14) << "probability" << std::setw(12)
      << "return"
      << "\n";
  for (int c = kCategories - 1; c >= 0; --c) {
    out << std::left << std::setw(18) << CategoryCaption(static_cast<PokerHand>(c)) << std::right
        << std::setw(10) << pay[c] << std::setw(18) << r.final_shares[c] << std::setw(14)
        << Probability(r, c) << std::setw(12) << Contribution(pay, r, c) << "\n";
  }
  out << std::left << std::setw(18) << "Total" << std::right << std::setw(10) << "" << std::setw(18)
      << r.total_shares << std::setw(14) << DecimalText(r.total_shares, r.total_shares, 6)
      << std::setw(12) << DecimalText(r.pay_shares, r.total_shares, 6) << "\n\n";
  out << "Return with perfect play: " << DecimalText(r.pay_shares, r.total_shares, 6) << " ("
      << DecimalText(r.pay_shares * 100, r.total_shares, 4) << " %)\n";
}

void WriteReturnJson(std::ostream& out, const PaySchedule& pay, const OptimalReturn& r) {
  out << "{\"pay\":[";
  for (std::size_t c = 0; c < pay.size(); ++c) out << (c > 0 ? "," : "") << pay[c];
  out << "],\"deals\":" << r.deals << ",\"classes\":" << r.classes
      << ",\"deals_with_tied_best\":" << r.deals_with_tied_best
      << ",\"combinations\":" << r.total_shares
      << ",\"return\":" << DecimalText(r.pay_shares, r.total_shares, 6) << ",\"return_exact\":\""
      << FractionText(r.pay_shares, r.total_shares) << "\",\"categories\":[";
  for (int c = kCategories - 1; c >= 0; --c) {
    out << (c < kCategories - 1 ? "," : "") << "\n{\"category\":\""
        << CategoryKey(static_cast<PokerHand>(c)) << "\",\"pays\":" << pay[c]
        << ",\"combinations\":" << r.final_shares[c] << ",\"probability\":" << Probability(r, c)
        << "}";
  }
  out << "]}\n";
}

}  // namespace vp
