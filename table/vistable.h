#pragma once

#include <cstdint>

#include "graphics/graph.h"
#include "poker/poker_game.h"

namespace vp {

// The screen table the program plays at: it starts graphics, builds and
// shuffles the deck of painted cards, paints the fixed parts of the table and
// shows the stake, the HOLD buttons and the messages of a hand.
//
// The driver that shows the screen comes from the caller: the window for the
// real program, the in-memory screen for tests and tools. If graphics cannot
// start, the constructor writes one line on the console and ends the program
// with exit code 1.
class Vistable : public PokerGame {
 public:
  Vistable(std::uint8_t table_color, GraphicsDriver& driver);
  // The deck and every card in it go first, then graphics mode.
  ~Vistable() override;

  void Display() override;
  void ClearBottom() override;
  void ShowStake() override;
  void HoldButton(std::uint8_t position) override;
  void Tell(const Message& upper, const Message& lower) override;

 private:
  static void StartGraphics(GraphicsDriver& driver);
  static void PaintPayTable();
};

}  // namespace vp
