/*
 * Checks shuffling and adding to the bottom of a deck. The shuffle tests either script every
 * random draw or let the platform's fallback source supply them, then read the order bottom to top
 * with Values. The log or platform is declared before the deck, so it is still there when the deck
 * destroys its cards.
 */
#include "cards/deck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/cards/card_fixtures.h"

namespace vp::test {
namespace {

// Both functions take the deck size n, so one case serves all the sizes tried.
struct ShuffleCase {
  const char* name;
  std::function<std::uint16_t(int position, int n)> draw;  // position counts from 1 at the bottom
  std::function<std::vector<int>(int n)> expected;
};

// The top card ends at the bottom and the others move up one: n = 5 gives 4, 0, 1, 2, 3. With n =
// 1 the loop adds nothing and the result is 0 alone.
std::vector<int> TopToBottom(int n) {
  std::vector<int> v{n - 1};
  for (int i = 0; i < n - 1; ++i) v.push_back(i);
  return v;
}

// The expected orders are those of exchanging the card at each position, from the bottom, with the
// one at the drawn index. Three cards with draws of 0 go 0 1 2, then 1 0 2, then 2 0 1.
TEST(Deck, ShuffleWithScriptedDraws) {
  const std::vector<ShuffleCase> cases = {
      {"always 0", [](int, int) { return std::uint16_t{0}; }, TopToBottom},
      {"always n-1", [](int, int n) { return static_cast<std::uint16_t>(n - 1); }, TopToBottom},
      {"p-1 at p", [](int p, int) { return static_cast<std::uint16_t>(p - 1); },
       [](int n) { return Range(0, n - 1); }},
  };
  for (const ShuffleCase& c : cases) {
    for (int n : {52, 5, 2, 1}) {
      WithPlatform w;
      Deck deck(0, 0, No);
      for (int v = 0; v < n; ++v) deck.AddCard(NewCard(w.log, static_cast<std::uint16_t>(v)));
      // One draw for each card, the last included; the checks below fail if the shuffle takes more
      // or fewer.
      for (int p = 1; p <= n; ++p) w.platform.PushRandom(c.draw(p, n));
      deck.Shuffle();
      EXPECT_EQ(Values(deck), c.expected(n)) << c.name << " with " << n << " cards";
      EXPECT_EQ(w.platform.RandomCalls(), static_cast<std::size_t>(n)) << c.name;
      EXPECT_EQ(w.platform.PendingRandoms(), 0u) << c.name;
    }
  }
}

TEST(Deck, ShuffleKeepsTheCardsTheirSidesAndPlaces) {
  WithPlatform w;
  Deck deck(0, 0, Maybe);
  for (std::uint16_t v = 0; v < 52; ++v) {
    CardP card = NewCard(w.log, v, v % 3 == 0);
    // Side and place are derived from the value, so they can be checked wherever the card ends up.
    card->PutInPlace(v, static_cast<std::uint16_t>(2 * v));
    deck.AddCard(card);
  }
  deck.Shuffle();
  deck.Shuffle();
  std::vector<int> values = Values(deck);
  EXPECT_NE(values, Range(0, 51));  // the seeded fallback source is not the identity
  // Sorting removes the order, so the comparison shows that no card was lost or doubled.
  std::sort(values.begin(), values.end());
  EXPECT_EQ(values, Range(0, 51));
  EXPECT_EQ(deck.NumInPile, 52);
  for (CardP c = deck.OnBot(); c != nullptr; c = deck.NextCard(c)) {
    EXPECT_EQ(c->FaceUp, c->Value % 3 == 0);
    EXPECT_EQ(c->X, c->Value);
    EXPECT_EQ(c->Y, 2 * c->Value);
  }
  EXPECT_EQ(w.log.Count(Event::Kind::DrawAt) + w.log.Count(Event::Kind::HideAt), 0u);
  // Two shuffles of 52 cards, one draw a card.
  EXPECT_EQ(w.platform.RandomCalls(), 104u);
}

TEST(Deck, ShuffleOfAnEmptyDeckDrawsNothing) {
  WithPlatform w;
  Deck deck(0, 0, No);
  deck.Shuffle();
  EXPECT_TRUE(deck.Empty());
  EXPECT_EQ(w.platform.RandomCalls(), 0u);
}

TEST(Deck, AddToBottomOfAnEmptyDeck) {
  EventLog log;
  Deck deck(0, 0, No);
  CardP card = NewCard(log, 9, true);
  deck.AddToBottom(card);
  EXPECT_EQ(deck.OnTop(), card);
  EXPECT_EQ(deck.OnBot(), card);
  EXPECT_EQ(deck.NumInPile, 1);
  EXPECT_FALSE(card->FaceUp);
}

TEST(Deck, AddToBottomComesOutLast) {
  EventLog log;
  Deck deck(0, 0, Yes);
  for (std::uint16_t v : {1, 2, 3}) deck.AddCard(NewCard(log, v));
  CardP bottom = NewCard(log, 40, false);
  deck.AddToBottom(bottom);
  EXPECT_TRUE(bottom->FaceUp);
  EXPECT_EQ(deck.NumInPile, 4);
  EXPECT_EQ(Values(deck), (std::vector<int>{40, 1, 2, 3}));
  std::vector<int> order;
  // FromTop gives null on an empty deck, which ends the loop; a card taken off belongs to the
  // caller, hence the delete.
  while (CardP c = deck.FromTop()) {
    order.push_back(c->Value);
    delete c;
  }
  EXPECT_EQ(order, (std::vector<int>{3, 2, 1, 40}));
}

TEST(Deck, AddToBottomWithRuleMaybeKeepsTheSide) {
  EventLog log;
  Deck deck(0, 0, Maybe);
  deck.AddCard(NewCard(log, 1));
  CardP up = NewCard(log, 2, true);
  CardP down = NewCard(log, 3, false);
  deck.AddToBottom(up);
  deck.AddToBottom(down);
  EXPECT_TRUE(up->FaceUp);
  EXPECT_FALSE(down->FaceUp);
  EXPECT_EQ(Values(deck), (std::vector<int>{3, 2, 1}));
}

}  // namespace
}  // namespace vp::test
