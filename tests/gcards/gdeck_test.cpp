// The graphic deck and the cards it builds.

#include "gcards/gdeck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>

#include "gcards/artwork.h"
#include "gcards/gcard.h"
#include "gcards/pip_locations.h"
#include "tests/gcards/deletion_log.h"
#include "tests/support/case_names.h"

namespace vp {
namespace {

// Walks from the bottom card upwards, so the values must come out as 0 to 51 with the last one on
// top.
TEST(GDeck, HoldsFiftyTwoGraphicCardsInOrderFaceDown) {
  GDeck deck(0, 0, 1);
  EXPECT_EQ(deck.NumInPile, 52);
  EXPECT_EQ(deck.X, 0);
  EXPECT_EQ(deck.Y, 0);
  int expected = 0;
  for (CardP card = deck.OnBot(); card != nullptr; card = deck.NextCard(card)) {
    // Stops the walk if the pile holds too many cards or its links run in a circle.
    ASSERT_LT(expected, 52);
    EXPECT_EQ(card->Value, expected);
    EXPECT_FALSE(card->FaceUp);
    EXPECT_EQ(card->X, 0);
    EXPECT_EQ(card->Y, 0);
    EXPECT_EQ(card->TableColor, 1);
    // The pile hands out Card pointers; the cast proves that the objects behind them are graphic
    // cards.
    EXPECT_NE(dynamic_cast<GCardP>(card), nullptr);
    ++expected;
  }
  EXPECT_EQ(expected, 52);
  EXPECT_EQ(deck.OnTop()->Value, 51);
}

TEST(GDeck, KeepsItsPositionAndHandsItsTableColourToEveryCard) {
  GDeck deck(30, 120, 2);
  EXPECT_EQ(deck.X, 30);
  EXPECT_EQ(deck.Y, 120);
  EXPECT_EQ(deck.FaceUp, No);
  for (CardP card = deck.OnBot(); card != nullptr; card = deck.NextCard(card)) {
    EXPECT_EQ(card->TableColor, 2);
  }
}

// Notes the card addresses while the deck still lives, then counts how often each turns up among
// the deletions. A count of 0 would be a leak, 2 a double delete.
TEST(GDeck, DestroysEveryCardExactlyOnce) {
  auto deck = std::make_unique<GDeck>(0, 0, 1);
  std::map<const void*, int> deletions;
  for (CardP card = deck->OnBot(); card != nullptr; card = deck->NextCard(card)) {
    deletions[card] = 0;
  }
  ASSERT_EQ(deletions.size(), 52u);
  const void* const deck_address = deck.get();
  {
    // The log is opened after the map is filled and closed with this block, so it covers little
    // more than the deck's destruction.
    test::DeletionLog log;
    deck.reset();
    for (const void* p : log.Deleted()) {
      // The log also holds addresses that are not cards. Looking them up with count avoids adding
      // them to the map, as the index operator would.
      if (deletions.count(p)) ++deletions[p];
    }
    EXPECT_EQ(std::count(log.Deleted().begin(), log.Deleted().end(), deck_address), 1);
  }
  for (const auto& [card, times] : deletions) EXPECT_EQ(times, 1) << card;
}

// FromTop must take the card out of the pile as well as return it, or the deck would delete a card
// that the unique_ptr still owns.
TEST(GDeck, ReleasesACardTakenOffOnlyWithItsNewOwner) {
  auto deck = std::make_unique<GDeck>(0, 0, 1);
  std::unique_ptr<Card> taken(deck->FromTop());
  ASSERT_NE(taken, nullptr);
  const void* const taken_address = taken.get();
  test::DeletionLog log;
  deck.reset();
  EXPECT_EQ(std::count(log.Deleted().begin(), log.Deleted().end(), taken_address), 0);
  // The former top card must still be readable after its deck is gone.
  EXPECT_EQ(taken->Value, 51);
}

class GCardOfEveryValue : public ::testing::TestWithParam<int> {};

// Compares addresses, so a card has to point at the shared artwork and at its rank's entry in
// PipLocations, not at copies. Value 27, for instance, is 2 * 13 + 1: suit 2, rank 1, with the
// club pictures and colour 6.
TEST_P(GCardOfEveryValue, TakesTheArtworkAndPipPlacesOfItsSuitAndRank) {
  const int value = GetParam();
  const int rank = RankOf(value);
  const int suit = SuitOf(value);
  GCard card(static_cast<std::uint16_t>(value), 3, true);
  const void* big[] = {BigHeart, BigDiamond, BigClub, BigSpade};
  const void* small[] = {SmHeart, SmDiamond, SmClub, SmSpade};
  EXPECT_EQ(card.BigPip, big[suit]);
  EXPECT_EQ(card.SmPip, small[suit]);
  EXPECT_EQ(card.PL, &PipLocations[rank]);
  EXPECT_EQ(card.PipColor, suit < 2 ? 12 : 6);
  EXPECT_EQ(card.TableColor, 3);
  EXPECT_TRUE(card.FaceUp);
  EXPECT_EQ(card.GetRank(), rank);
  EXPECT_EQ(card.GetSuit(), suit);
}

INSTANTIATE_TEST_SUITE_P(AllFiftyTwo, GCardOfEveryValue, ::testing::Range(0, 52),
                         [](const auto& info) { return test::CardCaseName(info.param); });

}  // namespace
}  // namespace vp
