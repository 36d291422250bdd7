/*
 * Turns durations into sample counts and tones into samples, computing each sample from its index
 * alone, so rounding errors do not build up along the wave.
 */
#include "desktop/square_wave.h"

namespace vp {

std::size_t SamplesFor(std::chrono::nanoseconds duration, int sample_rate) {
  if (duration.count() <= 0 || sample_rate <= 0) {
    return 0;
  }
  constexpr long double kNanosPerSecond = 1e9L;
  const long double exact =
      static_cast<long double>(duration.count()) * sample_rate / kNanosPerSecond;
  return static_cast<std::size_t>(exact + 0.5L);
}

std::vector<std::int16_t> SquareWave(std::uint16_t hertz, int sample_rate, std::size_t samples,
                                     std::int16_t amplitude) {
  std::vector<std::int16_t> wave(samples, 0);
  if (hertz == 0 || sample_rate <= 0) {
    return wave;
  }
  // Sample i lies in half period floor(i * 2f / rate); even halves are high.
  const std::uint64_t half_periods_per_sample_times_rate = 2ULL * hertz;
  for (std::size_t i = 0; i < samples; ++i) {
    // At 1000 Hz and 48000 samples a second, i = 23 gives 46000 / 48000 = 0, high, and i = 24
    // gives 1, low.
    const std::uint64_t half =
        i * half_periods_per_sample_times_rate / static_cast<std::uint64_t>(sample_rate);
    wave[i] = half % 2 == 0 ? amplitude : static_cast<std::int16_t>(-amplitude);
  }
  return wave;
}

}  // namespace vp
