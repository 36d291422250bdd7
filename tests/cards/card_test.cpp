/*
 * Checks a single card through RecordingCard, whose painting calls become events in an EventLog.
 * The tests cover how a value maps to rank, suit and pip colour, that turning and placing log
 * nothing, and that the other operations pass on the card's own position.
 */
#include "cards/card.h"

#include <gtest/gtest.h>

#include <string_view>

#include "tests/cards/card_fixtures.h"

namespace vp::test {
namespace {

TEST(Card, EncodingOfRankAndSuit) {
  EventLog log;
  struct Case {
    std::uint16_t value;
    int rank, suit;
  };
  // The first and last card of each suit, plus one from the middle: 22 is 13 + 9, so suit 1, rank
  // 9.
  for (Case c : {Case{0, 0, 0}, Case{12, 12, 0}, Case{13, 0, 1}, Case{25, 12, 1}, Case{26, 0, 2},
                 Case{38, 12, 2}, Case{39, 0, 3}, Case{51, 12, 3}, Case{22, 9, 1}}) {
    RecordingCard card(c.value, 1, false, log);
    EXPECT_EQ(card.GetRank(), c.rank) << c.value;
    EXPECT_EQ(card.GetSuit(), c.suit) << c.value;
  }
}

TEST(Card, ConstructionSetsColoursSideAndNoPosition) {
  EventLog log;
  for (std::uint16_t v = 0; v < 52; ++v) {
    RecordingCard card(v, 7, v % 2 == 1, log);
    EXPECT_EQ(card.Value, v);
    // Suits 0 and 1 (values below 26) have colour 12, suits 2 and 3 colour 0.
    EXPECT_EQ(card.PipColor, v < 26 ? 12 : 0) << v;
    EXPECT_EQ(card.TableColor, 7);
    EXPECT_EQ(card.FaceUp, v % 2 == 1);
    EXPECT_EQ(card.X, 0);
    EXPECT_EQ(card.Y, 0);
  }
}

TEST(Card, PipsAndSuits) {
  EXPECT_EQ(std::string_view(Pips), "A23456789TJQK");
  EXPECT_EQ(Pips[0], 'A');
  EXPECT_EQ(Pips[9], 'T');
  EXPECT_EQ(Pips[12], 'K');
  EXPECT_EQ(std::string_view(Suits), "\x03\x04\x05\x06");
}

TEST(Card, TurningAndPlacingPaintNothing) {
  EventLog log;
  RecordingCard card(5, 1, false, log);
  card.TurnUp();
  EXPECT_TRUE(card.FaceUp);
  card.TurnDown();
  EXPECT_FALSE(card.FaceUp);
  card.PutInPlace(150, 120);
  EXPECT_EQ(card.X, 150);
  EXPECT_EQ(card.Y, 120);
  EXPECT_EQ(log.Size(), 0u);
}

TEST(Card, OperationsAtOwnPositionForward) {
  EventLog log;
  RecordingCard card(40, 1, true, log);
  card.PutInPlace(270, 120);
  card.Display();
  card.Hide();
  card.PointT(1);
  card.Unpoin(7);
  // Stops the test here on a wrong count, because the lines below index four events.
  ASSERT_EQ(log.Size(), 4u) << log.Dump();
  const auto& e = log.Events();
  EXPECT_EQ(e[0].kind, Event::Kind::DrawAt);
  EXPECT_EQ(e[1].kind, Event::Kind::HideAt);
  EXPECT_EQ(e[2].kind, Event::Kind::PointTo);
  EXPECT_EQ(e[3].kind, Event::Kind::Unpoint);
  for (const Event& ev : e) {
    EXPECT_EQ(ev.a, 270);
    EXPECT_EQ(ev.b, 120);
    EXPECT_EQ(ev.value, 40);
  }
  // The argument given to PointT and Unpoin arrives as c, beside the position in a and b.
  EXPECT_EQ(e[2].c, 1);
  EXPECT_EQ(e[3].c, 7);
}

}  // namespace
}  // namespace vp::test
