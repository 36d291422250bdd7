#pragma once

#include <array>
#include <cstdint>

#include "frontend/table_listener.h"
#include "poker/poker_game.h"

namespace vp {

// What the table shows now, kept from what it tells: the moment of the hand,
// the cards (the five dealt, then the five scored), the frame, the holds,
// the stake and the last bet. This is the one account of the moment for
// every front end: the desktop's taps go by it, and the page is handed it
// with each event.
class TableMoment : public TableListener {
 public:
  enum class Stage { Starting, BetPrompt, ChoosingHolds, Drawing, Result, Busted, Ended };

  Stage CurrentStage() const { return stage_; }
  // Counts the moments: one more at every stage the table tells, so that a
  // front end can tell one result from the next.
  std::uint64_t Turn() const { return turn_; }
  const FiveCards& Cards() const { return cards_; }
  int Frame() const { return frame_; }
  const std::array<bool, 5>& Held() const { return held_; }
  std::int32_t Stake() const { return stake_; }
  // 0 until the first bet of the game.
  std::uint8_t Bet() const { return bet_; }

  void BetPrompt(std::int32_t stake) override;
  void Dealt(const FiveCards& cards, std::uint8_t bet, std::int32_t stake) override;
  void FrameMoved(int position) override { frame_ = position; }
  void HoldChanged(int position, bool held) override;
  void HoldsEnded() override { Enter(Stage::Drawing); }
  // The card shows at its place: the moment's cards are those shown.
  void CardDrawn(int position, std::uint8_t card) override { cards_[position] = card; }
  void Result(const PlayedHand& hand) override;
  void Busted() override { Enter(Stage::Busted); }
  void Ended() override { Enter(Stage::Ended); }

 private:
  void Enter(Stage stage);

  Stage stage_ = Stage::Starting;
  std::uint64_t turn_ = 0;
  FiveCards cards_{};
  int frame_ = 0;
  std::array<bool, 5> held_{};
  std::int32_t stake_ = StartingStake;
  std::uint8_t bet_ = 0;
};

// The stage's name on the page: "starting", "bet", "holds", "drawing",
// "result", "busted" or "over".
const char* StageName(TableMoment::Stage stage);

}  // namespace vp
