// What a front end knows of the table at any moment, kept from its events.

#include "frontend/table_moment.h"

#include <gtest/gtest.h>

namespace vp::test {
namespace {

// The stage, frame, holds and cards are read back after the events that change them, so a failure
// shows which event was mishandled.
TEST(TableMoment, FollowsAHandFromThePromptToTheResult) {
  TableMoment moment;
  EXPECT_EQ(moment.CurrentStage(), TableMoment::Stage::Starting);
  moment.BetPrompt(40);
  EXPECT_EQ(moment.CurrentStage(), TableMoment::Stage::BetPrompt);
  moment.Dealt({1, 2, 3, 4, 5}, 5, 35);
  EXPECT_EQ(moment.CurrentStage(), TableMoment::Stage::ChoosingHolds);
  EXPECT_EQ(moment.Frame(), 0);
  moment.FrameMoved(3);
  moment.HoldChanged(3, true);
  moment.FrameMoved(4);
  EXPECT_EQ(moment.Frame(), 4);
  EXPECT_EQ(moment.Held(), (std::array<bool, 5>{false, false, false, true, false}));
  PlayedHand hand;
  // Position 3, the held one, keeps its card 4 and the other four differ from the deal, so the
  // check on Cards passes only if Result replaces the dealt cards by the drawn ones.
  hand.drawn = {6, 7, 8, 4, 9};
  moment.Result(hand);
  EXPECT_EQ(moment.CurrentStage(), TableMoment::Stage::Result);
  EXPECT_EQ(moment.Cards(), hand.drawn);
}

TEST(TableMoment, ANewDealForgetsTheLastHoldsAndFrame) {
  TableMoment moment;
  moment.Dealt({1, 2, 3, 4, 5}, 1, 39);
  moment.FrameMoved(2);
  moment.HoldChanged(2, true);
  moment.BetPrompt(39);
  // The holds must be gone as soon as the bet prompt is told, before the next deal arrives.
  EXPECT_EQ(moment.Held(), (std::array<bool, 5>{}));
  moment.Dealt({6, 7, 8, 9, 10}, 1, 38);
  EXPECT_EQ(moment.Frame(), 0);
  EXPECT_EQ(moment.Cards(), (FiveCards{6, 7, 8, 9, 10}));
}

TEST(TableMoment, BustAndEndAreStages) {
  TableMoment moment;
  // No deal comes first: the event alone sets the stage.
  moment.Busted();
  EXPECT_EQ(moment.CurrentStage(), TableMoment::Stage::Busted);
  moment.Ended();
  EXPECT_EQ(moment.CurrentStage(), TableMoment::Stage::Ended);
}

}  // namespace
}  // namespace vp::test
