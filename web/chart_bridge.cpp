// The chart module: the chart search in a module of its own, which the page
// loads only when a typed pay table asks for a chart.

#include <emscripten.h>

#include <sstream>
#include <string>

#include "chart/chart_json.h"
#include "chart/chart_search.h"
#include "web/page_bridge.h"

extern "C" {

// The chart of a pay table (nine multipliers, Jacks or better first) as
// videopoker-strategy chart --json writes it; full, or simple when simple is
// not zero. Null for a multiplier outside 0..kLargestMultiplier. Takes
// seconds: the page calls it in a worker where it can.
EMSCRIPTEN_KEEPALIVE const char* vp_chart_make_json(int jacks, int two_pair, int three,
                                                    int straight, int flush, int full_house,
                                                    int four, int straight_flush, int royal,
                                                    int simple) {
  const int multipliers[] = {jacks,      two_pair, three,          straight, flush,
                             full_house, four,     straight_flush, royal};
  vp::PaySchedule pay{};
  for (std::size_t i = 0; i < std::size(multipliers); ++i) {
    if (multipliers[i] < 0 || static_cast<std::uint64_t>(multipliers[i]) > vp::kLargestMultiplier) {
      return vp::page::Handed("null");
    }
    pay[i + 1] = static_cast<std::uint64_t>(multipliers[i]);
  }
  const vp::ChartLevel level = simple != 0 ? vp::ChartLevel::Simple : vp::ChartLevel::Full;
  std::ostringstream json;
  vp::WriteChartJson(json, vp::MakeChart(pay, level), level);
  return vp::page::Handed(json.str());
}
}
