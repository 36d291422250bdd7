#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "cards/deck.h"
#include "tests/support/scripted_platform.h"

namespace vp::test {

// Puts the given cards on top of the deck, the first on top, so that they are
// dealt in that order; the other cards stay below in their order.
inline void StackDeck(Deck& deck, const std::vector<int>& from_top) {
  std::map<int, CardP> cards;
  std::vector<int> order;
  while (CardP c = deck.FromTop()) {
    cards[c->Value] = c;
    order.insert(order.begin(), c->Value);
  }
  for (int v : order) {
    if (std::find(from_top.begin(), from_top.end(), v) == from_top.end()) deck.AddCard(cards[v]);
  }
  for (auto it = from_top.rbegin(); it != from_top.rend(); ++it) deck.AddCard(cards[*it]);
}

// Draws that make the next shuffle of n cards leave them in their order.
inline void PushKeepingShuffle(ScriptedPlatform& platform, int n = 52) {
  for (int p = 1; p <= n; ++p) platform.PushRandom(static_cast<std::uint16_t>(p - 1));
}

}  // namespace vp::test
