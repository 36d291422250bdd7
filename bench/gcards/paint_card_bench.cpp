// How long a card takes to paint itself on the in-memory screen.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "gcards/gcard.h"
#include "graphics/graph.h"
#include "graphics/memory_screen.h"

namespace {

// Keeps the screen started for one benchmark run: the constructor starts it and sets its colours,
// the destructor closes it on every way out. Test ok() before drawing.
class ScreenOpen {
 public:
  ScreenOpen() : ok_(vp::StartMemoryScreen()) {
    vp::SetBkColor(1);
    vp::SetPalette(6, 0);
  }
  ~ScreenOpen() { vp::CloseGraph(); }
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

void PaintCard(benchmark::State& state, std::uint16_t value, bool face_up) {
  ScreenOpen screen;
  if (!screen.ok()) {
    state.SkipWithError("the in-memory screen did not start");
    return;
  }
  vp::GCard card(value, 1, face_up);
  // The card is built once, before the loop, so its construction is not timed.
  for (auto _ : state) {
    card.DrawAt(30, 120);
    benchmark::DoNotOptimize(vp::GetPixel(80, 170));
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_PaintFaceKingOfSpades(benchmark::State& state) {
  // 51 = 3 * 13 + 12, suit 3 and rank 12.
  PaintCard(state, 51, true);
}
void BM_PaintFaceTenOfHearts(benchmark::State& state) {
  PaintCard(state, 9, true);
}
void BM_PaintBack(benchmark::State& state) {
  // Value 20 is the Eight of Diamonds, face down here.
  PaintCard(state, 20, false);
}

BENCHMARK(BM_PaintFaceKingOfSpades);
BENCHMARK(BM_PaintFaceTenOfHearts);
BENCHMARK(BM_PaintBack);

}  // namespace

BENCHMARK_MAIN();
