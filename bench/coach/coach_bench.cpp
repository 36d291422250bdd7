// What the coach spends on one hand: pricing its 32 holds, and writing the
// analysis as the JSON the page reads.

#include <benchmark/benchmark.h>

#include "coach/coach_json.h"
#include "coach/hand_analysis.h"

namespace vp {
namespace {

const HandRecord PairThrownAway{ParseHand({"JH", "JS", "3D", "7C", "9H"}), 0b11100, 5, Nothing, 0};

void BM_AnalyzeHand(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(AnalyzeHand(PairThrownAway, GamePaySchedule()));
}
BENCHMARK(BM_AnalyzeHand)->Unit(benchmark::kMicrosecond);

void BM_AnalysisJson(benchmark::State& state) {
  const HandAnalysis hand = AnalyzeHand(PairThrownAway, GamePaySchedule());
  for (auto _ : state) benchmark::DoNotOptimize(AnalysisJson(hand));
}
BENCHMARK(BM_AnalysisJson)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vp
