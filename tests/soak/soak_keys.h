#pragma once

#include <cstdint>
#include <deque>
#include <random>

#include "tests/handcheck/hand_audit.h"

namespace vp::soak {

// Keys a restless player might press, drawn from a seeded generator: at the
// prompt mostly bets of 1 to 5 or the space bar, now and then Esc, and keys
// that mean nothing there; while holding, arrows of every kind, the space bar,
// stray keys and in the end Enter; any key at all to go on.
class RandomPlayerKeys : public check::KeySource {
 public:
  explicit RandomPlayerKeys(std::uint64_t seed) : rng_(seed) {}

  std::uint8_t NextKey(check::Phase phase) override;

 private:
  int Roll(int below);  // 0..below-1
  std::uint8_t Arrow(std::uint8_t scan);
  std::uint8_t AnyArrow();
  std::uint8_t Stray();
  std::uint8_t AtPrompt();
  std::uint8_t WhileHolding();
  std::uint8_t ToGoOn();

  std::mt19937_64 rng_;
  std::deque<std::uint8_t> pending_;
};

// The same keys for every hand: a bet, Enter at once, a key to go on; after
// `hands` hands, Esc at the prompt.
class SteadyPlayerKeys : public check::KeySource {
 public:
  SteadyPlayerKeys(std::uint8_t bet_key, int hands) : bet_key_(bet_key), hands_left_(hands) {}

  std::uint8_t NextKey(check::Phase phase) override;

 private:
  std::uint8_t bet_key_;
  int hands_left_;
};

}  // namespace vp::soak
