#include "strategy/optimal_return.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "strategy/binomial.h"
#include "strategy/deal_classes.h"
#include "strategy/fast_hand.h"
#include "strategy/hold_ranking.h"
#include "strategy/hold_subsets.h"
#include "strategy/parallel_for.h"
#include "strategy/subset_tables.h"

namespace vp {

namespace {

constexpr std::uint64_t kUnitsPerClass = 20;
constexpr std::size_t kClassesPerItem = 256;

// Shares of one draw of each hold, by the number of cards it draws.
constexpr auto kSharesOfHold = [] {
  std::array<std::int64_t, kHolds> shares{};
  for (unsigned hold = 0; hold < kHolds; ++hold) {
    shares[hold] = static_cast<std::int64_t>(kDrawWeight / Choose(47, 5 - kKept[hold]));
  }
  return shares;
}();

// Each worker's sums on a cache line of their own.
struct alignas(64) WorkerTotals {
  std::array<std::int64_t, 10> final_shares{};
  Wide pay_shares = 0;
  std::uint64_t deals_with_tied_best = 0;
  std::uint64_t deals = 0;
  std::uint64_t class_count = 0;
  std::vector<DealClass> classes;  // those of the item in hand
};

class ClassPlayer {
 public:
  // Each entry of the tables is reduced to its pay-weighted sum once here,
  // so that a deal's 31 subsets cost one read each.
  ClassPlayer(const SubsetTables& tables, const PaySchedule& pay)
      : tables_(tables), pay_(pay), pay_sums_(SubsetTables::kEntries) {
    for (std::uint32_t e = 0; e < SubsetTables::kEntries; ++e) {
      std::uint64_t sum = 0;
      for (int c = 0; c < kCategories; ++c) sum += tables.Entry(e)[c] * pay[c];
      pay_sums_[e] = static_cast<std::int64_t>(sum);
    }
    for (unsigned hold = 0; hold < kHolds; ++hold)
      listing_order_[hold] = static_cast<std::uint8_t>(hold);
    std::sort(listing_order_.begin(), listing_order_.end(),
              [](unsigned a, unsigned b) { return ListedBefore(a, b); });
  }

  void Play(const DealClass& deal, WorkerTotals& totals) const {
    const auto entries = EntriesOfHolds(deal.cards);
    std::array<std::int64_t, kHolds> sums;
    for (unsigned hold = 0; hold < kHolds - 1; ++hold) sums[hold] = pay_sums_[entries[hold]];
    const PokerHand dealt = FastCategory(deal.cards.data());
    sums[kHolds - 1] = static_cast<std::int64_t>(pay_[dealt]);
    ExcludeDiscards(sums);

    std::array<std::int64_t, kHolds> shares;
    for (unsigned hold = 0; hold < kHolds; ++hold) shares[hold] = sums[hold] * kSharesOfHold[hold];
    const std::int64_t best_shares = *std::max_element(shares.begin(), shares.end());
    unsigned best = kHolds;
    int holds_at_best = 0;
    for (const unsigned hold : listing_order_) {
      if (shares[hold] != best_shares) continue;
      if (holds_at_best++ == 0) best = hold;
    }
    AddOutcome(deal, entries, dealt, best, totals);
    totals.pay_shares += Wide{static_cast<std::uint64_t>(best_shares)} * deal.deals;
    if (holds_at_best > 1) totals.deals_with_tied_best += deal.deals;
    totals.deals += deal.deals;
  }

 private:
  // Turns sums over the hands containing each subset into sums over the
  // hands containing it and no other card of the deal.
  static void ExcludeDiscards(std::array<std::int64_t, kHolds>& sums) {
    ExcludeDiscard<1>(sums);
    ExcludeDiscard<2>(sums);
    ExcludeDiscard<4>(sums);
    ExcludeDiscard<8>(sums);
    ExcludeDiscard<16>(sums);
  }

  template <unsigned Bit>
  static void ExcludeDiscard(std::array<std::int64_t, kHolds>& sums) {
    for (unsigned high = 0; high < kHolds; high += 2 * Bit) {
      for (unsigned low = 0; low < Bit; ++low) sums[high + low] -= sums[high + low + Bit];
    }
  }

  void AddOutcome(const DealClass& deal, const std::array<std::uint32_t, kHolds>& entries,
                  PokerHand dealt, unsigned best, WorkerTotals& totals) const {
    std::array<std::int64_t, 10> draws{};
    for (unsigned superset = best; superset < kHolds; superset = (superset + 1) | best) {
      const bool odd = kKept[superset ^ best] % 2 == 1;
      if (superset == kHolds - 1) {
        draws[dealt] += odd ? -1 : 1;
        break;
      }
      const auto& counts = tables_.Entry(entries[superset]);
      for (int c = 0; c < kCategories; ++c) draws[c] += odd ? -std::int64_t{counts[c]} : counts[c];
    }
    const auto weight = kSharesOfHold[best] * static_cast<std::int64_t>(deal.deals);
    for (int c = 0; c < kCategories; ++c) totals.final_shares[c] += draws[c] * weight;
  }

  const SubsetTables& tables_;
  const PaySchedule& pay_;
  std::vector<std::int64_t> pay_sums_;  // by entry of the tables
  std::array<std::uint8_t, kHolds> listing_order_{};
};

}  // namespace

std::uint64_t OptimalReturnUnits() {
  return SubsetTables::BuildUnits() + 134'459 * kUnitsPerClass;
}

OptimalReturn ComputeOptimalReturn(const PaySchedule& pay, unsigned threads,
                                   ProgressCounter* progress) {
  threads = std::max(1u, threads);
  const SubsetTables tables = SubsetTables::Build(threads, progress);
  const ClassPlayer player(tables, pay);
  // Each worker lists the classes of one share at a time and plays them at
  // once, the largest shares first.
  const std::vector<DealClassShare>& shares = DealClassShares();
  std::vector<WorkerTotals> per_worker(threads);
  ParallelFor(shares.size(), threads, [&](unsigned worker, std::size_t item) {
    WorkerTotals& totals = per_worker[worker];
    std::vector<DealClass>& classes = totals.classes;
    classes.clear();
    AppendDealClasses(shares[item], classes);
    for (const DealClass& c : classes) player.Play(c, totals);
    totals.class_count += classes.size();
    if (progress != nullptr) progress->Advance(classes.size() * kUnitsPerClass);
  });

  OptimalReturn result;
  for (const WorkerTotals& w : per_worker) {
    for (int c = 0; c < kCategories; ++c) {
      result.final_shares[c] += static_cast<std::uint64_t>(w.final_shares[c]);
    }
    result.pay_shares += w.pay_shares;
    result.deals_with_tied_best += w.deals_with_tied_best;
    result.deals += w.deals;
    result.classes += static_cast<std::uint32_t>(w.class_count);
  }
  result.total_shares = result.deals * kDrawWeight;
  return result;
}

}  // namespace vp
