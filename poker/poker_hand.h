#pragma once

#include <array>
#include <cstdint>

namespace vp {

// Hand categories in ascending worth.
enum PokerHand : std::uint8_t {
  Nothing,
  JacksOrBetter,
  TwoPair,
  ThreeOfAKind,
  Straight,
  Flush,
  FullHouse,
  FourOfAKind,
  StraightFlush,
  RoyalFlush,
};

// Bets handed back per bet, by category.
inline constexpr std::array<std::uint8_t, 10> PayTable = {0, 1, 2, 3, 4, 6, 9, 25, 50, 250};

// How the pay table on the screen names each category; Nothing, which pays
// nothing, has no line there.
inline constexpr std::array<const char*, 10> PayCaptions = {
    "Nothing", "Jacks or better", "Two pair",       "Three of a kind", "Straight",
    "Flush",   "Full house",      "Four of a kind", "Straight flush",  "Royal flush"};

// How the game names the result of a hand when it is scored.
inline constexpr std::array<const char*, 10> ResultNames = {
    "Nothing", "Jacks or better", "Two pairs",      "Three of a kind", "Straight",
    "Flush",   "Full house",      "Four of a kind", "Straight Flush",  "Royal Flush!"};

// The category of five different cards of one deck, from their ranks (0 Ace ..
// 12 King) and suits (0..3), in any order.
PokerHand AnalyzeRanksAndSuits(const std::array<std::uint8_t, 5>& ranks,
                               const std::array<std::uint8_t, 5>& suits);

}  // namespace vp
