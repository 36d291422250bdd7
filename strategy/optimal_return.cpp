#include "strategy/optimal_return.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>
#include <vector>

#include "strategy/binomial.h"
#include "strategy/category_evaluator.h"
#include "strategy/deal_classes.h"
#include "strategy/hold_ranking.h"
#include "strategy/hold_subsets.h"
#include "strategy/parallel_for.h"
#include "strategy/subset_tables.h"

namespace vp {

namespace {

constexpr std::uint64_t kUnitsPerClass = 20;

// Shares of one draw of each hold, by the number of cards it draws.
constexpr auto kSharesOfHold = [] {
  std::array<std::int64_t, kHolds> shares{};
  for (unsigned hold = 0; hold < kHolds; ++hold) {
    shares[hold] = static_cast<std::int64_t>(kDrawWeight / Choose(47, 5 - kKept[hold]));
  }
  return shares;
}();

// Each worker's sums, on cache lines of their own.
struct alignas(64) WorkerTotals {
  // The final categories of the best holds are kept as a weight per entry of
  // the tables, the shares with which the hands containing the entry's cards
  // count, plus or minus, and turned into categories once at the end.
  std::vector<std::int64_t> entry_weights = std::vector<std::int64_t>(SubsetTables::kEntries);
  std::array<std::int64_t, 10> final_shares{};  // from the five dealt cards themselves
  Wide pay_shares = 0;
  std::uint64_t deals_with_tied_best = 0;
  std::uint64_t deals = 0;
  std::uint64_t class_count = 0;
  std::vector<DealClass> classes;  // those of the share in hand
};

class ClassPlayer {
 public:
  // Each entry of the tables is reduced to its pay-weighted sum once here,
  // so that a deal's 31 subsets cost one read each.
  ClassPlayer(const SubsetTables& tables, const PaySchedule& pay)
      : pay_(pay), pay_sums_(SubsetTables::kEntries) {
    for (std::uint32_t e = 0; e < SubsetTables::kEntries; ++e) {
      std::uint64_t sum = 0;
      for (int c = 0; c < kCategories; ++c) sum += tables.Entry(e)[c] * pay[c];
      pay_sums_[e] = static_cast<std::int64_t>(sum);
    }
    std::array<std::uint8_t, kHolds> order{};
    for (unsigned hold = 0; hold < kHolds; ++hold) order[hold] = static_cast<std::uint8_t>(hold);
    std::sort(order.begin(), order.end(),
              [](unsigned a, unsigned b) { return ListedBefore(a, b); });
    for (unsigned place = 0; place < kHolds; ++place) {
      listed_after_[order[place]] = static_cast<std::int64_t>(kHolds - 1 - place);
      listed_at_[kHolds - 1 - place] = order[place];
    }
  }

  void Play(const DealClass& deal, WorkerTotals& totals) const {
    std::array<std::uint32_t, kHolds> entries;
    std::array<std::int64_t, kHolds> sums;
    ForEachHeldSet(deal.cards, [&](unsigned hold, std::uint32_t entry) {
      entries[hold] = entry;
      sums[hold] = pay_sums_[entry];
    });
    const PokerHand dealt = category_(deal.cards.data());
    sums[kHolds - 1] = static_cast<std::int64_t>(pay_[dealt]);
    ExcludeDiscards(sums);

    // The best hold has the most shares and, among equals, is listed first:
    // both in one key (shares stay below 2^53, so 32 times them fits). Two
    // running maxima halve the chain of comparisons.
    std::array<std::int64_t, 2> best_keys = {-1, -1};
    ForEachHold([&](auto hold) {
      sums[hold] *= kSharesOfHold[hold];
      auto& best_key = best_keys[hold % 2];
      best_key = std::max(best_key, sums[hold] * kHolds + listed_after_[hold]);
    });
    const std::int64_t best_key = std::max(best_keys[0], best_keys[1]);
    const std::int64_t best_shares = best_key / kHolds;
    const auto best = static_cast<unsigned>(listed_at_[best_key % kHolds]);
    int holds_at_best = 0;
    ForEachHold([&](auto hold) { holds_at_best += sums[hold] == best_shares ? 1 : 0; });

    AddOutcome(deal, entries, dealt, best, totals);
    totals.pay_shares += Wide{static_cast<std::uint64_t>(best_shares)} * deal.deals;
    if (holds_at_best > 1) totals.deals_with_tied_best += deal.deals;
    totals.deals += deal.deals;
  }

