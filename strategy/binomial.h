#pragma once

#include <array>
#include <cstdint>

#include "cards/card_value.h"

namespace vp {

inline constexpr int kHandSize = 5;

// Binomial coefficients C(n, k) for n 0..52 and k 0..5.
inline constexpr auto kBinomial = [] {
  std::array<std::array<std::uint64_t, kHandSize + 1>, kDeckSize + 1> c{};
  for (int n = 0; n <= kDeckSize; ++n) {
    c[n][0] = 1;
    for (int k = 1; k <= kHandSize; ++k) c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
  }
  return c;
}();

inline constexpr std::uint64_t Choose(int n, int k) {
  return kBinomial[n][k];
}

// The place of a set of cards, given in ascending order, among all sets of
// its size (colexicographic order: sets compare by their highest card first).
inline std::uint32_t ColexIndex(const std::uint8_t* ascending, int size) {
  std::uint64_t index = 0;
  for (int j = 0; j < size; ++j) index += kBinomial[ascending[j]][j + 1];
  return static_cast<std::uint32_t>(index);
}

// The set of the given size at a colexicographic index, in ascending order.
inline void ColexCards(std::uint32_t index, int size, std::uint8_t* ascending) {
  int card = kDeckSize - 1;
  for (int j = size; j >= 1; --j) {
    while (kBinomial[card][j] > index) --card;
    ascending[j - 1] = static_cast<std::uint8_t>(card);
    index -= static_cast<std::uint32_t>(kBinomial[card][j]);
    --card;
  }
}

// The set that follows in colexicographic order; false after the last one.
inline bool NextColexSet(std::uint8_t* ascending, int size) {
  for (int j = 0; j < size; ++j) {
    const int limit = j + 1 < size ? ascending[j + 1] : kDeckSize;
    if (ascending[j] + 1 < limit) {
      ++ascending[j];
      for (int i = 0; i < j; ++i) ascending[i] = static_cast<std::uint8_t>(i);
      return true;
    }
  }
  return false;
}

// The index of a sorted set with one more card x, which is not in it.
inline std::uint32_t ColexIndexWith(const std::uint8_t* ascending, int size, int x) {
  std::uint64_t index = 0;
  int j = 0;
  for (; j < size && ascending[j] < x; ++j) index += kBinomial[ascending[j]][j + 1];
  index += kBinomial[x][j + 1];
  for (; j < size; ++j) index += kBinomial[ascending[j]][j + 2];
  return static_cast<std::uint32_t>(index);
}

}  // namespace vp
