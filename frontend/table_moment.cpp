#include "frontend/table_moment.h"

namespace vp {

void TableMoment::Enter(Stage stage) {
  stage_ = stage;
  ++turn_;
}

void TableMoment::BetPrompt(std::int32_t stake) {
  stake_ = stake;
  held_ = {};
  Enter(Stage::BetPrompt);
}

void TableMoment::Dealt(const FiveCards& cards, std::uint8_t bet, std::int32_t stake) {
  cards_ = cards;
  bet_ = bet;
  stake_ = stake;
  frame_ = 0;
  held_ = {};
  Enter(Stage::ChoosingHolds);
}

void TableMoment::HoldChanged(int position, bool held) {
  // Keeps the frame on the toggled card even if no FrameMoved came before.
  frame_ = position;
  held_[position] = held;
}

void TableMoment::Result(const PlayedHand& hand) {
  cards_ = hand.drawn;
  held_ = hand.held;
  stake_ = hand.stake;
  Enter(Stage::Result);
}

const char* StageName(TableMoment::Stage stage) {
  switch (stage) {
    case TableMoment::Stage::Starting:
      return "starting";
    case TableMoment::Stage::BetPrompt:
      return "bet";
    case TableMoment::Stage::ChoosingHolds:
      return "holds";
    case TableMoment::Stage::Drawing:
      return "drawing";
    case TableMoment::Stage::Result:
      return "result";
    case TableMoment::Stage::Busted:
      return "busted";
    case TableMoment::Stage::Ended:
      return "over";
  }
  return "starting";
}

}  // namespace vp
