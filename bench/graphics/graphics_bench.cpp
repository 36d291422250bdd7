/*
 * Times full-screen bars, a clipped line and text at two sizes on the in-memory screen. Each
 * benchmark starts the screen and sets its style before the loop, so neither is timed.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>

#include "graphics/graph.h"
#include "graphics/memory_screen.h"

namespace {

void StartScreen(benchmark::State& state) {
  // SkipWithError does not leave the calling benchmark: its style calls still run, but its timed
  // loop then makes no passes.
  if (!vp::StartMemoryScreen()) state.SkipWithError("graphics did not start");
}

void FullScreenBar(benchmark::State& state) {
  StartScreen(state);
  vp::SetFillStyle(static_cast<std::uint16_t>(state.range(0)), 15);
  for (auto _ : state) {
    vp::Bar(0, 0, 639, 349);
    benchmark::DoNotOptimize(vp::ScreenIndices().data());
  }
  // An item is a pixel, so the reported rate is pixels filled per second.
  state.SetItemsProcessed(state.iterations() * vp::ScreenWidth * vp::ScreenHeight);
}
BENCHMARK(FullScreenBar)->Arg(vp::SolidFill)->Arg(9);

void LongClippedLine(benchmark::State& state) {
  StartScreen(state);
  constexpr std::int16_t Min = std::numeric_limits<std::int16_t>::min();
  constexpr std::int16_t Max = std::numeric_limits<std::int16_t>::max();
  vp::SetLineStyle(vp::SolidLn, 0, static_cast<std::uint16_t>(state.range(0)));
  for (auto _ : state) {
    // Both ends lie far off the screen, yet the line crosses it: it passes close to (0, 0) and
    // reaches y = 349 near x = 572.
    vp::Line(Min, -20000, Max, 20000);
    benchmark::DoNotOptimize(vp::ScreenIndices().data());
  }
}
BENCHMARK(LongClippedLine)->Arg(vp::NormWidth)->Arg(vp::ThickWidth);

void MessageText(benchmark::State& state) {
  StartScreen(state);
  vp::SetTextStyle(vp::TriplexFont, vp::HorizDir, 2);
  vp::SetTextJustify(vp::LeftText, vp::TopText);
  for (auto _ : state) {
    vp::OutTextXY(10, 280, "Sorry, friend, you're busted!");
    benchmark::DoNotOptimize(vp::ScreenIndices().data());
  }
}
BENCHMARK(MessageText);

void TitleText(benchmark::State& state) {
  StartScreen(state);
  vp::SetTextStyle(vp::TriplexFont, vp::HorizDir, 7);
  vp::SetTextJustify(vp::CenterText, vp::BottomText);
  for (auto _ : state) {
    vp::OutTextXY(320, 50, "VIDEO POKER");
    benchmark::DoNotOptimize(vp::ScreenIndices().data());
  }
}
BENCHMARK(TitleText);

}  // namespace
