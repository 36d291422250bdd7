/*
 * Builds a shuffled deck of logging cards and a fixed layout, then turns each display operation
 * into one log entry. The stake or hold flag is copied into the entry, so later changes in the
 * game do not alter it.
 */
#include "tests/support/recording_game.h"

#include <memory>

#include "tests/support/recording_card.h"

namespace vp::test {

RecordingGame::RecordingGame(EventLog& log, std::uint8_t table_color)
    : PokerGame(table_color), log_(log) {
  D = std::make_unique<Deck>(0, 0, No);
  for (std::uint16_t value = 0; value < 52; ++value) {
    D->AddCard(new RecordingCard(value, TableColor, false, log_));
  }
  // Takes its random numbers from the platform, so scripted ones must be queued before
  // construction.
  D->Shuffle();
  Margin = 30;
  Tab = 120;
  TopMargin = 120;
}

void RecordingGame::Display() {
  log_.Add({.kind = Event::Kind::Display});
}

void RecordingGame::ClearBottom() {
  log_.Add({.kind = Event::Kind::ClearBottom});
}

void RecordingGame::ShowStake() {
  log_.Add({.kind = Event::Kind::ShowStake, .a = Stake});
}

void RecordingGame::HoldButton(std::uint8_t position) {
  log_.Add({.kind = Event::Kind::HoldButton, .a = position, .held = Hold[position]});
}

void RecordingGame::Tell(const Message& upper, const Message& lower) {
  log_.Add({.kind = Event::Kind::Tell, .upper = upper.Text(), .lower = lower.Text()});
}

}  // namespace vp::test
