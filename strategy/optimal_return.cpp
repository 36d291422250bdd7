#include "strategy/optimal_return.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>
#include <vector>

#include "strategy/binomial.h"
#include "strategy/deal_classes.h"
#include "strategy/hold_ranking.h"
#include "strategy/hold_subsets.h"
#include "strategy/parallel_for.h"
#include "strategy/rank_counts.h"
#include "strategy/subset_tables.h"

namespace vp {

namespace {

constexpr std::uint64_t kUnitsPerClass = 20;

// Shares of one draw of a hold, by the number of cards it keeps, and of
// each hold.
constexpr auto kSharesOfKept = [] {
  std::array<std::int64_t, kHandSize + 1> shares{};
  for (int kept = 0; kept <= kHandSize; ++kept) {
    shares[kept] = static_cast<std::int64_t>(kDrawWeight / Choose(47, kHandSize - kept));
  }
  return shares;
}();

constexpr auto kSharesOfHold = [] {
  std::array<std::int64_t, kHolds> shares{};
  for (unsigned hold = 0; hold < kHolds; ++hold) shares[hold] = kSharesOfKept[kKept[hold]];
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
};

// What a set of five ranks fixes for every class of it. Here a hold keeps
// places among the ranks in ascending order (bit i the i-th lowest), so that
// it is the same for every class; only the choice between tied best holds
// needs the places in the class's own deal.
struct RanksInPlay {
  std::array<std::uint32_t, kHolds> entry{};       // of the held ranks in mixed suits
  std::array<std::int64_t, kHolds> mixed_sum{};    // its pay-weighted sum
  std::array<std::int64_t, kHolds> suited_more{};  // what the entry in one suit has more
  PokerHand mixed = Nothing;                       // the five ranks' category
  PokerHand one_suit = Nothing;                    // the same all in one suit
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
    }
  }

  RanksInPlay Prepare(const FiveRanks& ranks) const {
    RanksInPlay r;
    // The walk of the held sets, with the ranks in ascending order already
    // and each card a suit of its own; the entries in mixed suits are the
    // even ones.
    RanksInOrder order{};
    for (int i = 0; i < kHandSize; ++i) {
      order.rank[i] = ranks[i];
      order.suit_bit[i] = order.hold_bit[i] = static_cast<std::uint8_t>(1u << i);
    }
    auto enter = [&](unsigned hold, std::uint32_t entry) {
      entry &= ~1u;
      r.entry[hold] = entry;
      r.mixed_sum[hold] = pay_sums_[entry];
      r.suited_more[hold] = pay_sums_[entry + 1] - pay_sums_[entry];
    };
    enter(0, SubsetTables::kFirstEntry[0]);
    subset_walk::Walk<0, 0>(order, 0, SubsetTables::kFirstEntry[0], 0, enter);
    RankNibbles counts = 0;
    for (const auto rank : ranks) counts += RankNibble(rank);
    r.mixed = CategoryOfCounts(counts, false);
    r.one_suit = AllDifferent(counts) ? CategoryOfCounts(counts, true) : r.mixed;
    return r;
  }

