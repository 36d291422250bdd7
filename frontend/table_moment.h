#pragma once

#include <array>
#include <cstdint>

#include "frontend/table_listener.h"

namespace vp {

// What the table shows now, kept from what it tells: the moment of the hand,
// the cards, the frame and the holds.
class TableMoment : public TableListener {
 public:
  enum class Stage { Starting, BetPrompt, ChoosingHolds, Drawing, Result, Busted, Ended };

  Stage CurrentStage() const { return stage_; }
  const FiveCards& Cards() const { return cards_; }
  int Frame() const { return frame_; }
  const std::array<bool, 5>& Held() const { return held_; }

  void BetPrompt(std::int32_t stake) override;
  void Dealt(const FiveCards& cards, std::uint8_t bet, std::int32_t stake) override;
  void FrameMoved(int position) override { frame_ = position; }
  void HoldChanged(int position, bool held) override;
  void Result(const PlayedHand& hand) override;
  void HoldsEnded() override { stage_ = Stage::Drawing; }
  void Busted() override { stage_ = Stage::Busted; }
  void Ended() override { stage_ = Stage::Ended; }

 private:
  Stage stage_ = Stage::Starting;
  FiveCards cards_{};
  int frame_ = 0;
  std::array<bool, 5> held_{};
};

}  // namespace vp
