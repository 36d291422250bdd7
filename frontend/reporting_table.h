#pragma once

#include <array>
#include <cstdint>

#include "frontend/key_watch.h"
#include "frontend/table_listener.h"
#include "table/vistable.h"

namespace vp {

// The table the front ends play at: it paints exactly as the screen table
// does, and tells a listener what it shows, by name. Each display operation
// calls the table's own and then reports; the keys the game reads (through a
// KeyWatch told of this table) move the frame and end the holds. A hand's
// messages are known by their place in the play of the hand, never by their
// words: its first ShowStake, then the prompt's Tell; the ShowStake after
// the bet, then the hold instructions' Tell; the Enter that ends the holds,
// then the result's Tell and the payout's ShowStake; and a Tell after that
// without a new hand's ShowStake is the bust message.
//
//   BetPrompt  the prompt's Tell
//   Dealt      the hold instructions' Tell, just before the five cards are
//              turned up
//   FrameMoved an arrow read while the holds are chosen
//   HoldChanged HoldButton while the holds are chosen
//   HoldsEnded the Enter read while the holds are chosen
//   CardDrawn  the first pause with a drawn card turned up at its place
//   Result     the ShowStake after the result's Tell
//   Busted     the bust message's Tell
//
// The listener is not owned and must outlive the table.
class ReportingTable : public Vistable, public KeyReader {
 public:
  ReportingTable(std::uint8_t table_color, GraphicsDriver& driver, TableListener& listener);

  void ShowStake() override;
  void HoldButton(std::uint8_t position) override;
  void Tell(const Message& upper, const Message& lower) override;

  void KeyRead(std::uint8_t code) override;
  void Pausing() override;

 private:
  // Where the play of the hand stands, by the display calls it made.
  enum class Stage {
    Idle,           // before the first hand
    HandStarting,   // the hand's first ShowStake: the prompt comes next
    BetPrompt,      // the prompt is shown
    BetTaken,       // the ShowStake after the bet: the hold instructions next
    ChoosingHolds,  // until the Enter read
    Drawing,        // the result's name comes next
    Scored,         // the payout's ShowStake comes next
    Done,           // paid: a new hand's ShowStake, or the bust message
  };

  FiveCards Cards() const;
  void ArrowRead(std::uint8_t scan);

  TableListener& listener_;
  Stage stage_ = Stage::Idle;
  bool after_extended_ = false;  // the next code read is a scan code
  int frame_ = 0;
  std::int32_t stake_after_bet_ = 0;
  PlayedHand hand_{};
  std::array<bool, 5> drawn_told_{};  // while drawing, by position
};

}  // namespace vp
