#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "strategy/hold_by_ranks.h"

namespace vp {

// For each hold of five cards (bit i keeps card i), looked up rather than
// counted at run time: how many cards it keeps, and its highest kept position
// (0 for the empty hold).
inline constexpr auto kKept = [] {
  std::array<std::uint8_t, kHolds> kept{};
  for (unsigned hold = 0; hold < kHolds; ++hold) {
    kept[hold] = static_cast<std::uint8_t>(std::popcount(hold));
  }
  return kept;
}();

inline constexpr auto kHighestKept = [] {
  std::array<std::uint8_t, kHolds> highest{};
  for (unsigned hold = 1; hold < kHolds; ++hold) {
    highest[hold] = static_cast<std::uint8_t>(std::bit_width(hold) - 1);
  }
  return highest;
}();

}  // namespace vp
