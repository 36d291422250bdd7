#include "frontend/reporting_table.h"

namespace vp {

ReportingTable::ReportingTable(std::uint8_t table_color, GraphicsDriver& driver,
                               TableListener& listener)
    : Vistable(table_color, driver), listener_(listener) {}

FiveCards ReportingTable::Cards() const {
  FiveCards cards{};
  for (int i = 0; i < Positions; ++i) cards[i] = static_cast<std::uint8_t>(Layout[i]->Value);
  return cards;
}

void ReportingTable::ShowStake() {
  Vistable::ShowStake();
  switch (stage_) {
    case Stage::Idle:
    case Stage::Done:
      stage_ = Stage::HandStarting;
      break;
    case Stage::BetPrompt:
      stage_ = Stage::BetTaken;
      break;
    case Stage::Scored:
      hand_.drawn = Cards();
      hand_.result = Analyze();
      hand_.name = NameScore(hand_.result);
      hand_.won = Stake - stake_after_bet_;
      hand_.stake = Stake;
      stage_ = Stage::Done;
      listener_.Result(hand_);
      break;
    default:
      break;
  }
}

void ReportingTable::HoldButton(std::uint8_t position) {
  Vistable::HoldButton(position);
  if (stage_ == Stage::ChoosingHolds) listener_.HoldChanged(position, Hold[position]);
}

void ReportingTable::Tell(const Message& upper, const Message& lower) {
  Vistable::Tell(upper, lower);
  switch (stage_) {
    case Stage::HandStarting:
      stage_ = Stage::BetPrompt;
      listener_.BetPrompt(Stake);
      break;
    case Stage::BetTaken:
      stage_ = Stage::ChoosingHolds;
      hand_ = PlayedHand{};
      hand_.dealt = Cards();
      hand_.bet = Bet;
      stake_after_bet_ = Stake;
      after_extended_ = false;
      frame_ = 0;
      listener_.Dealt(hand_.dealt, hand_.bet, stake_after_bet_);
      break;
    case Stage::Drawing:
      stage_ = Stage::Scored;
      break;
    case Stage::Done:
      stage_ = Stage::Idle;
      listener_.Busted();
      break;
    default:
      break;
  }
}

void ReportingTable::KeyRead(std::uint8_t code) {
  if (stage_ != Stage::ChoosingHolds) return;
  if (after_extended_) {
    after_extended_ = false;
    ArrowRead(code);
  } else if (code == keys::Extended) {
    after_extended_ = true;
  } else if (code == keys::Enter) {
    hand_.held = Hold;
    drawn_told_ = {};
    stage_ = Stage::Drawing;
    listener_.HoldsEnded();
  }
}

// A position not held shows a card drawn once it holds another card than
// the one dealt, face up; the cards thrown away are turned down first.
void ReportingTable::Pausing() {
  if (stage_ != Stage::Drawing) return;
  for (int i = 0; i < Positions; ++i) {
    const Card& card = *Layout[i];
    if (hand_.held[i] || drawn_told_[i] || !card.FaceUp || card.Value == hand_.dealt[i]) continue;
    drawn_told_[i] = true;
    listener_.CardDrawn(i, static_cast<std::uint8_t>(card.Value));
  }
}

void ReportingTable::ArrowRead(std::uint8_t scan) {
  if (scan == keys::RightScan) {
    frame_ = (frame_ + 1) % Positions;
  } else if (scan == keys::LeftScan) {
    // Adding Positions keeps the remainder from going negative: from 0, (0 + 5 - 1) % 5 is 4.
    frame_ = (frame_ + Positions - 1) % Positions;
  } else {
    return;
  }
  listener_.FrameMoved(frame_);
}

}  // namespace vp
