#pragma once

#include <array>
#include <cstdint>

#include "cards/card_value.h"
#include "strategy/binomial.h"

namespace vp {

// A multiset of k ranks r0 <= r1 <= ... is numbered as the set of the
// different numbers r0, r1 + 1, r2 + 2, ...: the sum over j of
// kMultisetTerm[rj][j] = C(rj + j, j + 1), from 0 up to the number of
// multisets of that size less one.
inline constexpr auto kMultisetTerm = [] {
  std::array<std::array<std::uint32_t, kHandSize>, kRanks> term{};
  for (int r = 0; r < kRanks; ++r) {
    for (int j = 0; j < kHandSize; ++j) {
      term[r][j] = static_cast<std::uint32_t>(Choose(r + j, j + 1));
    }
  }
  return term;
}();

// The number of a multiset given in ascending order.
inline std::uint32_t MultisetIndex(const std::uint8_t* ascending, int size) {
  std::uint32_t index = 0;
  for (int j = 0; j < size; ++j) index += kMultisetTerm[ascending[j]][j];
  return index;
}

// Calls visit(ascending ranks) for every multiset of `size` ranks, up to
// five, with no rank more than four times (a deck has four of each), in
// lexicographic order.
template <typename Visit>
void ForEachMultiset(int size, Visit visit) {
  std::array<std::uint8_t, kHandSize> ranks{};
  auto walk = [&](auto& self, int j, int lowest) -> void {
    if (j == size) {
      visit(static_cast<const std::uint8_t*>(ranks.data()));
      return;
    }
    for (int r = lowest; r < kRanks; ++r) {
      if (j >= kSuits && ranks[j - kSuits] == r) continue;
      ranks[j] = static_cast<std::uint8_t>(r);
      self(self, j + 1, r);
    }
  };
  walk(walk, 0, 0);
}

}  // namespace vp
