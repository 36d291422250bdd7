#pragma once

#include <cstdint>
#include <vector>

#include "strategy/card_text.h"
#include "strategy/wide_int.h"

namespace vp {

// What one line of a chart does over all deals.
struct LineFigures {
  std::uint64_t deals = 0;  // deals it decides
  Wide lost_shares = 0;     // shares lost there against perfect play
  DealtCards example{};     // a deal it decides (the one standing for most deals)
  unsigned example_hold = 0;
};

// Every deal played by a chart, counted exactly in shares of kDrawWeight a
// deal: the return is pay_shares / total_shares.
struct ChartFigures {
  std::vector<LineFigures> lines;  // by line of the chart
  Wide pay_shares = 0;
  Wide optimal_pay_shares = 0;  // the same deals played perfectly
  std::uint64_t total_shares = 0;
};

}  // namespace vp
