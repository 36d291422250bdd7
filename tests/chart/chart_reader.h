#pragma once

#include <functional>
#include <string>
#include <vector>

#include "strategy/card_text.h"

namespace vp::test {

// A chart read as a player reads it: from its printed lines' words alone,
// each word taken as the legend defines it, with nothing of the search that
// made the chart. Throws std::invalid_argument on words it cannot read.
class ChartReader {
 public:
  explicit ChartReader(const std::vector<std::string>& printed_lines);

  // The hold (bit i keeps card i) and the printed line (0 for the first)
  // the reader keeps for the hand.
  struct Reading {
    unsigned hold = 0;
    std::size_t line = 0;
  };
  Reading Read(const DealtCards& hand) const;

  // What the reader knows of a hold: the words of the cards kept.
  struct Kept;
  using Test = std::function<bool(const Kept&)>;
  struct Part {
    std::string base;        // the words before a refinement
    std::string refinement;  // "" or the words of one
    bool lowest = false;     // keeps the lowest way it fits, not the highest
    bool more = false;       // "or the only one": keeps more cards before the lowest
    Test test;               // whether a hold's kept cards fit the words
  };

  std::size_t Parts() const;

 private:
  std::vector<std::vector<Part>> lines_;
};

}  // namespace vp::test
