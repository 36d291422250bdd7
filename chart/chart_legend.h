#pragma once

#include <string>
#include <vector>

#include "chart/chart.h"

namespace vp {

// One word of a chart's lines, defined, with a hand that shows it.
struct LegendEntry {
  std::string word;
  std::string meaning;
  std::string example;
};

// Every word a chart may use, in the order a reader meets them.
const std::vector<LegendEntry>& AllLegendEntries();

// The words the chart's lines use.
std::vector<LegendEntry> LegendOf(const Chart& chart);

}  // namespace vp
