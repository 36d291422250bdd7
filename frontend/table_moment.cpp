/*
 * Overwrites its fields on each listener call, so they can be read at any time between calls.
 */
#include "frontend/table_moment.h"

namespace vp {

void TableMoment::BetPrompt(std::int32_t) {
  stage_ = Stage::BetPrompt;
  held_ = {};
}

void TableMoment::Dealt(const FiveCards& cards, std::uint8_t, std::int32_t) {
  stage_ = Stage::ChoosingHolds;
  cards_ = cards;
  frame_ = 0;
  held_ = {};
}

void TableMoment::HoldChanged(int position, bool held) {
  // Keeps the frame on the toggled card even if no FrameMoved came before.
  frame_ = position;
  held_[position] = held;
}

void TableMoment::Result(const PlayedHand& hand) {
  stage_ = Stage::Result;
  cards_ = hand.drawn;
}

}  // namespace vp
