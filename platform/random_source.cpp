#include "platform/random_source.h"

#include <chrono>

namespace vp {

void RandomSource::SeedFromTimeOfDay() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  std::random_device entropy;
  const std::uint64_t time =
      static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
  std::seed_seq seq{static_cast<std::uint32_t>(time), static_cast<std::uint32_t>(time >> 32),
                    entropy(), entropy()};
  engine_.seed(seq);
}

std::uint16_t RandomSource::Below(std::uint16_t n) {
  // Multiply-and-shift maps a 32-bit draw onto 0..n-1; draws whose low half
  // falls in the short first stretch are rejected, which removes the bias.
  const std::uint64_t range = n == 0 ? 1 : n;
  const std::uint32_t threshold = static_cast<std::uint32_t>((0x100000000ULL - range) % range);
  for (;;) {
    const std::uint64_t product = (engine_() >> 32) * range;
    if (static_cast<std::uint32_t>(product) >= threshold) {
      return static_cast<std::uint16_t>(product >> 32);
    }
  }
}

}  // namespace vp
