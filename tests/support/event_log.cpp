/*
 * Turns recorded calls into text and answers questions about the list they are kept in. The
 * queries filter, count or locate events by kind and leave the log unchanged. The printed forms
 * build on one another: kind name, then event line, then numbered listing.
 */
#include "tests/support/event_log.h"

#include <algorithm>
#include <sstream>

namespace vp::test {

const char* KindName(Event::Kind kind) {
  switch (kind) {
    case Event::Kind::Randomize:
      return "Randomize";
    case Event::Kind::Sound:
      return "Sound";
    case Event::Kind::NoSound:
      return "NoSound";
    case Event::Kind::Delay:
      return "Delay";
    case Event::Kind::KeyRead:
      return "KeyRead";
    case Event::Kind::DrawAt:
      return "DrawAt";
    case Event::Kind::HideAt:
      return "HideAt";
    case Event::Kind::PointTo:
      return "PointTo";
    case Event::Kind::Unpoint:
      return "Unpoint";
    case Event::Kind::CardDestroyed:
      return "CardDestroyed";
    case Event::Kind::Display:
      return "Display";
    case Event::Kind::ClearBottom:
      return "ClearBottom";
    case Event::Kind::ShowStake:
      return "ShowStake";
    case Event::Kind::HoldButton:
      return "HoldButton";
    case Event::Kind::Tell:
      return "Tell";
  }
  // Reached by a value outside the enumerators. With no default label above, a compiler can warn
  // when a new kind lacks its case.
  return "?";
}

// Prints the numeric fields whatever the kind, so unused ones show their defaults: a key read of
// 75 gives KeyRead a=75 b=0 c=0 value=-1 face_up=0 held=0.
std::string Describe(const Event& e) {
  std::ostringstream out;
  out << KindName(e.kind) << " a=" << e.a << " b=" << e.b << " c=" << e.c << " value=" << e.value
      << " face_up=" << e.face_up << " held=" << e.held;
  if (e.kind == Event::Kind::Tell) out << " \"" << e.upper << "\" / \"" << e.lower << "\"";
  return out.str();
}

std::vector<Event> EventLog::OfKind(Event::Kind kind) const {
  std::vector<Event> found;
  std::copy_if(events_.begin(), events_.end(), std::back_inserter(found),
               [&](const Event& e) { return e.kind == kind; });
  return found;
}

std::size_t EventLog::Count(Event::Kind kind) const {
  return static_cast<std::size_t>(std::count_if(events_.begin(), events_.end(),
                                                [&](const Event& e) { return e.kind == kind; }));
}

// Passing the previous result plus one finds the next match. A start past the end skips the loop
// and gives the size.
std::size_t EventLog::Find(Event::Kind kind, std::size_t from) const {
  for (std::size_t i = from; i < events_.size(); ++i) {
    if (events_[i].kind == kind) return i;
  }
  return events_.size();
}

std::string EventLog::Dump() const {
  std::string text;
  for (std::size_t i = 0; i < events_.size(); ++i) {
    text += std::to_string(i) + ": " + Describe(events_[i]) + "\n";
  }
  return text;
}

}  // namespace vp::test
