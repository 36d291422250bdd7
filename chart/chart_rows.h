#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chart/chart_search.h"
#include "chart/line_family.h"

namespace vp {

// One printed line of a made chart with what it does over all deals.
struct RowSummary {
  std::string text;
  std::vector<std::string> members;  // the words of its lines, in order
  int ideas = 0;                     // its lines but draw five
  std::uint64_t deals = 0;           // deals it decides
  Wide lost_shares = 0;              // shares lost there against perfect play
  DealtCards example{};              // the example of its line that decides most deals
  unsigned example_hold = 0;
};

std::vector<RowSummary> SummarizeRows(const MadeChart& made);

}  // namespace vp
