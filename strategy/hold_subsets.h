#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "strategy/binomial.h"
#include "strategy/hold_by_ranks.h"

namespace vp {

// For each hold of five cards (bit i keeps card i), looked up rather than
// counted at run time: how many cards it keeps.
inline constexpr auto kKept = [] {
  std::array<std::uint8_t, kHolds> kept{};
  for (unsigned hold = 0; hold < kHolds; ++hold) {
    kept[hold] = static_cast<std::uint8_t>(std::popcount(hold));
  }
  return kept;
}();

// For each set of places (bit i for place i), the holds that keep places of
// it alone, as bits of a mask: with the places of one suit, the holds whose
// cards are all of that suit.
inline constexpr auto kHoldsWithin = [] {
  std::array<std::uint32_t, kHolds> within{};
  for (unsigned places = 0; places < kHolds; ++places) {
    for (unsigned hold = 0; hold < kHolds; ++hold) {
      if ((hold & ~places) == 0) within[places] |= 1u << hold;
    }
  }
  return within;
}();

// The holds of two cards or more, below the hold of all five.
inline constexpr std::uint32_t kTwoCardsOrMore = [] {
  std::uint32_t holds = 0;
  for (unsigned hold = 0; hold + 1 < kHolds; ++hold) {
    if (kKept[hold] >= 2) holds |= 1u << hold;
  }
  return holds;
}();

// The holds that keep each number of cards, ascending, ended by kNoHold.
inline constexpr std::uint8_t kNoHold = kHolds;
inline constexpr auto kHoldsKeeping = [] {
  std::array<std::array<std::uint8_t, 11>, kHandSize + 1> holds{};
  for (auto& of_count : holds) of_count.fill(kNoHold);
  std::array<int, kHandSize + 1> filled{};
  for (unsigned hold = 0; hold < kHolds; ++hold) {
    holds[kKept[hold]][filled[kKept[hold]]++] = static_cast<std::uint8_t>(hold);
  }
  return holds;
}();

// For each hold, the holds of fewer than five cards that keep all it keeps,
// and whether each keeps an odd number more; the same for the hold of five.
struct Supersets {
  std::array<std::uint8_t, kHolds - 1> hold{};
  std::array<bool, kHolds - 1> odd{};
  int count = 0;
  bool all_five_odd = false;
};

inline constexpr auto kSupersets = [] {
  std::array<Supersets, kHolds> all{};
  for (unsigned best = 0; best < kHolds; ++best) {
    Supersets& s = all[best];
    for (unsigned superset = best; superset < kHolds - 1; superset = (superset + 1) | best) {
      s.hold[s.count] = static_cast<std::uint8_t>(superset);
      s.odd[s.count++] = kKept[superset ^ best] % 2 == 1;
    }
    s.all_five_odd = kKept[(kHolds - 1) ^ best] % 2 == 1;
  }
  return all;
}();

}  // namespace vp
