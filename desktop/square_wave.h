#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vp {

// The speaker's sound as signed 16-bit mono samples.

// How many samples at sample_rate last for the given time, to the nearest.
std::size_t SamplesFor(std::chrono::nanoseconds duration, int sample_rate);

// A square wave of the given frequency starting at the top of its first half
// period: +amplitude for half a period, -amplitude for the other half. A
// frequency of 0 is silence.
std::vector<std::int16_t> SquareWave(std::uint16_t hertz, int sample_rate, std::size_t samples,
                                     std::int16_t amplitude);

}  // namespace vp
