/*
 * Checks dealing and teardown of a game, using players that note every card they receive. MakeGame
 * stacks values in order with the highest on top, so expected deals count down from there. The
 * fixture declares the game last, so it is destroyed first: its players and cards still write to
 * the log and the records as they go.
 */
#include "cards/game.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "tests/cards/card_fixtures.h"

namespace vp::test {
namespace {

class TableGame : public Game {
 public:
  using Game::Game;
  void Display() override {}
};

// A player that keeps what it is dealt in its hand and notes who got what.
class SeatedPlayer : public Player {
 public:
  SeatedPlayer(int seat, std::vector<std::pair<int, int>>& deals, const EventLog& log,
               std::vector<std::size_t>& cards_gone_at_destruction)
      : seat_(seat), deals_(deals), log_(log), gone_(cards_gone_at_destruction) {
    H = std::make_unique<Hand>(0, 0, Maybe);
  }
  // This body runs before the base class destroys the hand, so the count leaves out the player's
  // own cards.
  ~SeatedPlayer() override { gone_.push_back(log_.Count(Event::Kind::CardDestroyed)); }
  void TakeCard(CardP card) override {
    deals_.emplace_back(seat_, card->Value);
    H->AddCard(card);
  }

 private:
  // The references point into the fixture, which must outlive the player.
  int seat_;
  std::vector<std::pair<int, int>>& deals_;
  const EventLog& log_;
  std::vector<std::size_t>& gone_;
};

struct GameFixture : ::testing::Test {
  WithPlatform w;
  std::vector<std::pair<int, int>> deals;
  std::vector<std::size_t> gone;
  std::unique_ptr<TableGame> game;

  // Seats are numbered in the order they are appended, which is also the dealing order the tests
  // expect. The game takes over the deck, the cards and the players.
  void MakeGame(int players, int cards = 52) {
    game = std::make_unique<TableGame>(3);
    game->D = std::make_unique<Deck>(0, 0, No);
    for (int v = 0; v < cards; ++v) game->D->AddCard(NewCard(w.log, static_cast<std::uint16_t>(v)));
    for (int seat = 0; seat < players; ++seat) {
      game->Players.Append(new SeatedPlayer(seat, deals, w.log, gone));
    }
  }
};

TEST_F(GameFixture, ConstructionSeedsAndSetsUpAnEmptyTable) {
  TableGame g(5);
  // The fixture creates no game by itself, so the single seeding comes from g.
  EXPECT_EQ(w.log.Count(Event::Kind::Randomize), 1u);
  EXPECT_EQ(g.TableColor, 5);
  EXPECT_TRUE(g.Players.Empty());
  EXPECT_EQ(g.WhoseTurn, nullptr);
  EXPECT_EQ(g.D, nullptr);
  TableGame second(1);
  EXPECT_EQ(w.log.Count(Event::Kind::Randomize), 2u);
}

TEST_F(GameFixture, DealWithoutPlayersDealsNothing) {
  MakeGame(0);
  for (std::uint16_t n : {1, 2, 255}) game->DealCards(n);
  EXPECT_EQ(game->D->NumInPile, 52);
  EXPECT_EQ(Values(*game->D), Range(0, 51));
  // A count of 0 asks for the whole deck, yet without players nothing leaves it.
  game->DealCards(0);
  EXPECT_EQ(game->D->NumInPile, 52);
}

TEST_F(GameFixture, DealPassesGoRoundTheTableFromTheTop) {
  MakeGame(3);
  game->DealCards(2);
  const std::vector<std::pair<int, int>> expected = {{0, 51}, {1, 50}, {2, 49},
                                                     {0, 48}, {1, 47}, {2, 46}};
  EXPECT_EQ(deals, expected);
  // Three players with two cards each take 6 of 52, which leaves 46 with value 45 on top.
  EXPECT_EQ(game->D->NumInPile, 46);
  EXPECT_EQ(game->D->OnTop()->Value, 45);
}

TEST_F(GameFixture, DealAllToOnePlayerTopFirst) {
  MakeGame(1);
  game->DealCards(0);
  ASSERT_EQ(deals.size(), 52u);
  for (int i = 0; i < 52; ++i) EXPECT_EQ(deals[i], std::make_pair(0, 51 - i));
  EXPECT_TRUE(game->D->Empty());
}

// Seven cards do not divide evenly among three: seat 0 gets a third card while the others have
// two.
TEST_F(GameFixture, DealAllGoesRoundInCircularOrder) {
  MakeGame(3, 7);
  game->DealCards(0);
  const std::vector<std::pair<int, int>> expected = {{0, 6}, {1, 5}, {2, 4}, {0, 3},
                                                     {1, 2}, {2, 1}, {0, 0}};
  EXPECT_EQ(deals, expected);
  EXPECT_TRUE(game->D->Empty());
}

TEST_F(GameFixture, DealStopsWhenTheDeckRunsOut) {
  MakeGame(2, 3);
  // Two players with five cards each would need 10, but only 3 exist. TakeCard reads the card's
  // value, so dealing must stop before a null card reaches a player.
  game->DealCards(5);
  EXPECT_EQ(deals.size(), 3u);
  EXPECT_TRUE(game->D->Empty());
}

TEST_F(GameFixture, DestructionDestroysPlayersThenEveryCardOnce) {
  MakeGame(2);
  game->DealCards(1);  // seat 0 holds 51, seat 1 holds 50
  game.reset();
  // Each player goes before any card of the deck; its hand's card with it.
  EXPECT_EQ(gone, (std::vector<std::size_t>{0, 1}));
  const auto destroyed = w.log.OfKind(Event::Kind::CardDestroyed);
  ASSERT_EQ(destroyed.size(), 52u);
  EXPECT_EQ(destroyed[0].value, 51);
  EXPECT_EQ(destroyed[1].value, 50);
  std::vector<int> deck_order;
  for (std::size_t i = 2; i < destroyed.size(); ++i) deck_order.push_back(destroyed[i].value);
  EXPECT_EQ(deck_order, Range(0, 49));  // bottom card first
}

// Here D is null and there are no players, so teardown must cope with both.
TEST_F(GameFixture, DestructionWithoutADeckIsHarmless) {
  auto g = std::make_unique<TableGame>(1);
  g.reset();
  EXPECT_EQ(w.log.Count(Event::Kind::CardDestroyed), 0u);
}

}  // namespace
}  // namespace vp::test
