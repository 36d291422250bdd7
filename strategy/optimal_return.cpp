#include "strategy/optimal_return.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "strategy/binomial.h"
#include "strategy/deal_classes.h"
#include "strategy/hold_ranking.h"
#include "strategy/parallel_for.h"
#include "strategy/subset_tables.h"

namespace vp {

namespace {

constexpr std::uint64_t kUnitsPerClass = 20;
constexpr std::size_t kClassesPerItem = 256;

// Shares of one draw, by the number of cards drawn.
constexpr auto kSharesPerDraw = [] {
  std::array<std::uint64_t, 6> shares{};
  for (int drawn = 0; drawn <= 5; ++drawn) shares[drawn] = kDrawWeight / Choose(47, drawn);
  return shares;
}();

std::uint64_t SharesPerDraw(unsigned hold) {
  return kSharesPerDraw[5 - std::popcount(hold)];
}

struct WorkerTotals {
  std::array<std::int64_t, 10> final_shares{};
  Wide pay_shares = 0;
  std::uint64_t deals_with_tied_best = 0;
};

class ClassPlayer {
 public:
  ClassPlayer(const SubsetTables& tables, const PaySchedule& pay) : tables_(tables), pay_(pay) {}

  void Play(const DealClass& deal, WorkerTotals& totals) const {
    const auto indices = SubsetIndices(deal.cards.data());
    std::array<std::int64_t, 32> pay_sums{};
    for (unsigned subset = 0; subset < 31; ++subset) {
      pay_sums[subset] = PaySumOf(tables_.HandsContaining(std::popcount(subset), indices[subset]));
    }
    const PokerHand dealt = tables_.HandCategory(indices[31]);
    pay_sums[31] = static_cast<std::int64_t>(pay_[dealt]);
    ExcludeDiscards(pay_sums);

    std::array<std::int64_t, 32> shares{};
    for (unsigned hold = 0; hold < 32; ++hold) {
      shares[hold] = pay_sums[hold] * static_cast<std::int64_t>(SharesPerDraw(hold));
    }
    const std::int64_t best_shares = *std::max_element(shares.begin(), shares.end());
    unsigned best = 32;
    int holds_at_best = 0;
    for (unsigned hold = 0; hold < 32; ++hold) {
      if (shares[hold] != best_shares) continue;
      ++holds_at_best;
      if (best == 32 || ListedBefore(hold, best)) best = hold;
    }
    AddOutcome(deal, indices, dealt, best, totals);
    totals.pay_shares += Wide{static_cast<std::uint64_t>(best_shares)} * deal.deals;
    if (holds_at_best > 1) totals.deals_with_tied_best += deal.deals;
  }

 private:
  std::int64_t PaySumOf(const SubsetTables::Counts32& counts) const {
    std::uint64_t sum = 0;
    for (int c = 0; c < kCategories; ++c) sum += counts[c] * pay_[c];
    return static_cast<std::int64_t>(sum);
  }

  // Turns sums over the hands containing each subset into sums over the
  // hands containing it and no other card of the deal.
  static void ExcludeDiscards(std::array<std::int64_t, 32>& sums) {
    for (unsigned bit = 1; bit < 32; bit <<= 1) {
      for (unsigned subset = 0; subset < 32; ++subset) {
        if ((subset & bit) == 0) sums[subset] -= sums[subset | bit];
      }
    }
  }

  void AddOutcome(const DealClass& deal, const std::array<std::uint32_t, 32>& indices,
                  PokerHand dealt, unsigned best, WorkerTotals& totals) const {
    std::array<std::int64_t, 10> draws{};
    for (unsigned superset = best; superset < 32; superset = (superset + 1) | best) {
      const bool odd = std::popcount(superset ^ best) % 2 == 1;
      if (superset == 31) {
        draws[dealt] += odd ? -1 : 1;
        break;
      }
      const auto& counts = tables_.HandsContaining(std::popcount(superset), indices[superset]);
      for (int c = 0; c < kCategories; ++c) draws[c] += odd ? -std::int64_t{counts[c]} : counts[c];
    }
    const auto weight = static_cast<std::int64_t>(SharesPerDraw(best) * deal.deals);
    for (int c = 0; c < kCategories; ++c) totals.final_shares[c] += draws[c] * weight;
  }

  const SubsetTables& tables_;
  const PaySchedule& pay_;
};

}  // namespace

std::uint64_t OptimalReturnUnits() {
  return SubsetTables::BuildUnits() + 134'459 * kUnitsPerClass;
}

OptimalReturn ComputeOptimalReturn(const PaySchedule& pay, unsigned threads,
                                   ProgressCounter* progress) {
  threads = std::max(1u, threads);
  const SubsetTables tables = SubsetTables::Build(threads, progress);
  const std::vector<DealClass> classes = EnumerateDealClasses();
  const ClassPlayer player(tables, pay);
  std::vector<WorkerTotals> per_worker(threads);
  const std::size_t items = (classes.size() + kClassesPerItem - 1) / kClassesPerItem;
  ParallelFor(items, threads, [&](unsigned worker, std::size_t item) {
    const std::size_t begin = item * kClassesPerItem;
    const std::size_t end = std::min(classes.size(), begin + kClassesPerItem);
    for (std::size_t i = begin; i < end; ++i) player.Play(classes[i], per_worker[worker]);
    if (progress != nullptr) progress->Advance((end - begin) * kUnitsPerClass);
  });

  OptimalReturn result;
  result.classes = static_cast<std::uint32_t>(classes.size());
  for (const DealClass& c : classes) result.deals += c.deals;
  result.total_shares = result.deals * kDrawWeight;
  for (const WorkerTotals& w : per_worker) {
    for (int c = 0; c < kCategories; ++c) {
      result.final_shares[c] += static_cast<std::uint64_t>(w.final_shares[c]);
    }
    result.pay_shares += w.pay_shares;
    result.deals_with_tied_best += w.deals_with_tied_best;
  }
  return result;
}

}  // namespace vp
