/*
 * Feeds a program from queues filled in advance and logs what it asks for. Keys and random numbers
 * are served in the order they were pushed. QuitRequested ends the run at a read with no key left
 * or at a chosen pause.
 */
#include "tests/support/scripted_platform.h"

namespace vp::test {

ScriptedPlatform::ScriptedPlatform(EventLog& log, std::uint64_t seed)
    : log_(log), fallback_(seed) {}

void ScriptedPlatform::PushKeys(std::initializer_list<std::uint8_t> codes) {
  keys_.insert(keys_.end(), codes.begin(), codes.end());
}

void ScriptedPlatform::PushText(std::string_view text) {
  for (char c : text) PushKey(static_cast<std::uint8_t>(c));
}

std::uint8_t ScriptedPlatform::ReadKey() {
  if (keys_.empty()) {
    ran_dry_ = true;
    throw QuitRequested{};
  }
  const std::uint8_t code = keys_.front();
  keys_.pop_front();
  log_.Add({.kind = Event::Kind::KeyRead, .a = code});
  return code;
}

void ScriptedPlatform::Sound(std::uint16_t hertz) {
  log_.Add({.kind = Event::Kind::Sound, .a = hertz});
}

void ScriptedPlatform::NoSound() {
  log_.Add({.kind = Event::Kind::NoSound});
}

void ScriptedPlatform::Delay(std::uint16_t milliseconds) {
  // Compares the count before this call: with 2 set, two pauses are logged and the third throws
  // without an entry.
  if (delays_++ == quit_at_delay_) throw QuitRequested{};
  log_.Add({.kind = Event::Kind::Delay, .a = milliseconds});
}

std::uint16_t ScriptedPlatform::Random(std::uint16_t n) {
  ++random_calls_;
  if (randoms_.empty()) return fallback_.Below(n);
  const std::uint16_t value = randoms_.front();
  randoms_.pop_front();
  // A scripted 60 with n = 52 gives 8. With n = 0 a number is still used up, but the division by
  // zero is avoided.
  return n == 0 ? 0 : static_cast<std::uint16_t>(value % n);
}

void ScriptedPlatform::Randomize() {
  log_.Add({.kind = Event::Kind::Randomize});
}

}  // namespace vp::test
