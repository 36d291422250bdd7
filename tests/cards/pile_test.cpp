/*
 * Checks the pile of cards: the side a card takes when added, taking from the top, showing,
 * walking, sorting and destruction. A pile owns the cards on it, while a card returned by FromTop
 * is the test's to delete. Painting is judged by the events logged, and each log is declared
 * before its piles because dying cards still write to it.
 */
#include "cards/pile.h"

#include <gtest/gtest.h>

#include "tests/cards/card_fixtures.h"

namespace vp::test {
namespace {

TEST(Pile, StartsEmpty) {
  Pile pile(3, 4, Maybe);
  EXPECT_TRUE(pile.Empty());
  EXPECT_EQ(pile.NumInPile, 0);
  EXPECT_EQ(pile.X, 3);
  EXPECT_EQ(pile.Y, 4);
  EXPECT_EQ(pile.FaceUp, Maybe);
  EXPECT_EQ(pile.OnTop(), nullptr);
  EXPECT_EQ(pile.OnBot(), nullptr);
}

TEST(Pile, AddCardTurnsByTheRule) {
  EventLog log;
  struct Case {
    Decision rule;
    bool before, after;
  };
  // No turns a card down, Yes turns it up and Maybe leaves it; each rule is tried from both sides.
  for (Case c : {Case{No, true, false}, Case{No, false, false}, Case{Yes, false, true},
                 Case{Yes, true, true}, Case{Maybe, true, true}, Case{Maybe, false, false}}) {
    Pile pile(0, 0, c.rule);
    CardP card = NewCard(log, 3, c.before);
    pile.AddCard(card);
    EXPECT_EQ(card->FaceUp, c.after) << "rule " << int(c.rule) << " from " << c.before;
    EXPECT_EQ(pile.OnTop(), card);
    EXPECT_EQ(pile.NumInPile, 1);
  }
  EXPECT_EQ(log.Count(Event::Kind::DrawAt) + log.Count(Event::Kind::HideAt), 0u);
}

TEST(Pile, FromTopReturnsTheLatestAdded) {
  EventLog log;
  Pile pile(0, 0, Maybe);
  CardP a = NewCard(log, 1, true);
  CardP b = NewCard(log, 2, false);
  pile.AddCard(a);
  pile.AddCard(b);
  // Gives the card a place of its own, to show that FromTop changes neither its place nor its
  // side.
  b->PutInPlace(30, 120);
  EXPECT_EQ(pile.FromTop(), b);
  EXPECT_EQ(pile.NumInPile, 1);
  EXPECT_FALSE(b->FaceUp);
  EXPECT_EQ(b->X, 30);
  EXPECT_EQ(b->Y, 120);
  EXPECT_EQ(pile.FromTop(), a);
  EXPECT_TRUE(pile.Empty());
  EXPECT_EQ(pile.FromTop(), nullptr);
  EXPECT_EQ(pile.NumInPile, 0);
  delete a;
  delete b;
}

// Records, when asked to erase itself, whether it was still on its pile.
class WatchingCard : public RecordingCard {
 public:
  WatchingCard(EventLog& log, const Pile& pile) : RecordingCard(0, 1, false, log), pile_(pile) {}
  void HideAt(std::uint16_t x, std::uint16_t y) override {
    // True only while this is the pile's single card and FromTop has not yet unlinked it, so
    // erasing must come before removal.
    still_on_pile = pile_.OnTop() == this && pile_.NumInPile == 1;
    RecordingCard::HideAt(x, y);
  }
  bool still_on_pile = false;

