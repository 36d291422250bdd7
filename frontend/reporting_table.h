#pragma once

#include <cstdint>

#include "frontend/key_watch.h"
#include "frontend/table_listener.h"
#include "table/vistable.h"

namespace vp {

// The table the front ends play at: it paints exactly as the screen table
// does, and tells a listener what it shows, by name. Each display operation
// calls the table's own and then reports; the keys the game reads (through a
// KeyWatch told of this table) move the frame and end the holds.
//
//   BetPrompt  the prompt's Tell
//   Dealt      the hold instructions' Tell, just before the five cards are
//              turned up
//   FrameMoved an arrow read while the holds are chosen
//   HoldChanged HoldButton while the holds are chosen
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

 private:
  enum class Stage { Idle, BetPrompt, ChoosingHolds, Drawing, Scored, Done };

  FiveCards Cards() const;
  void ArrowRead(std::uint8_t scan);

  TableListener& listener_;
  Stage stage_ = Stage::Idle;
  bool after_extended_ = false;  // the next code read is a scan code
  int frame_ = 0;
  std::int32_t stake_after_bet_ = 0;
  PlayedHand hand_{};
};

}  // namespace vp
