#pragma once

#include <cstdint>
#include <vector>

#include "cards/deck.h"
#include "cards/pile.h"
#include "platform/platform.h"
#include "tests/support/event_log.h"
#include "tests/support/recording_card.h"
#include "tests/support/scripted_platform.h"

namespace vp::test {

// A scripted platform installed for the test's lifetime.
struct WithPlatform {
  EventLog log;
  ScriptedPlatform platform{log};
  PlatformScope scope{platform};
};

inline RecordingCard* NewCard(EventLog& log, std::uint16_t value, bool face_up = false) {
  return new RecordingCard(value, 1, face_up, log);
}

// Values 0..51 added in order: 0 at the bottom, 51 on top.
inline void FillInOrder(Pile& pile, EventLog& log) {
  for (std::uint16_t v = 0; v < 52; ++v) pile.AddCard(NewCard(log, v));
}

// The card values bottom to top, walking NextCard; also checks that the walk
// matches NumInPile and that PrevCard walks the same cards back.
inline std::vector<int> Values(const Pile& pile) {
  std::vector<int> values;
  for (CardP c = pile.OnBot(); c != nullptr; c = pile.NextCard(c)) {
    values.push_back(c->Value);
    if (values.size() > 60) break;
  }
  std::vector<int> down;
  for (CardP c = pile.OnTop(); c != nullptr; c = pile.PrevCard(c)) {
    down.insert(down.begin(), c->Value);
    if (down.size() > 60) break;
  }
  if (down != values || values.size() != pile.NumInPile) values.push_back(-1);  // flags the fault
  return values;
}

inline std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

}  // namespace vp::test
