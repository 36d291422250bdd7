// The chart module: the chart search in a module of its own, which the page
// loads only when a typed pay table asks for its charts.

#include <emscripten.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "chart/chart_json.h"
#include "chart/chart_search.h"
#include "strategy/pay_schedule.h"
#include "web/page_bridge.h"

extern "C" {

// The ladder of a pay table (nine multipliers, Jacks or better first) up to
// most_ideas ideas, as JSON: {"ladder": its first levels as videopoker-strategy
// chart --ladder --json writes them, "levels": each level's chart as chart
// --ideas N --json writes it, fewest ideas first}. The search is the
// program's: each level is the program's. Null for a multiplier outside
// 0..kLargestMultiplier or most_ideas outside 1..kMostChartIdeas. Takes seconds: the page calls it
// in a worker of its own.
EMSCRIPTEN_KEEPALIVE const char* vp_chart_ladder_json(int jacks, int two_pair, int three,
                                                      int straight, int flush, int full_house,
                                                      int four, int straight_flush, int royal,
                                                      int most_ideas) {
  const int multipliers[] = {jacks,      two_pair, three,          straight, flush,
                             full_house, four,     straight_flush, royal};
  vp::PaySchedule pay{};
  for (std::size_t i = 0; i < std::size(multipliers); ++i) {
    if (multipliers[i] < 0 || static_cast<std::uint64_t>(multipliers[i]) > vp::kLargestMultiplier) {
      return vp::page::Handed("null");
    }
    pay[i + 1] = static_cast<std::uint64_t>(multipliers[i]);
  }
  if (most_ideas < 1 || most_ideas > vp::kMostChartIdeas) return vp::page::Handed("null");
  const vp::Ladder ladder = vp::MakeLadder(pay, most_ideas);
  std::ostringstream json;
  json << "{\"ladder\":";
  vp::WriteLadderJson(json, ladder);
  json << ",\"levels\":[";
  for (std::size_t i = 0; i < ladder.levels.size(); ++i) {
    json << (i > 0 ? "," : "");
    vp::WriteChartJson(json, ladder.levels[i], "ideas");
  }
  json << "]}";
  return vp::page::Handed(json.str());
}
}
