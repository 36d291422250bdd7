#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "frontend/table_moment.h"

namespace vp {

// A point on the 640 x 350 table, in its own pixels.
struct TablePoint {
  int x = 0;
  int y = 0;
};

// Where card `position` (0..4) lies face up on the table: the screen table's
// row, cards 101 pixels square from x 30 + 120 i, y 120 (edges included).
struct CardBox {
  int left = 0;
  int top = 0;
  int size = 0;
};
CardBox CardPlace(int position);

// The card under a point of the table, 0..4, or -1 off every card.
int CardAt(TablePoint point);

// The keys that turn HOLD on or off for `card` with the frame on `frame`,
// as a player would type them: the arrows that move the frame there the
// shorter way round, then space. With five cards the two ways never tie
// (two steps one way are three the other).
std::vector<std::uint8_t> KeysToHold(int frame, int card);

// The key that goes on after a result or the bust message: a letter, which
// the betting prompt ignores should it reach it.
inline constexpr std::uint8_t kGoOnKey = 'n';

// The tap rule of every front end: taps on the table (and the page's Next
// hand control) as the keys the game reads, at the moment the table is in.
// While the holds are chosen, a tap on a card holds it; keys queue, so a tap
// is worked out from where the frame will be once the keys sent before are
// read: the frame it predicts, which follows the table's own frame whenever
// no key is waiting to be read. Once the holds have ended, taps give nothing
// until the result. After a result or the bust message the first tap goes
// on; the next ones give nothing while the same message shows, nor within a
// double tap's time of the tap that went on: the game shows the next message
// at once, and a double tap on a hand that busts must show the bust message
// instead of answering it unseen.
class TapPlanner {
 public:
  // Two taps this close together are one double tap.
  static constexpr std::int64_t kDoubleTapMs = 500;

  // keys_pending: keys are queued that the game has not read yet; at_ms:
  // when the tap came, in milliseconds on any clock that only goes on.
  std::vector<std::uint8_t> Tap(TablePoint point, const TableMoment& moment, bool keys_pending,
                                std::int64_t at_ms);
  // The go-on key, as above, else nothing (the page's Next hand control).
  std::vector<std::uint8_t> GoOn(const TableMoment& moment, std::int64_t at_ms);

 private:
  int frame_ = 0;
  struct WentOn {
    std::uint64_t turn;  // the moment's turn
    std::int64_t at_ms;
  };
  std::optional<WentOn> went_on_;
};

}  // namespace vp
