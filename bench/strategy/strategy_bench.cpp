// The strategy library's figures: one five-card hand's category, the exact
// return of the game's table on 1, 2 and every core, and the ranking of the
// holds of single hands; beside them the old evaluator and the game's own.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bench/strategy/old_fast_category.h"
#include "cards/card_value.h"
#include "poker/poker_hand.h"
#include "strategy/binomial.h"
#include "strategy/card_text.h"
#include "strategy/category_evaluator.h"
#include "strategy/deal_classes.h"
#include "strategy/hold_ranking.h"
#include "strategy/optimal_return.h"
#include "strategy/subset_tables.h"
#include "strategy/usable_cores.h"

namespace vp {
namespace {

constexpr std::int64_t kHands = 2'598'960;

using Cards = std::array<std::uint8_t, 5>;

// All five-card hands of one deck in an order shuffled once with a fixed
// seed, so that no branch predictor or prefetcher learns the sequence.
const std::vector<Cards>& ShuffledHands() {
  static const std::vector<Cards> hands = [] {
    std::vector<Cards> all;
    all.reserve(kHands);
    Cards cards = {0, 1, 2, 3, 4};
    do {
      all.push_back(cards);
    } while (NextColexSet(cards.data(), 5));
    std::shuffle(all.begin(), all.end(), std::mt19937_64(20261220));
    return all;
  }();
  return hands;
}

void SetTimePerHand(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * kHands);
  state.counters["ns_per_hand"] = benchmark::Counter(
      static_cast<double>(kHands),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Evaluates all hands, adding up the categories as a checksum that keeps
// every evaluation (counting each category instead adds a store per hand).
template <typename Evaluate>
void EveryHand(benchmark::State& state, Evaluate evaluate) {
  const std::vector<Cards>& hands = ShuffledHands();
  for (auto _ : state) {
    std::uint64_t sum = 0;
    for (const Cards& hand : hands) sum += evaluate(hand);
    benchmark::DoNotOptimize(sum);
  }
  SetTimePerHand(state);
}

void BM_Category_New(benchmark::State& state) {
  const CategoryEvaluator& category = CategoryEvaluator::Get();
  EveryHand(state, [&](const Cards& c) { return category(c.data()); });
}
BENCHMARK(BM_Category_New)->Unit(benchmark::kMillisecond);

// Filling the evaluator's table, as the first call in a program does.
void BM_Category_BuildTable(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(CategoryEvaluator());
}
BENCHMARK(BM_Category_BuildTable)->Unit(benchmark::kMicrosecond);

// The loop alone, reading the cards and counting, with a stand-in for the
// evaluator: what the figures above include besides the evaluation.
void BM_Category_LoopOnly(benchmark::State& state) {
  EveryHand(state, [](const Cards& c) { return (c[0] ^ c[1] ^ c[2] ^ c[3] ^ c[4]) & 7; });
}
BENCHMARK(BM_Category_LoopOnly)->Unit(benchmark::kMillisecond);

void BM_Category_Old(benchmark::State& state) {
  EveryHand(state, [](const Cards& c) { return bench::OldFastCategory(c.data()); });
}
BENCHMARK(BM_Category_Old)->Unit(benchmark::kMillisecond);

// The game's evaluator, from ranks and suits apart.
void BM_Category_Game(benchmark::State& state) {
  EveryHand(state, [](const Cards& c) {
    std::array<std::uint8_t, 5> ranks{};
    std::array<std::uint8_t, 5> suits{};
    for (int i = 0; i < 5; ++i) {
      ranks[i] = static_cast<std::uint8_t>(RankOf(c[i]));
      suits[i] = static_cast<std::uint8_t>(SuitOf(c[i]));
    }
    return AnalyzeRanksAndSuits(ranks, suits);
  });
}
BENCHMARK(BM_Category_Game)->Unit(benchmark::kMillisecond);

void BM_OptimalReturn(benchmark::State& state) {
  const PaySchedule pay = GamePaySchedule();
  const auto threads = static_cast<unsigned>(state.range(0) == 0 ? UsableCores() : state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ComputeOptimalReturn(pay, threads));
  state.SetLabel(std::to_string(threads) + " threads");
}
BENCHMARK(BM_OptimalReturn)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Parts of the return on one thread: the tables of the hands that contain
// each set of up to four cards (built once per call of the return, and once
// per program for ranking holds), and listing every deal class as a deal
// (the return plays the classes of each set of ranks as it finds them, and
// lists the classes of each shape of ranks once per program).
void BM_ReturnPart_SubsetTables(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SubsetTables::Build());
}
BENCHMARK(BM_ReturnPart_SubsetTables)->Unit(benchmark::kMicrosecond);

void BM_ReturnPart_DealClasses(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(EnumerateDealClasses());
}
BENCHMARK(BM_ReturnPart_DealClasses)->Unit(benchmark::kMillisecond);

// Each hand's best play is named in its label; the first throws all five
// away. The tables are built once per program, before the loop: the first
// call in a program pays BM_ReturnPart_SubsetTables besides.
void BM_RankHolds(benchmark::State& state, std::vector<std::string> cards) {
  const DealtCards hand = ParseHand(cards);
  const PaySchedule pay = GamePaySchedule();
  const unsigned best = RankHolds(hand, pay)[0].hold;
  for (auto _ : state) benchmark::DoNotOptimize(RankHolds(hand, pay));
  state.SetLabel(best == 0 ? "best: discard all five" : "best keeps " + std::to_string(best));
}
BENCHMARK_CAPTURE(BM_RankHolds, discard_all, std::vector<std::string>{"2H", "5D", "8C", "9S", "3C"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RankHolds, four_to_royal,
                  std::vector<std::string>{"KH", "QH", "JH", "TH", "2S"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vp
