/*
 * Builds one PlayedHand by following display calls through the phases. StakeShown moves on
 * according to which way the five cards face, BottomCleared records the holds, and Payout
 * completes the record and hands it to the observer. A different face-down deal restarts the
 * sequence from any phase.
 */
#include "table/hand_watch.h"

#include <algorithm>

namespace vp {

namespace {

bool AllFaceUp(const PokerGame& game) {
  // A null place counts as neither up nor down, so an incomplete layout advances no phase.
  return std::all_of(game.Layout.begin(), game.Layout.end(),
                     [](CardP card) { return card != nullptr && card->FaceUp; });
}

bool AllFaceDown(const PokerGame& game) {
  return std::all_of(game.Layout.begin(), game.Layout.end(),
                     [](CardP card) { return card != nullptr && !card->FaceUp; });
}

std::array<std::uint8_t, 5> Values(const PokerGame& game) {
  std::array<std::uint8_t, 5> values{};
  for (int i = 0; i < PokerGame::Positions; ++i) {
    // Reads each card without a null check; both callers run only after AllFaceUp.
    values[i] = static_cast<std::uint8_t>(game.Layout[i]->Value);
  }
  return values;
}

}  // namespace

void HandWatch::StakeShown(const PokerGame& game) {
  if (observer_ == nullptr) return;
  if (AllFaceDown(game)) {
    StakeShownFaceDown(game);
  } else if (phase_ == Phase::HoldsChosen && AllFaceUp(game)) {
    Payout(game);
  }
}

void HandWatch::StakeShownFaceDown(const PokerGame& game) {
  // A new deal brings other cards; the same five mean the bet was taken.
  if (phase_ == Phase::Dealt && deal_ == game.Layout) {
    stake_after_bet_ = game.Stake;
    // Stake 40 before and 35 after gives a bet of 5.
    hand_.bet = static_cast<std::uint8_t>(stake_before_bet_ - stake_after_bet_);
    phase_ = Phase::BetTaken;
    return;
  }
  deal_ = game.Layout;
  stake_before_bet_ = game.Stake;
  phase_ = Phase::Dealt;
}

void HandWatch::BottomCleared(const PokerGame& game) {
  if (observer_ == nullptr || phase_ != Phase::BetTaken || !AllFaceUp(game)) return;
  hand_.dealt = Values(game);
  hand_.held = game.Hold;
  phase_ = Phase::HoldsChosen;
}

void HandWatch::Payout(const PokerGame& game) {
  hand_.drawn = Values(game);
  hand_.result = game.Analyze();
  // Counted from the stake after the bet: 35 rising to 40 gives 5, though the player is only
  // level.
  hand_.won = game.Stake - stake_after_bet_;
  hand_.stake = game.Stake;
  phase_ = Phase::Idle;
  observer_->HandPlayed(hand_);
}

}  // namespace vp
