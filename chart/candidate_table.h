#pragma once

#include <cstdint>
#include <vector>

#include "chart/chart_line.h"
#include "strategy/deal_classes.h"
#include "strategy/pay_schedule.h"

namespace vp {

// Every line that fits some hold of some deal (the pool a chart is chosen
// from), and for every class of deals each line that fits one of its holds:
// the hold the line keeps there, and how many shares of a deal it loses
// against the best hold. A chart plays a class by the first of its lines
// among these entries.
struct CandidateTable {
  std::vector<ChartLine> lines;  // the pool, by line number
  std::vector<DealClass> classes;
  std::vector<std::int64_t> best_shares;  // by class
  std::vector<std::uint32_t> begin;       // class c's entries: begin[c] .. begin[c + 1] - 1
  std::vector<std::uint16_t> line;        // by entry
  std::vector<std::uint8_t> hold;         // by entry
  std::vector<std::int64_t> loss;         // by entry

  std::size_t Entries() const { return line.size(); }
};

CandidateTable BuildCandidateTable(const PaySchedule& pay);

}  // namespace vp
