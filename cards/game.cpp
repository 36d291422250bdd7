#include "cards/game.h"

#include "platform/platform.h"

namespace vp {

namespace {

// Seeding comes before any field is set, so it is done while the first one is
// initialised.
std::uint8_t SeedThenPass(std::uint8_t table_color) {
  ThePlatform().Randomize();
  return table_color;
}

}  // namespace

Game::Game(std::uint8_t table_color) : TableColor(SeedThenPass(table_color)) {}

Game::~Game() {
  DestroyPlayersAndDeck();
}

void Game::DestroyPlayersAndDeck() {
  Players.Done();
  D.reset();
}

void Game::DealCards(std::uint16_t n) {
  if (!D) return;
  if (n == 0) {
    DealOut();
    return;
  }
  for (std::uint16_t pass = 0; pass < n; ++pass) DealRound();
}

void Game::DealRound() {
  for (NodeP p = Players.Firs(); p != nullptr; p = Players.Next(p)) {
    if (D->Empty()) return;
    static_cast<PlayerP>(p)->TakeCard(D->FromTop());
  }
}

void Game::DealOut() {
  NodeP p = Players.Firs();
  if (p == nullptr) return;
  while (!D->Empty()) {
    static_cast<PlayerP>(p)->TakeCard(D->FromTop());
    p = Players.NextCirc(p);
  }
}

}  // namespace vp
