/*
 * Translates a tap into key codes: CardAt finds the card, and KeysToHold builds the arrows and the
 * space. KeyRead has to see the codes the game reads, since it sets the flag that stops card taps
 * after Enter.
 */
#include "frontend/tap_keys.h"

#include "poker/poker_game.h"

namespace vp {

namespace {

constexpr int kPositions = 5;
constexpr int kFirstCardLeft = 30;
constexpr int kCardStep = 120;
constexpr int kCardSize = 100;
constexpr int kCardTop = 120;

void AddArrows(std::vector<std::uint8_t>& keys, std::uint8_t scan, int count) {
  for (int i = 0; i < count; ++i) {
    keys.push_back(keys::Extended);
    keys.push_back(scan);
  }
}

}  // namespace

int CardAt(TablePoint point) {
  if (point.y < kCardTop || point.y > kCardTop + kCardSize || point.x < kFirstCardLeft) return -1;
  const int card = (point.x - kFirstCardLeft) / kCardStep;
  // Rejects the gaps between cards: x 131 gives 101, past the edge, while x 150 is card 1 with 0.
  const int into = (point.x - kFirstCardLeft) % kCardStep;
  return card < kPositions && into <= kCardSize ? card : -1;
}

std::vector<std::uint8_t> KeysToHold(int frame, int card) {
  std::vector<std::uint8_t> keys;
  // Steps to the right, wrapped into 0..4: frame 4 to card 1 gives 2, two right arrows; frame 0 to
  // card 4 gives 4, so one left arrow.
  const int right = ((card - frame) % kPositions + kPositions) % kPositions;
  if (right <= kPositions / 2) {
    AddArrows(keys, keys::RightScan, right);
  } else {
    AddArrows(keys, keys::LeftScan, kPositions - right);
  }
  keys.push_back(keys::Space);
  return keys;
}

std::vector<std::uint8_t> TapPlanner::Tap(TablePoint point, const TableMoment& moment,
                                          bool keys_pending) {
  switch (moment.CurrentStage()) {
    case TableMoment::Stage::ChoosingHolds: {
      const int card = CardAt(point);
      if (card < 0 || drawing_) return {};
      const int from = keys_pending ? frame_ : moment.Frame();
      // Kept for the next tap, which may come before these keys are read.
      frame_ = card;
      return KeysToHold(from, card);
    }
    case TableMoment::Stage::Result:
    case TableMoment::Stage::Busted:
      return {kGoOnKey};
    default:
      return {};
  }
}

void TapPlanner::KeyRead(std::uint8_t code, const TableMoment& moment) {
  if (moment.CurrentStage() != TableMoment::Stage::ChoosingHolds) {
    // A key read outside the holds clears both flags, so card taps work again in the next hand.
    drawing_ = false;
    after_extended_ = false;
  } else if (after_extended_) {
    // Skips the scan code, which must not count as Enter.
    after_extended_ = false;
  } else if (code == keys::Extended) {
    after_extended_ = true;
  } else if (code == keys::Enter) {
    drawing_ = true;
  }
}

}  // namespace vp
