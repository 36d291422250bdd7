// The return of the game's table on 1, 2 and every core, and the ranking of
// the holds of single hands.

#include <benchmark/benchmark.h>

#include "strategy/card_text.h"
#include "strategy/hold_ranking.h"
#include "strategy/optimal_return.h"
#include "strategy/parallel_for.h"

namespace vp {
namespace {

void BM_OptimalReturn(benchmark::State& state) {
  const PaySchedule pay = GamePaySchedule();
  const auto threads = static_cast<unsigned>(state.range(0) == 0 ? AllCores() : state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ComputeOptimalReturn(pay, threads));
  state.SetLabel(std::to_string(threads) + " threads");
}
BENCHMARK(BM_OptimalReturn)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each hand's best play is named in its label; the first throws all five away.
void BM_RankHolds(benchmark::State& state, std::vector<std::string> cards) {
  const DealtCards hand = ParseHand(cards);
  const PaySchedule pay = GamePaySchedule();
  for (auto _ : state) benchmark::DoNotOptimize(RankHolds(hand, pay));
  const unsigned best = RankHolds(hand, pay)[0].hold;
  state.SetLabel(best == 0 ? "best: discard all five" : "best keeps " + std::to_string(best));
}
BENCHMARK_CAPTURE(BM_RankHolds, discard_all, std::vector<std::string>{"2H", "5D", "8C", "9S", "3C"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RankHolds, four_to_royal,
                  std::vector<std::string>{"KH", "QH", "JH", "TH", "2S"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vp