 private:
  const Pile& pile_;
};

TEST(Pile, FromTopErasesOnlyTheLastCardOfAPlacedPile) {
  struct Case {
    std::uint16_t x, y;
    int cards;
    std::size_t hides;
  };
  // A pile at 0, 0 counts as not placed and erases nothing; 0, 5 shows that one coordinate other
  // than zero is enough. With two or three cards, another remains to be seen, so no erasing is
  // expected.
  for (Case c : {Case{0, 0, 1, 0}, Case{10, 20, 1, 1}, Case{0, 5, 1, 1}, Case{10, 20, 2, 0},
                 Case{10, 20, 3, 0}}) {
    EventLog log;
    Pile pile(c.x, c.y, No);
    // Starts at 1 to put one card fewer than c.cards below the watching card.
    for (int i = 1; i < c.cards; ++i) pile.AddCard(NewCard(log, static_cast<std::uint16_t>(i)));
    auto* top = new WatchingCard(log, pile);
    // Differs from every pile position above, so the checks on e.a and e.b can tell the pile's
    // place from the card's.
    top->PutInPlace(200, 200);
    pile.AddCard(top);
    CardP taken = pile.FromTop();
    EXPECT_EQ(taken, top);
    ASSERT_EQ(log.Count(Event::Kind::HideAt), c.hides) << c.x << "," << c.y << " " << c.cards;
    EXPECT_EQ(log.Count(Event::Kind::DrawAt), 0u);
    if (c.hides == 1) {
      const Event e = log.OfKind(Event::Kind::HideAt)[0];
      EXPECT_EQ(e.a, c.x);
      EXPECT_EQ(e.b, c.y);
      EXPECT_TRUE(top->still_on_pile);
    }
    delete taken;
  }
}

TEST(Pile, DisplayAndHideShowTheTopCardAtThePilesPlace) {
  EventLog log;
  Pile pile(40, 50, Yes);
  // An empty pile has no top card to show or erase, so both calls must log nothing.
  pile.Display();
  pile.Hide();
  EXPECT_EQ(log.Size(), 0u);
  pile.AddCard(NewCard(log, 1));
  CardP top = NewCard(log, 2);
  // The card's own place differs from the pile's: painting must use 40, 50 and leave 7, 8
  // unchanged.
  top->PutInPlace(7, 8);
  pile.AddCard(top);
  pile.Display();
  pile.Hide();
  ASSERT_EQ(log.Size(), 2u) << log.Dump();
  EXPECT_EQ(log.Events()[0].kind, Event::Kind::DrawAt);
  EXPECT_EQ(log.Events()[1].kind, Event::Kind::HideAt);
  for (const Event& e : log.Events()) {
    EXPECT_EQ(e.value, 2);
    EXPECT_EQ(e.a, 40);
    EXPECT_EQ(e.b, 50);
    EXPECT_TRUE(e.face_up);
  }
  EXPECT_EQ(top->X, 7);
  EXPECT_EQ(top->Y, 8);
}

TEST(Pile, NextAndPrevStopAtTheEnds) {
  EventLog log;
  Pile pile(0, 0, No);
  FillInOrder(pile, log);
  // Next leads towards the top and Prev towards the bottom, each ending in null.
  EXPECT_EQ(pile.NextCard(pile.OnTop()), nullptr);
  EXPECT_EQ(pile.PrevCard(pile.OnBot()), nullptr);
  EXPECT_EQ(pile.NextCard(pile.OnBot())->Value, 1);
  EXPECT_EQ(pile.PrevCard(pile.OnTop())->Value, 50);
  EXPECT_EQ(Values(pile), Range(0, 51));
}

TEST(Pile, DestructionDestroysEveryCardBottomFirst) {
  EventLog log;
  {
    // The inner block ends the pile's life, so its destruction is in the log before the checks
    // read it.
    Pile pile(0, 0, No);
    // Neither rising nor falling, so the expected order can only be the order of adding.
    for (std::uint16_t v : {7, 3, 9}) pile.AddCard(NewCard(log, v));
  }
  const auto destroyed = log.OfKind(Event::Kind::CardDestroyed);
  ASSERT_EQ(destroyed.size(), 3u);
  EXPECT_EQ(destroyed[0].value, 7);
  EXPECT_EQ(destroyed[1].value, 3);
  EXPECT_EQ(destroyed[2].value, 9);
}

// The order of Sort(false): by rank, then by suit within a rank, so 0, 13, 26, 39, 1, 14 and so on
// up to 51.
std::vector<int> SortedByRank() {
  std::vector<int> v;
  for (int rank = 0; rank < 13; ++rank)
    for (int suit = 0; suit < 4; ++suit) v.push_back(suit * 13 + rank);
  return v;
}

TEST(Pile, SortFullDeckBothWaysFromAnyOrder) {
  // Supplies the random draws that Shuffle needs.
  WithPlatform w;
  for (int round = 0; round < 3; ++round) {
    Deck deck(0, 0, No);
    // Round 0 starts from the exact reverse, the later rounds from a shuffled deck. Sorting by
    // value, by rank and by value again also makes each sort start from the other's result.
    if (round == 0) {
      for (int v = 51; v >= 0; --v) deck.AddCard(NewCard(w.log, static_cast<std::uint16_t>(v)));
    } else {
      FillInOrder(deck, w.log);
      deck.Shuffle();
    }
    deck.Sort(true);
    EXPECT_EQ(Values(deck), Range(0, 51)) << "round " << round;
    deck.Sort(false);
    EXPECT_EQ(Values(deck), SortedByRank()) << "round " << round;
    deck.Sort(true);
    EXPECT_EQ(Values(deck), Range(0, 51)) << "round " << round;
  }
}

TEST(Pile, SortOfShortPiles) {
  EventLog log;
  Pile empty(0, 0, No);
  empty.Sort(true);
  EXPECT_TRUE(empty.Empty());
  Pile one(0, 0, No);
  one.AddCard(NewCard(log, 30));
  one.Sort(false);
  EXPECT_EQ(Values(one), std::vector<int>{30});
  Pile two(0, 0, No);
  // Value 39 is suit 3, rank 0, and value 1 is suit 0, rank 1, so the two sorts must order this
  // pair differently.
  two.AddCard(NewCard(log, 39));
  two.AddCard(NewCard(log, 1));
  two.Sort(true);
  EXPECT_EQ(Values(two), (std::vector<int>{1, 39}));
  two.Sort(false);  // by rank the Ace of spades lies below the Two of hearts
  EXPECT_EQ(Values(two), (std::vector<int>{39, 1}));
  EXPECT_EQ(log.Count(Event::Kind::DrawAt), 0u);
}

}  // namespace
}  // namespace vp::test
