/*
 * Times AnalyzeRanksAndSuits over every five-card hand of one deck. The hands are built on first
 * use and kept for later runs; each iteration goes through them all and counts the results by
 * category.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "cards/card_value.h"
#include "poker/poker_hand.h"

namespace vp {
namespace {

// 52 * 51 * 50 * 49 * 48 / 120, the number of ways to choose five cards from 52.
constexpr std::int64_t kHands = 2598960;

struct Hand {
  std::array<std::uint8_t, 5> ranks;
  std::array<std::uint8_t, 5> suits;
};

// All five-card hands of one deck, laid out once so the loop measures only
// the evaluation.
const std::vector<Hand>& AllHands() {
  static const std::vector<Hand> hands = [] {
    std::vector<Hand> all;
    all.reserve(kHands);
    // Each index starts above the one before it, so a set of five cards comes up once, in
    // ascending order.
    for (int a = 0; a < 52; ++a)
      for (int b = a + 1; b < 52; ++b)
        for (int c = b + 1; c < 52; ++c)
          for (int d = c + 1; d < 52; ++d)
            for (int e = d + 1; e < 52; ++e) {
              Hand h{};
              const int cards[5] = {a, b, c, d, e};
              for (int i = 0; i < 5; ++i) {
                h.ranks[i] = static_cast<std::uint8_t>(RankOf(cards[i]));
                h.suits[i] = static_cast<std::uint8_t>(SuitOf(cards[i]));
              }
              all.push_back(h);
            }
    return all;
  }();
  return hands;
}

void BM_EvaluateEveryHand(benchmark::State& state) {
  const std::vector<Hand>& hands = AllHands();
  for (auto _ : state) {
    std::array<std::int64_t, 10> counts{};
    // The category is used as an index, so it must stay within 0 to 9.
    for (const Hand& h : hands) ++counts[AnalyzeRanksAndSuits(h.ranks, h.suits)];
    benchmark::DoNotOptimize(counts);
  }
  state.SetItemsProcessed(state.iterations() * kHands);
  // The inverted rate turns hands per second into seconds per hand.
  state.counters["time_per_hand"] = benchmark::Counter(
      static_cast<double>(kHands),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EvaluateEveryHand)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vp
