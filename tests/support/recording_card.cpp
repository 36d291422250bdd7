/*
 * Each paint request becomes one log entry carrying the card's value and face as they are at that
 * moment.
 */
#include "tests/support/recording_card.h"

namespace vp::test {

// The base part still exists while this body runs, so Value and FaceUp can be read.
RecordingCard::~RecordingCard() {
  log_.Add({.kind = Event::Kind::CardDestroyed, .value = Value, .face_up = FaceUp});
}

// The byte goes into the event's c, since a and b hold the position.
void RecordingCard::Record(Event::Kind kind, int x, int y, int b) {
  log_.Add({.kind = kind, .a = x, .b = y, .c = b, .value = Value, .face_up = FaceUp});
}

void RecordingCard::DrawAt(std::uint16_t x, std::uint16_t y) {
  Record(Event::Kind::DrawAt, x, y);
}

void RecordingCard::HideAt(std::uint16_t x, std::uint16_t y) {
  Record(Event::Kind::HideAt, x, y);
}

void RecordingCard::PointTo(std::uint16_t x, std::uint16_t y, std::uint8_t b) {
  Record(Event::Kind::PointTo, x, y, b);
}

void RecordingCard::Unpoint(std::uint16_t x, std::uint16_t y, std::uint8_t b) {
  Record(Event::Kind::Unpoint, x, y, b);
}

}  // namespace vp::test
