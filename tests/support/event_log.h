#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vp::test {

// One call seen by a stand-in: the platform's, a card's or the game's display
// operations. Which of the fields mean something depends on the kind.
struct Event {
  enum class Kind {
    Randomize,
    Sound,  // a = hertz
    NoSound,
    Delay,          // a = milliseconds
    KeyRead,        // a = the code handed out
    DrawAt,         // a, b = x, y; value; face_up
    HideAt,         // a, b = x, y; value; face_up
    PointTo,        // a, b = x, y; c = the byte passed on; value
    Unpoint,        // a, b = x, y; c = the byte passed on; value
    CardDestroyed,  // value
    Display,
    ClearBottom,
    ShowStake,   // a = Stake at the time of the call
    HoldButton,  // a = position; held = its Hold flag at the time of the call
    Tell,        // upper, lower
  };

  Kind kind = Kind::Display;
  int a = 0;
  int b = 0;
  int c = 0;
  int value = -1;
  bool face_up = false;
  bool held = false;
  std::string upper{};
  std::string lower{};
};

const char* KindName(Event::Kind kind);
std::string Describe(const Event& event);  // one line, for failure messages

// The calls of a test in the order they arrived. Everything recording into it
// keeps a reference, so it must outlive the platform, the game and its cards.
// It grows with every call; a long run clears it between hands.
class EventLog {
 public:
  void Add(Event event) { events_.push_back(std::move(event)); }
  const std::vector<Event>& Events() const { return events_; }
  std::size_t Size() const { return events_.size(); }
  void Clear() { events_.clear(); }

  std::vector<Event> OfKind(Event::Kind kind) const;
  std::size_t Count(Event::Kind kind) const;
  // Index of the first event of that kind at or after from; Size() when none.
  std::size_t Find(Event::Kind kind, std::size_t from = 0) const;
  std::string Dump() const;

 private:
  std::vector<Event> events_;
};

}  // namespace vp::test
