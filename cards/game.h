#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cards/card.h"
#include "cards/deck.h"
#include "cards/pile.h"
#include "listobj/list.h"

namespace vp {

enum Direction : std::uint8_t { Up = 0, Dn = 1, Lt = 2, Rt = 3 };

// The cards a player holds, with where the player sits at the table.
class Hand : public Pile {
 public:
  using Pile::Pile;

  std::uint8_t PX = 0;
  std::uint8_t PY = 0;
  Direction Direc = Up;
};

using HandP = Hand*;

// Someone at the table. A dealt card belongs to the player from the moment it
// is handed over.
class Player : public Node {
 public:
  Player() = default;
  ~Player() override = default;

  virtual void TakeCard(CardP card) = 0;

  std::unique_ptr<Hand> H;
  std::string Name;
};

using PlayerP = Player*;

// The frame of a card game: the deck, the table colour and who plays. The game
// owns its deck and its players; the most derived game creates the deck.
class Game {
 public:
  explicit Game(std::uint8_t table_color);
  virtual ~Game();  // the players first, then the deck with every card in it
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // n passes of one card to every player in turn; n = 0 deals the whole deck
  // round the table. Dealing stops early if the deck runs out.
  virtual void DealCards(std::uint16_t n);
  virtual void Display() = 0;

  std::unique_ptr<Deck> D;
  std::uint8_t TableColor;
  List Players;
  PlayerP WhoseTurn = nullptr;

 protected:
  // What the destructor does: the players first, then the deck with every
  // card in it. A derived game that must outlive its deck calls it early.
  void DestroyPlayersAndDeck();

 private:
  void DealRound();
  void DealOut();
};

}  // namespace vp
