/*
 * Two indices close in on each other over the same bytes, so no byte serves as both key and
 * number.
 */
#include "tests/fuzz/fuzz_input.h"

#include "platform/platform.h"

namespace vp::fuzz {

std::uint8_t FuzzInput::NextKey(check::Phase) {
  if (front_ >= back_) throw QuitRequested{};
  return data_[front_++];
}

std::uint16_t FuzzInput::Below(std::uint16_t n) {
  if (front_ >= back_) return fallback_.Below(n);
  return static_cast<std::uint16_t>(data_[--back_] % n);
}

}  // namespace vp::fuzz
