#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cards/card_value.h"
#include "poker/poker_hand.h"
#include "strategy/card_text.h"
#include "strategy/category_counts.h"

namespace vp {

// Hands chosen to reach every kind of hold: made hands, draws to flushes,
// straights and royals, pairs, low garbage, and cards in no order.
inline std::vector<DealtCards> AssortedHands() {
  const std::vector<std::vector<std::string>> texts = {
      {"KH", "QH", "JH", "TH", "2S"}, {"3S", "7H", "TH", "JH", "KH"},
      {"AH", "KH", "QH", "JH", "TH"}, {"2C", "2D", "2H", "9S", "9C"},
      {"7S", "7D", "7C", "7H", "KD"}, {"AS", "2S", "3S", "4S", "9D"},
      {"5H", "6D", "7C", "8S", "KH"}, {"2H", "5D", "8C", "JS", "3H"},
      {"JD", "JS", "4C", "8H", "9D"}, {"QC", "KD", "AH", "2S", "3C"},
      {"9C", "8C", "6C", "5C", "TD"}, {"2D", "4D", "6D", "8D", "TD"},
      {"AS", "AD", "KS", "KD", "5H"}, {"3H", "4D", "7C", "8S", "TH"}};
  std::vector<DealtCards> hands;
  for (const auto& t : texts) hands.push_back(ParseHand(t));
  return hands;
}

// Every draw of the hold counted by dealing it out and asking the game's own
// evaluator: the reference the fast counts must match.
inline CategoryCounts CountDrawsOneByOne(const DealtCards& hand, unsigned hold) {
  std::vector<std::uint8_t> kept;
  std::vector<std::uint8_t> unseen;
  for (int i = 0; i < 5; ++i) {
    if ((hold >> i) & 1u) kept.push_back(hand[i]);
  }
  for (int v = 0; v < kDeckSize; ++v) {
    bool dealt = false;
    for (const auto c : hand) dealt = dealt || c == v;
    if (!dealt) unseen.push_back(static_cast<std::uint8_t>(v));
  }
  const int drawn = 5 - static_cast<int>(kept.size());
  CategoryCounts counts{};
  std::vector<int> pick(drawn);
  for (int i = 0; i < drawn; ++i) pick[i] = i;
  const int n = static_cast<int>(unseen.size());
  while (true) {
    std::array<std::uint8_t, 5> ranks{};
    std::array<std::uint8_t, 5> suits{};
    int k = 0;
    for (const auto c : kept) ranks[k] = RankOf(c), suits[k++] = SuitOf(c);
    for (const int p : pick) ranks[k] = RankOf(unseen[p]), suits[k++] = SuitOf(unseen[p]);
    ++counts[AnalyzeRanksAndSuits(ranks, suits)];
    int i = drawn - 1;
    while (i >= 0 && pick[i] == n - drawn + i) --i;
    if (i < 0) break;
    ++pick[i];
    for (int j = i + 1; j < drawn; ++j) pick[j] = pick[j - 1] + 1;
  }
  return counts;
}

}  // namespace vp
