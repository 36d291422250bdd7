/*
 * Builds a full deck of 52 plain cards for each test, disturbs it in one way and checks that the
 * audit notices. Cards linked in the deck are left to it, while a card taken out belongs to the
 * test until it is added again.
 */
#include "tests/handcheck/deck_audit.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vp::check {
namespace {

class PlainCard : public Card {
 public:
  explicit PlainCard(std::uint16_t value) : Card(value, 1, false) {}
  void DrawAt(std::uint16_t, std::uint16_t) override {}
  void HideAt(std::uint16_t, std::uint16_t) override {}
  void PointTo(std::uint16_t, std::uint16_t, std::uint8_t) override {}
  void Unpoint(std::uint16_t, std::uint16_t, std::uint8_t) override {}
};

class DeckAuditTest : public testing::Test {
 protected:
  DeckAuditTest() {
    for (std::uint16_t v = 0; v < 52; ++v) deck.AddCard(new PlainCard(v));
  }

  std::vector<std::string> Audit(std::size_t expected) {
    std::vector<std::string> problems;
    AuditDeck(deck, expected, problems);
    return problems;
  }

  Deck deck{0, 0, No};
};

TEST_F(DeckAuditTest, AFullDeckFaceDownPasses) {
  EXPECT_TRUE(Audit(52).empty());
  std::vector<std::string> problems;
  EXPECT_EQ(WalkDeck(deck, problems).size(), 52u);
}

TEST_F(DeckAuditTest, AFaceUpCardIsReported) {
  deck.OnTop()->TurnUp();
  EXPECT_EQ(Audit(52).size(), 1u);
}

TEST_F(DeckAuditTest, AMissingCardIsReported) {
  std::unique_ptr<Card> taken(deck.FromTop());
  EXPECT_FALSE(Audit(52).empty());
  EXPECT_TRUE(Audit(51).empty());
}

TEST_F(DeckAuditTest, ACountOutOfStepIsReported) {
  // The links still hold 52 cards, so the size check passes and the comparison with NumInPile has
  // to object.
  ++deck.NumInPile;
  EXPECT_FALSE(Audit(52).empty());
  --deck.NumInPile;
}

TEST_F(DeckAuditTest, ATwinCardIsReported) {
  std::unique_ptr<Card> taken(deck.FromTop());
  // One card out and one in keeps both counts at 52, which leaves the doubled value 0 as the thing
  // to find.
  deck.AddCard(new PlainCard(0));
  EXPECT_FALSE(Audit(52).empty());
}

TEST_F(DeckAuditTest, ALinkThatNeverComesBackIsReported) {
  // The third card links back to the first, so the walk never reaches the top.
  Node* first = deck.Cards.Last->Next;
  Node* third = first->Next->Next;
  Node* fourth = third->Next;
  third->Next = first;
  std::vector<std::string> problems;
  WalkDeck(deck, problems);
  EXPECT_FALSE(problems.empty());
  third->Next = fourth;  // mended, so the deck can be torn down
}

TEST_F(DeckAuditTest, TableCardsAlsoOnTheDeckAreReported) {
  std::array<CardP, 5> layout{};
  // Taking five cards leaves 47 linked, just what the audit expects beside a full table.
  for (CardP& card : layout) card = deck.FromTop();
  std::vector<std::string> problems;
  AuditTableAgainstDeck(deck, layout, problems);
  EXPECT_TRUE(problems.empty());

  std::array<CardP, 5> twice = layout;
  // Position 4 now shares a card with the deck, and the card it replaced is in neither place.
  twice[4] = deck.OnBot();
  problems.clear();
  AuditTableAgainstDeck(deck, twice, problems);
  EXPECT_FALSE(problems.empty());
  // Uses the untouched layout, so that all five cards taken above go back, including the one
  // missing from twice.
  for (CardP card : layout) deck.AddCard(card);
}

}  // namespace
}  // namespace vp::check
