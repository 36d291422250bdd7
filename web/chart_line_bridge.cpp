// The coach's chart line: what the game's own chart says of the latest hand.
// It reads a chart kept in the game's module; making a chart of another pay
// table is the chart module's work (web/chart_bridge.cpp).

#include <emscripten.h>

#include "coach/chart_verdict_json.h"
#include "coach/game_chart.h"
#include "web/coach_bridge.h"
#include "web/page_bridge.h"

extern "C" {

// The latest hand priced read by the game's full chart, as JSON, or null
// before the first.
EMSCRIPTEN_KEEPALIVE const char* vp_chart_latest_json() {
  const auto& latest = vp::TheCoachBridge().Session().Latest();
  if (!latest) return vp::page::Handed("null");
  return vp::page::Handed(vp::ChartVerdictJson(*latest, vp::ReadByChart(*latest, vp::GameChart())));
}
}
