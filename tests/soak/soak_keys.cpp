/*
 * Picks the next key code from the phase the game is in, for a random and a steady player. A key
 * without a character takes two reads: Arrow returns 0 and queues the scan code in pending_, and
 * the next call to NextKey hands that out first.
 */
#include "tests/soak/soak_keys.h"

#include <array>

namespace vp::soak {

namespace {

// Codes that do nothing at the prompt: letters, other digits, Enter, Tab, Backspace.
constexpr std::array<std::uint8_t, 9> kStrayCodes = {'a', 'x', 'Q', '0', '6', '9', 13, 9, 8};
// Scan codes of keys without a character: up, left, right, down, Home, End, Del.
constexpr std::array<std::uint8_t, 7> kScanCodes = {72, 75, 77, 80, 71, 79, 83};

}  // namespace

int RandomPlayerKeys::Roll(int below) {
  // The distribution includes both ends, hence below - 1; below must be at least 1.
  return std::uniform_int_distribution<int>(0, below - 1)(rng_);
}

std::uint8_t RandomPlayerKeys::Arrow(std::uint8_t scan) {
  pending_.push_back(scan);
  return 0;
}

std::uint8_t RandomPlayerKeys::AnyArrow() {
  return Arrow(kScanCodes[Roll(kScanCodes.size())]);
}

std::uint8_t RandomPlayerKeys::Stray() {
  return kStrayCodes[Roll(kStrayCodes.size())];
}

std::uint8_t RandomPlayerKeys::AtPrompt() {
  const int r = Roll(1000);
  // Out of 1000 rolls: 2 Esc, 198 stray, 100 arrows, 150 space and 550 bets, '1' to '5'.
  if (r < 2) return 27;
  if (r < 200) return Stray();
  if (r < 300) return AnyArrow();
  if (r < 450) return ' ';
  return static_cast<std::uint8_t>('1' + Roll(5));
}

std::uint8_t RandomPlayerKeys::WhileHolding() {
  const int r = Roll(100);
  // Enter also comes out of Stray now and then, as 13 is among its codes.
  if (r < 14) return 13;
  if (r < 40) return ' ';
  if (r < 55) return Arrow(75);
  if (r < 70) return Arrow(77);
  if (r < 80) return AnyArrow();
  if (r < 85) return 27;
  return Stray();
}

std::uint8_t RandomPlayerKeys::ToGoOn() {
  const int r = Roll(10);
  if (r < 3) return AnyArrow();
  if (r < 4) return ' ';
  if (r < 5) return 27;
  return Stray();
}

std::uint8_t RandomPlayerKeys::NextKey(check::Phase phase) {
  // Comes before the phase is looked at: a scan code must directly follow its 0.
  if (!pending_.empty()) {
    const std::uint8_t code = pending_.front();
    pending_.pop_front();
    return code;
  }
  switch (phase) {
    case check::Phase::Betting:
      return AtPrompt();
    case check::Phase::Holding:
    case check::Phase::Scan:
      return WhileHolding();
    default:
      return ToGoOn();
  }
}

std::uint8_t SteadyPlayerKeys::NextKey(check::Phase phase) {
  switch (phase) {
    case check::Phase::Betting:
      // With 6 hands, six prompts get the bet and the seventh gets Esc.
      if (hands_left_-- <= 0) return 27;
      return bet_key_;
    case check::Phase::Holding:
    case check::Phase::Scan:
      return 13;
    default:
      return 'x';
  }
}

}  // namespace vp::soak