 private:
  // Calls f(i) for i 0..N-1, unrolled at compile time.
  template <unsigned N, typename F>
  static void Unrolled(F f) {
    [&]<unsigned... I>(std::integer_sequence<unsigned, I...>) {
      (f(std::integral_constant<unsigned, I>{}), ...);
    }
    (std::make_integer_sequence<unsigned, N>{});
  }

  template <typename F>
  static void ForEachHold(F f) {
    Unrolled<kHolds>(f);
  }

  // Turns sums over the hands containing each subset into sums over the
  // hands containing it and no other card of the deal: for each card, the
  // sum of the subsets with it is taken from the sum of those without. The
  // 32 sums travel in pairs, 16 vectors of two that fit the 16 registers of
  // SSE2 (and are split into scalars where there are no such registers).
  static void ExcludeDiscards(std::array<std::int64_t, kHolds>& sums) {
    typedef std::int64_t Pair __attribute__((vector_size(16)));
    constexpr unsigned kPairs = kHolds / 2;
    std::array<Pair, kPairs> pairs;
    std::memcpy(pairs.data(), sums.data(), sizeof sums);
    Unrolled<kPairs>([&](auto i) { pairs[i] -= Pair{pairs[i][1], 0}; });  // card 0
    Unrolled<4>([&](auto card) {                                          // cards 1..4
      constexpr unsigned kBit = 1u << card;
      Unrolled<kPairs>([&](auto i) {
        if constexpr ((i & kBit) == 0) pairs[i] -= pairs[i | kBit];
      });
    });
    std::memcpy(sums.data(), pairs.data(), sizeof sums);
  }

  // The draws of the best hold are the hands containing each superset of it
  // within the deal, with the sign of the number of discards it adds.
  static void AddOutcome(const DealClass& deal, const std::array<std::uint32_t, kHolds>& entries,
                         PokerHand dealt, unsigned best, WorkerTotals& totals) {
    const auto weight = kSharesOfHold[best] * static_cast<std::int64_t>(deal.deals);
    for (unsigned superset = best; superset < kHolds - 1; superset = (superset + 1) | best) {
      const bool odd = kKept[superset ^ best] % 2 == 1;
      totals.entry_weights[entries[superset]] += odd ? -weight : weight;
    }
    const bool odd = kKept[(kHolds - 1) ^ best] % 2 == 1;
    totals.final_shares[dealt] += odd ? -weight : weight;
  }

  const PaySchedule& pay_;
  const CategoryEvaluator& category_ = CategoryEvaluator::Get();
  std::vector<std::int64_t> pay_sums_;               // by entry of the tables
  std::array<std::int64_t, kHolds> listed_after_{};  // 31 for the hold listed first
  std::array<std::uint8_t, kHolds> listed_at_{};     // the hold of each listed_after_
};

}  // namespace

std::uint64_t OptimalReturnUnits() {
  return SubsetTables::BuildUnits() + std::uint64_t{kDealClasses} * kUnitsPerClass;
}

OptimalReturn ComputeOptimalReturn(const PaySchedule& pay, unsigned threads,
                                   ProgressCounter* progress) {
  threads = std::max(1u, threads);
  const SubsetTables tables = SubsetTables::Build(progress);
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

  // Each category's shares, exactly: the sums of weight times count may
  // pass 2^63 on the way, but their total is below 2^64, so arithmetic
  // modulo 2^64 ends on it.
  OptimalReturn result;
  for (const WorkerTotals& w : per_worker) {
    for (int c = 0; c < kCategories; ++c) {
      result.final_shares[c] += static_cast<std::uint64_t>(w.final_shares[c]);
    }
    for (std::uint32_t e = 0; e < SubsetTables::kEntries; ++e) {
      const auto weight = static_cast<std::uint64_t>(w.entry_weights[e]);
      if (weight == 0) continue;
      const auto& counts = tables.Entry(e);
      for (int c = 0; c < kCategories; ++c) result.final_shares[c] += weight * counts[c];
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
