#pragma once

#include "cards/pile.h"

namespace vp {

// A pile that can be shuffled and refilled from the bottom.
class Deck : public Pile {
 public:
  using Pile::Pile;

  virtual void Shuffle();
  void AddToBottom(CardP card);
};

using DeckP = Deck*;

}  // namespace vp
