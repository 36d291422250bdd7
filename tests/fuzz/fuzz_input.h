#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/random_source.h"
#include "tests/handcheck/hand_audit.h"

namespace vp::fuzz {

// One fuzz input as a game's keyboard and random source: keys are read from
// the front, one byte each; random numbers from the back, one byte each,
// reduced modulo the range. When the two meet, the keys are gone (the player
// closes the window: QuitRequested) and the numbers go on from a source
// seeded with the input's length.
class FuzzInput : public check::KeySource, public check::NumberSource {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size)
      : data_(data), front_(0), back_(size), fallback_(size) {}

  std::uint8_t NextKey(check::Phase phase) override;
  std::uint16_t Below(std::uint16_t n) override;

 private:
  const std::uint8_t* data_;
  std::size_t front_;
  std::size_t back_;
  RandomSource fallback_;
};

}  // namespace vp::fuzz
