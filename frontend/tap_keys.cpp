#include "frontend/tap_keys.h"

#include "gcards/artwork.h"
#include "poker/poker_game.h"

namespace vp {

namespace {

constexpr int kFirstCardLeft = 30;
constexpr int kCardStep = 120;
constexpr int kCardTop = 120;
constexpr int kCardSize = static_cast<int>(CardSide);

void AddArrows(std::vector<std::uint8_t>& keys, std::uint8_t scan, int count) {
  for (int i = 0; i < count; ++i) {
    keys.push_back(keys::Extended);
    keys.push_back(scan);
  }
}

}  // namespace

CardBox CardPlace(int position) {
  return {kFirstCardLeft + kCardStep * position, kCardTop, kCardSize};
}

int CardAt(TablePoint point) {
  for (int card = 0; card < PokerGame::Positions; ++card) {
    const CardBox box = CardPlace(card);
    if (point.x >= box.left && point.x < box.left + box.size && point.y >= box.top &&
        point.y < box.top + box.size) {
      return card;
    }
  }
  return -1;
}

std::vector<std::uint8_t> KeysToHold(int frame, int card) {
  constexpr int positions = PokerGame::Positions;
  std::vector<std::uint8_t> keys;
  const int right = ((card - frame) % positions + positions) % positions;
  if (right <= positions / 2) {
    AddArrows(keys, keys::RightScan, right);
  } else {
    AddArrows(keys, keys::LeftScan, positions - right);
  }
  keys.push_back(keys::Space);
  return keys;
}

std::vector<std::uint8_t> TapPlanner::Tap(TablePoint point, const TableMoment& moment,
                                          bool keys_pending, std::int64_t at_ms) {
  if (moment.CurrentStage() != TableMoment::Stage::ChoosingHolds) return GoOn(moment, at_ms);
  const int card = CardAt(point);
  if (card < 0) return {};
  const int from = keys_pending ? frame_ : moment.Frame();
  frame_ = card;
  return KeysToHold(from, card);
}

std::vector<std::uint8_t> TapPlanner::GoOn(const TableMoment& moment, std::int64_t at_ms) {
  const TableMoment::Stage stage = moment.CurrentStage();
  if (stage != TableMoment::Stage::Result && stage != TableMoment::Stage::Busted) return {};
  if (went_on_ && (went_on_->turn == moment.Turn() || at_ms - went_on_->at_ms < kDoubleTapMs)) {
    return {};
  }
  went_on_ = WentOn{moment.Turn(), at_ms};
  return {kGoOnKey};
}

}  // namespace vp
