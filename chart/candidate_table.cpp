#include "chart/candidate_table.h"

#include <algorithm>
#include <array>
#include <bit>
#include <unordered_map>

#include "chart/hold_facts.h"

namespace vp {

namespace {

// A hold as a candidate for one line of the pool.
struct Fit {
  std::uint16_t line;
  std::uint8_t hold;
};

class TableBuilder {
 public:
  explicit TableBuilder(CandidateTable& table) : table_(table) { numbers_.reserve(1024); }

  void AddClass(const DealClass& deal, const PaySchedule& pay) {
    const auto facts = FactsOfHolds(deal.cards, pay);
    std::int64_t best = 0;
    for (const HoldFacts& f : facts) best = std::max(best, f.shares);
    std::array<Fit, kHolds * kRefinements> fits;
    std::size_t n = 0;
    for (unsigned hold = 0; hold < kHolds; ++hold) {
      for (unsigned bits = facts[hold].refinements; bits != 0; bits &= bits - 1) {
        const ChartLine line{facts[hold].pattern, static_cast<Refinement>(std::countr_zero(bits))};
        fits[n++] = {Number(line), static_cast<std::uint8_t>(hold)};
      }
    }
    std::sort(fits.begin(), fits.begin() + n, [&](const Fit& a, const Fit& b) {
      if (a.line != b.line) return a.line < b.line;
      return KeptRatherThan(facts[a.hold], facts[b.hold]);
    });
    for (std::size_t i = 0; i < n; ++i) {
      if (i > 0 && fits[i].line == fits[i - 1].line) continue;
      table_.line.push_back(fits[i].line);
      table_.hold.push_back(fits[i].hold);
      table_.loss.push_back(best - facts[fits[i].hold].shares);
    }
    table_.best_shares.push_back(best);
    table_.begin.push_back(static_cast<std::uint32_t>(table_.line.size()));
  }

 private:
  std::uint16_t Number(const ChartLine& line) {
    const auto [it, added] =
        numbers_.try_emplace(line.Key(), static_cast<std::uint16_t>(table_.lines.size()));
    if (added) table_.lines.push_back(line);
    return it->second;
  }

  CandidateTable& table_;
  std::unordered_map<std::uint32_t, std::uint16_t> numbers_;
};

}  // namespace

CandidateTable BuildCandidateTable(const PaySchedule& pay) {
  CandidateTable table;
  table.classes = EnumerateDealClasses();
  table.best_shares.reserve(table.classes.size());
  table.begin.reserve(table.classes.size() + 1);
  table.begin.push_back(0);
  TableBuilder builder(table);
  for (const DealClass& deal : table.classes) builder.AddClass(deal, pay);
  return table;
}

}  // namespace vp
