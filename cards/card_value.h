#pragma once

#include <cstdint>

namespace vp {

// A card's value 0..51 is its suit times 13 plus its rank: rank 0 the Ace,
// 1 the Two .. 9 the Ten, 10 Jack, 11 Queen, 12 King; suit 0 hearts,
// 1 diamonds, 2 clubs, 3 spades. Values below 26 are the red suits.
inline constexpr int kRanks = 13;
inline constexpr int kSuits = 4;
inline constexpr int kDeckSize = kRanks * kSuits;

inline constexpr char Pips[] = "A23456789TJQK";  // rank letters, indexed by rank
inline constexpr char SuitLetters[] = "HDCS";    // suit letters, indexed by suit

constexpr int RankOf(int value) {
  return value % kRanks;
}

constexpr int SuitOf(int value) {
  return value / kRanks;
}

constexpr int CardValue(int rank, int suit) {
  return suit * kRanks + rank;
}

}  // namespace vp
