#pragma once

#include <cstdint>
#include <random>

namespace vp {

// The real random source: a 64-bit Mersenne Twister whose high 32 bits are reduced to a range by
// rejection so that every value of 0..n-1 is exactly as likely as the others.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) : engine_(seed) {}

  void Seed(std::uint64_t seed) { engine_.seed(seed); }

  // Seeds from the time of day, mixed with the system's entropy source so that
  // two games started in the same instant still deal differently.
  void SeedFromTimeOfDay();

  // Uniform in 0..n-1 for n >= 1.
  std::uint16_t Below(std::uint16_t n);

 private:
  std::mt19937_64 engine_;
};

}  // namespace vp
