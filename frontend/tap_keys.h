#pragma once

#include <cstdint>
#include <vector>

#include "frontend/table_moment.h"

namespace vp {

// A point on the 640 x 350 table, in its own pixels.
struct TablePoint {
  int x = 0;
  int y = 0;
};

// The card under a point of the table, 0..4, or -1 off every card. Card i
// lies face up at x 30 + 120 i .. 130 + 120 i, y 120 .. 220, edges included.
int CardAt(TablePoint point);

// The keys that turn HOLD on or off for `card` with the frame on `frame`,
// as a player would type them: the arrows that move the frame there the
// shorter way round, then space. With five cards the two ways never tie
// (two steps one way are three the other).
std::vector<std::uint8_t> KeysToHold(int frame, int card);

// The key a tap sends to go on after a result or the bust message: a letter,
// which the betting prompt ignores should a second tap reach it.
inline constexpr std::uint8_t kGoOnKey = 'n';

// Turns taps on the table into the keys the game reads. Keys queue, so a tap
// is worked out from where the frame will be once the keys sent before are
// read: the frame it predicts, which follows the table's own frame whenever
// no key is waiting to be read. Once the game has read the Enter that draws,
// taps on the cards give nothing until the result: their keys would only
// wait and then go on past the result unseen.
class TapPlanner {
 public:
  // keys_pending: keys are queued that the game has not read yet.
  std::vector<std::uint8_t> Tap(TablePoint point, const TableMoment& moment, bool keys_pending);
  // Told of every code the game reads, with the moment it was read in.
  void KeyRead(std::uint8_t code, const TableMoment& moment);
  bool Drawing() const { return drawing_; }

 private:
  int frame_ = 0;
  bool drawing_ = false;
  bool after_extended_ = false;
};

}  // namespace vp
