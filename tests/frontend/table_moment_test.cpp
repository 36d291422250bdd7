// What a front end knows of the table at any moment, kept from its events.

#include "frontend/table_moment.h"

#include <gtest/gtest.h>

#include "frontend/play_table.h"
#include "graphics/graph.h"
#include "tests/support/scripted_platform.h"
#include "tests/table/reference_paint.h"

namespace vp::test {
namespace {

TEST(TableMoment, FollowsAHandFromThePromptToTheResult) {
  TableMoment moment;
  EXPECT_EQ(moment.CurrentStage(), TableMoment::Stage::Starting);
  EXPECT_EQ(moment.Bet(), 0) << "no bet yet";
  EXPECT_EQ(moment.Stake(), StartingStake);
  moment.BetPrompt(40);
  EXPECT_EQ(moment.CurrentStage(), TableMoment::Stage::BetPrompt);
  moment.Dealt({1, 2, 3, 4, 5}, 5, 35);
  EXPECT_EQ(moment.CurrentStage(), TableMoment::Stage::ChoosingHolds);
  EXPECT_EQ(moment.Cards(), (FiveCards{1, 2, 3, 4, 5}));
  EXPECT_EQ(moment.Frame(), 0);
  EXPECT_EQ(moment.Bet(), 5);
  EXPECT_EQ(moment.Stake(), 35);
  moment.FrameMoved(3);
  moment.HoldChanged(3, true);
  moment.FrameMoved(4);
  EXPECT_EQ(moment.Frame(), 4);
  EXPECT_EQ(moment.Held(), (std::array<bool, 5>{false, false, false, true, false}));
  moment.HoldsEnded();
  EXPECT_EQ(moment.CurrentStage(), TableMoment::Stage::Drawing);
  const std::uint64_t drawing = moment.Turn();
  moment.CardDrawn(0, 6);
  moment.CardDrawn(1, 7);
  EXPECT_EQ(moment.Cards(), (FiveCards{6, 7, 3, 4, 5})) << "the cards shown so far";
  EXPECT_EQ(moment.Turn(), drawing) << "a card drawn is not a new stage";
  PlayedHand hand;
  hand.drawn = {6, 7, 8, 4, 9};
  hand.held = {false, false, false, true, false};
  hand.stake = 45;
  moment.Result(hand);
  EXPECT_EQ(moment.CurrentStage(), TableMoment::Stage::Result);
  EXPECT_EQ(moment.Cards(), hand.drawn);
  EXPECT_EQ(moment.Held(), hand.held);
  EXPECT_EQ(moment.Stake(), 45);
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

TEST(TableMoment, EveryStageToldIsANewTurnButFramesAndHoldsAreNot) {
  TableMoment moment;
  std::uint64_t turn = moment.Turn();
  const auto next_turn = [&] {
    EXPECT_GT(moment.Turn(), turn);
    turn = moment.Turn();
  };
  moment.Result(PlayedHand{});
  next_turn();
  moment.BetPrompt(40);
  next_turn();
  moment.Dealt({1, 2, 3, 4, 5}, 1, 39);
  next_turn();
  moment.FrameMoved(1);
  moment.HoldChanged(1, true);
  EXPECT_EQ(moment.Turn(), turn);
  moment.HoldsEnded();
  next_turn();
  moment.Result(PlayedHand{});
  next_turn();
  moment.Busted();
  next_turn();
  moment.Ended();
  next_turn();
}

// The bet the space bar repeats ("Same bet") lasts as long as the game: each
// game has a moment of its own (the page starts a new module for a new
// game), which knows no bet until that game's first.
TEST(TableMoment, TheLastBetLastsTheGameAndANewGameKnowsNone) {
  EventLog log;
  ScriptedPlatform first_platform(log);
  first_platform.PushKeys({'5', 13, 'x', 27});
  TableMoment first;
  PlayTable(MemoryDriver(), first_platform, first);
  EXPECT_EQ(first.CurrentStage(), TableMoment::Stage::Ended);
  EXPECT_EQ(first.Bet(), 5) << "kept through the next prompt of the game";

  ScriptedPlatform next_platform(log);
  next_platform.PushKeys({27});
  TableMoment next;
  PlayTable(MemoryDriver(), next_platform, next);
  EXPECT_EQ(next.CurrentStage(), TableMoment::Stage::Ended);
  EXPECT_EQ(next.Bet(), 0) << "a new game's space bar repeats no bet";
  EXPECT_EQ(next.Stake(), 40);
}

TEST(TableMoment, EachStageHasThePagesName) {
  using Stage = TableMoment::Stage;
  const std::pair<Stage, const char*> names[] = {
      {Stage::Starting, "starting"}, {Stage::BetPrompt, "bet"}, {Stage::ChoosingHolds, "holds"},
      {Stage::Drawing, "drawing"},   {Stage::Result, "result"}, {Stage::Busted, "busted"},
      {Stage::Ended, "over"},
  };
  for (const auto& [stage, name] : names) EXPECT_STREQ(StageName(stage), name);
}

}  // namespace
}  // namespace vp::test
