#pragma once

#include <cstdint>

#include "poker/poker_game.h"
#include "tests/support/event_log.h"

namespace vp::test {

// A poker game whose display operations go to the event log. Like the real
// table it builds a deck of 52 cards (RecordingCards, values 0..51 added in
// order), shuffles it once and sets the card row at x 30 + 120 i, y 120.
// A platform must be installed before it is constructed.
class RecordingGame : public PokerGame {
 public:
  explicit RecordingGame(EventLog& log, std::uint8_t table_color = 1);

  void Display() override;
  void ClearBottom() override;
  void ShowStake() override;
  void HoldButton(std::uint8_t position) override;
  void Tell(const Message& upper, const Message& lower) override;

 private:
  EventLog& log_;
};

}  // namespace vp::test
