#pragma once

#include <array>
#include <string>

namespace vp::check {

// What five cards are worth, worked out from their values alone (rank =
// value % 13 with the Ace 0, suit = value / 13), without the game's code.
struct ReferenceHand {
  int category;      // 0 nothing .. 9 royal flush, in ascending worth
  int multiplier;    // bets handed back
  std::string name;  // the text the result message shows
};

ReferenceHand EvaluateFive(const std::array<int, 5>& values);

}  // namespace vp::check