  void Play(const RanksInPlay& r, const SuitsOfRanks& deal, WorkerTotals& totals) const {
    const auto& places = deal.places;
    const std::uint32_t one_suit = kHoldsWithin[places[0]] | kHoldsWithin[places[1]] |
                                   kHoldsWithin[places[2]] | kHoldsWithin[places[3]];
    std::array<std::int64_t, kHolds> sums = r.mixed_sum;
    for (std::uint32_t more = one_suit & kTwoCardsOrMore; more != 0; more &= more - 1) {
      const int hold = std::countr_zero(more);
      sums[hold] += r.suited_more[hold];
    }
    const PokerHand dealt = ((one_suit >> (kHolds - 1)) & 1u) != 0 ? r.one_suit : r.mixed;
    sums[kHolds - 1] = static_cast<std::int64_t>(pay_[dealt]);
    ExcludeDiscards(sums);

    // Holds that keep as many cards draw alike, so their sums compare as
    // they are; the shares are counted for the most of each count alone.
    std::array<std::int64_t, kHandSize + 1> most;
    most.fill(-1);
    ForEachHold([&](auto hold) {
      constexpr int kKeeps = kKept[hold];
      most[kKeeps] = std::max(most[kKeeps], sums[hold]);
    });
    std::int64_t best_shares = -1;
    int best_kept = 0;
    bool tied = false;
    for (int kept = 0; kept <= kHandSize; ++kept) {
      const std::int64_t shares = most[kept] * kSharesOfKept[kept];
      tied = shares == best_shares || (tied && shares < best_shares);
      if (shares > best_shares) {
        best_shares = shares;
        best_kept = kept;
      }
    }
    unsigned best = 0;
    int at_most = 0;
    for (const std::uint8_t hold : kHoldsKeeping[best_kept]) {
      if (hold == kNoHold) break;
      if (sums[hold] == most[best_kept]) {
        best = hold;
        ++at_most;
      }
    }
    tied = tied || at_most > 1;
    if (tied) best = ListedFirstAtBest(places, sums, best_shares);

    AddOutcome(r, one_suit, dealt, best, deal.deals, totals);
    totals.pay_shares += Wide{best_shares} * deal.deals;
    if (tied) totals.deals_with_tied_best += deal.deals;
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

  // Of the holds tied at best (their sums times their shares), the one
  // listed first, which the return counts: listing goes by the places in the
  // class's deal, where the cards stand in ascending order, suit by suit.
  unsigned ListedFirstAtBest(const std::array<std::uint8_t, kSuits>& places,
                             const std::array<std::int64_t, kHolds>& sums,
                             std::int64_t best_shares) const {
    std::array<unsigned, kHandSize> dealt_bit{};
    int dealt_place = 0;
    for (const unsigned of_suit : places) {
      for (int i = 0; i < kHandSize; ++i) {
        if ((of_suit >> i) & 1u) dealt_bit[i] = 1u << dealt_place++;
      }
    }
    unsigned best = 0;
    std::int64_t best_listed = -1;
    for (unsigned hold = 0; hold < kHolds; ++hold) {
      if (sums[hold] * kSharesOfHold[hold] != best_shares) continue;
      unsigned dealt_hold = 0;
      for (int i = 0; i < kHandSize; ++i) {
        if ((hold >> i) & 1u) dealt_hold |= dealt_bit[i];
      }
      if (listed_after_[dealt_hold] > best_listed) {
        best_listed = listed_after_[dealt_hold];
        best = hold;
      }
    }
    return best;
  }

  // The draws of the best hold are the hands containing each superset of it
  // within the deal, with the sign of the number of discards it adds.
  static void AddOutcome(const RanksInPlay& r, std::uint32_t one_suit, PokerHand dealt,
                         unsigned best, std::uint32_t deals, WorkerTotals& totals) {
    const auto weight = kSharesOfHold[best] * static_cast<std::int64_t>(deals);
    const Supersets& supersets = kSupersets[best];
    for (int i = 0; i < supersets.count; ++i) {
      const unsigned superset = supersets.hold[i];
      const std::uint32_t entry = r.entry[superset] + ((one_suit >> superset) & 1u);
      totals.entry_weights[entry] += supersets.odd[i] ? -weight : weight;
    }
    totals.final_shares[dealt] += supersets.all_five_odd ? -weight : weight;
  }

  const PaySchedule& pay_;
  std::vector<std::int64_t> pay_sums_;               // by entry of the tables
  std::array<std::int64_t, kHolds> listed_after_{};  // 31 for the hold listed first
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
  // Each worker takes one set of ranks at a time and plays its classes; a
  // set has at most a few dozen, so the sets need no order for the threads
  // to finish together.
  const std::vector<FiveRanks>& all_ranks = AllFiveRanks();
  ClassesOf(all_ranks[0]);  // lists the classes of every shape, before the threads start
  std::vector<WorkerTotals> per_worker(threads);
  ParallelFor(all_ranks.size(), threads, [&](unsigned worker, std::size_t item) {
    WorkerTotals& totals = per_worker[worker];
    const std::vector<SuitsOfRanks>& classes = ClassesOf(all_ranks[item]);
    const RanksInPlay ranks = player.Prepare(all_ranks[item]);
    for (const SuitsOfRanks& c : classes) player.Play(ranks, c, totals);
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
