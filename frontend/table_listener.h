#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "poker/poker_hand.h"

namespace vp {

// Cards as Values 0..51, leftmost position first.
using FiveCards = std::array<std::uint8_t, 5>;

// One hand as the table showed it, from the deal to the payout.
struct PlayedHand {
  FiveCards dealt{};           // the five turned up before the holds
  std::array<bool, 5> held{};  // the positions held when Enter was pressed
  std::uint8_t bet = 0;        // quarters
  FiveCards drawn{};           // the five scored
  PokerHand result = Nothing;
  std::int32_t won = 0;    // quarters paid back by the result
  std::int32_t stake = 0;  // after the payout
  std::string name;        // the result as the game names it on the table

  friend bool operator==(const PlayedHand&, const PlayedHand&) = default;
};

// Told what the table shows, as it shows it, by a ReportingTable. Each call
// comes from inside the play of a hand and must not draw on the table or
// read keys. Money is in quarters.
class TableListener {
 public:
  virtual ~TableListener() = default;

  // The betting prompt is shown; the stake is before the bet.
  virtual void BetPrompt(std::int32_t stake) = 0;
  // The five cards are dealt and about to be turned up, one by one; the
  // holds may be chosen from now on (keys given meanwhile wait for the
  // game, which reads them once all five are up, the frame on the first
  // card). The stake is after the bet.
  virtual void Dealt(const FiveCards& cards, std::uint8_t bet, std::int32_t stake) = 0;
  // The white frame moved to another card, 0..4.
  virtual void FrameMoved(int position) = 0;
  // HOLD under a card went on or off while the holds are chosen.
  virtual void HoldChanged(int position, bool held) = 0;
  // The game read the Enter that ends the holds: the draw follows.
  virtual void HoldsEnded() = 0;
  // A card drawn for a position not held is turned up and shows (the game
  // pauses on it), one call a card, left to right.
  virtual void CardDrawn(int position, std::uint8_t card) = 0;
  // The result is shown and paid; the game waits for any key.
  virtual void Result(const PlayedHand& hand) = 0;
  // "busted" is shown; the game waits for any key and then ends.
  virtual void Busted() = 0;
  // Play is over: Esc at the betting prompt, or the key after a bust.
  virtual void Ended() = 0;
};

}  // namespace vp
