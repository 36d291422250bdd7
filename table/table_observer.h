#pragma once

#include <array>
#include <cstdint>

#include "poker/poker_hand.h"

namespace vp {

// One hand as the table showed it, from the deal to the payout. Cards are
// Values 0..51, leftmost position first.
struct PlayedHand {
  std::array<std::uint8_t, 5> dealt{};  // the five turned up before the holds
  std::array<bool, 5> held{};           // the positions held when Enter was pressed
  std::uint8_t bet = 0;                 // quarters
  std::array<std::uint8_t, 5> drawn{};  // the five scored
  PokerHand result = Nothing;
  std::int32_t won = 0;    // quarters paid back by the result
  std::int32_t stake = 0;  // after the payout

  friend bool operator==(const PlayedHand&, const PlayedHand&) = default;
};

// Told of every hand that is played to its payout at a table it is installed
// on. It is called from inside the hand, after the stake box shows the payout,
// and must not draw on the table.
class TableObserver {
 public:
  virtual ~TableObserver() = default;
  virtual void HandPlayed(const PlayedHand& hand) = 0;
};

}  // namespace vp
