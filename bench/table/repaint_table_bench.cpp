// How long the whole table takes to repaint on the in-memory screen: the fixed
// table, the stake, five cards face up, two HOLD buttons and a message.

#include <benchmark/benchmark.h>

#include "graphics/graph.h"
#include "table/vistable.h"
#include "tests/support/event_log.h"
#include "tests/support/scripted_platform.h"

namespace {

void LayOutFiveCards(vp::Vistable& table) {
  for (int i = 0; i < vp::PokerGame::Positions; ++i) {
    vp::CardP card = table.D->FromTop();
    card->PutInPlace(static_cast<std::uint16_t>(table.Margin + i * table.Tab), table.TopMargin);
    card->TurnUp();
    table.Layout[i] = card;
  }
  table.Hold = {true, false, true, false, false};
}

void BM_RepaintWholeTable(benchmark::State& state) {
  vp::test::EventLog log;
  vp::test::ScriptedPlatform platform(log);
  vp::PlatformScope scope(platform);
  vp::Vistable table(1, vp::MemoryDriver());
  LayOutFiveCards(table);
  for (auto _ : state) {
    table.Display();
    table.ShowStake();
    for (vp::CardP card : table.Layout) card->Display();
    for (std::uint8_t i = 0; i < vp::PokerGame::Positions; ++i) table.HoldButton(i);
    table.ClearBottom();
    table.Tell("SPACEBAR turns HOLD on/off", "ENTER when ready to draw");
    benchmark::DoNotOptimize(vp::GetPixel(320, 175));
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_RepaintWholeTable);

}  // namespace

BENCHMARK_MAIN();
