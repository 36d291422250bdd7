#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <limits>
#include <string_view>

#include "platform/platform.h"
#include "platform/random_source.h"
#include "tests/support/event_log.h"

namespace vp::test {

// A platform driven by a script: keys and random numbers come from queues,
// and tones, pauses and seeding are written to the event log (nothing sleeps
// and nothing sounds). When the keys run out, ReadKey throws QuitRequested so
// a test never hangs, and remembers that it ran dry. When the random numbers
// run out, a seeded RandomSource takes over. Install it with PlatformScope.
class ScriptedPlatform : public Platform {
 public:
  static constexpr std::uint8_t Left = 75;
  static constexpr std::uint8_t Right = 77;

  explicit ScriptedPlatform(EventLog& log, std::uint64_t seed = 1);

  void PushKey(std::uint8_t code) { keys_.push_back(code); }
  void PushKeys(std::initializer_list<std::uint8_t> codes);
  void PushText(std::string_view text);  // each character as its code
  void PushArrow(std::uint8_t scan) {    // the two reads of a key without a character
    PushKey(0);
    PushKey(scan);
  }
  void PushLeft() { PushArrow(Left); }
  void PushRight() { PushArrow(Right); }
  std::size_t PendingKeys() const { return keys_.size(); }
  bool RanDry() const { return ran_dry_; }

  // Scripted draws are taken modulo the n asked for, so any number is usable.
  void PushRandom(std::uint16_t value) { randoms_.push_back(value); }
  std::size_t PendingRandoms() const { return randoms_.size(); }
  std::size_t RandomCalls() const { return random_calls_; }

  // The Delay call after the first `count` ones throws QuitRequested, as if
  // the window were closed during that pause.
  void QuitAtDelay(std::size_t count) { quit_at_delay_ = count; }

  std::uint8_t ReadKey() override;
  void Sound(std::uint16_t hertz) override;
  void NoSound() override;
  void Delay(std::uint16_t milliseconds) override;
  std::uint16_t Random(std::uint16_t n) override;
  void Randomize() override;

 private:
  EventLog& log_;
  RandomSource fallback_;
  std::deque<std::uint8_t> keys_;
  std::deque<std::uint16_t> randoms_;
  bool ran_dry_ = false;
  std::size_t random_calls_ = 0;
  std::size_t delays_ = 0;
  std::size_t quit_at_delay_ = std::numeric_limits<std::size_t>::max();
};

}  // namespace vp::test
