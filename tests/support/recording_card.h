#pragma once

#include <cstdint>

#include "cards/card.h"
#include "tests/support/event_log.h"

namespace vp::test {

// A card that writes what it is asked to paint into the event log instead of
// painting, and logs its own destruction.
class RecordingCard : public Card {
 public:
  RecordingCard(std::uint16_t value, std::uint8_t table_color, bool face_up, EventLog& log)
      : Card(value, table_color, face_up), log_(log) {}
  ~RecordingCard() override;

  void DrawAt(std::uint16_t x, std::uint16_t y) override;
  void HideAt(std::uint16_t x, std::uint16_t y) override;
  void PointTo(std::uint16_t x, std::uint16_t y, std::uint8_t b) override;
  void Unpoint(std::uint16_t x, std::uint16_t y, std::uint8_t b) override;

 private:
  void Record(Event::Kind kind, int x, int y, int b = 0);

  EventLog& log_;
};

}  // namespace vp::test
