#pragma once

#include <array>
#include <cstdint>

#include "poker/poker_game.h"
#include "table/table_observer.h"

namespace vp {

// Follows one hand through the table's display operations and the cards on
// the table, and tells the observer at the payout. A hand shows its stake
// three times: after the face-down deal, after the bet is taken (the same
// five cards, still face down) and after the payout; the message area is
// cleared with all five cards face up only when Enter ends the holds.
//
// With no observer installed it does nothing at all.
class HandWatch {
 public:
  // The observer is not owned and must outlive the watch or be replaced by
  // nullptr first.
  void Install(TableObserver* observer) { observer_ = observer; }

  void StakeShown(const PokerGame& game);
  void BottomCleared(const PokerGame& game);

 private:
  enum class Phase { Idle, Dealt, BetTaken, HoldsChosen };

  void StakeShownFaceDown(const PokerGame& game);
  void Payout(const PokerGame& game);

  TableObserver* observer_ = nullptr;
  Phase phase_ = Phase::Idle;
  std::array<CardP, PokerGame::Positions> deal_{};
  std::int32_t stake_before_bet_ = 0;
  std::int32_t stake_after_bet_ = 0;
  PlayedHand hand_{};
};

}  // namespace vp
