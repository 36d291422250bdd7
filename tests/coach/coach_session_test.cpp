/*
 * Checks that a session separates recording a hand from pricing it. Record only queues the hand;
 * PricePending analyses what is queued, adds it to the tally and returns how many hands it took.
 * The tally and Latest therefore lag behind Recorded until pricing runs.
 */
#include "coach/coach_session.h"

#include <gtest/gtest.h>

namespace vp {
namespace {

// Three of a kind pays 3 for each quarter, so a bet of 5 wins 15.
const HandRecord JacksKept{ParseHand({"JH", "JS", "3D", "7C", "9H"}), 0b00011, 5, ThreeOfAKind, 15};
const HandRecord RoyalDrawThrownAway{ParseHand({"KH", "QH", "JH", "TH", "2S"}), 0, 2, Nothing, 0};

TEST(CoachSession, RecordingPricesNothing) {
  CoachSession session;
  session.Record(JacksKept);
  session.Record(RoyalDrawThrownAway);
  EXPECT_EQ(session.Recorded(), 2u);
  EXPECT_EQ(session.Pending(), 2u);
  EXPECT_EQ(session.Tally().Hands(), 0);
  EXPECT_FALSE(session.Latest().has_value());
}

TEST(CoachSession, PricingTakesEveryPendingHandIntoTheTallyOnce) {
  CoachSession session;
  session.Record(JacksKept);
  session.Record(RoyalDrawThrownAway);
  EXPECT_EQ(session.PricePending(), 2u);
  EXPECT_EQ(session.PricePending(), 0u);
  EXPECT_EQ(session.Pending(), 0u);
  EXPECT_EQ(session.Recorded(), 2u);
  EXPECT_EQ(session.Tally().Hands(), 2);
  EXPECT_EQ(session.Tally().QuartersBet(), 7);
  EXPECT_EQ(session.Tally().QuartersWon(), 15);
  EXPECT_EQ(session.Tally().Mistakes(), 1);
  ASSERT_TRUE(session.Latest().has_value());
  EXPECT_EQ(session.Latest()->record.dealt, RoyalDrawThrownAway.dealt);
}

TEST(CoachSession, HandsRecordedLaterArePricedLater) {
  CoachSession session;
  session.Record(RoyalDrawThrownAway);
  session.PricePending();
  session.Record(JacksKept);
  // The hand just recorded is still pending, so Latest shows the one priced before it.
  EXPECT_EQ(session.Latest()->record.dealt, RoyalDrawThrownAway.dealt);
  EXPECT_EQ(session.PricePending(), 1u);
  EXPECT_EQ(session.Latest()->record.dealt, JacksKept.dealt);
  EXPECT_EQ(session.Tally().Hands(), 2);
  const HandAnalysis jacks = AnalyzeHand(JacksKept, GamePaySchedule());
  const HandAnalysis royal = AnalyzeHand(RoyalDrawThrownAway, GamePaySchedule());
  // Values are per quarter bet, so each is weighted by its own bet, 5 and 2.
  EXPECT_EQ(session.Tally().Expected(), jacks.chosen_value * 5 + royal.chosen_value * 2);
}

}  // namespace
}  // namespace vp
