/*
 * Measures a tone from its start to its stop and, while earlier sound is still queued, the gap
 * before it, and returns both as sample counts for the caller to queue.
 */
#include "desktop/tone_timeline.h"

#include <algorithm>

#include "desktop/square_wave.h"

namespace vp {

std::size_t ToneTimeline::Samples(Clock::duration duration) const {
  const Clock::duration bounded =
      std::clamp<Clock::duration>(duration, Clock::duration::zero(), kLongest);
  return SamplesFor(std::chrono::duration_cast<std::chrono::nanoseconds>(bounded), sample_rate_);
}

std::vector<ToneStretch> ToneTimeline::On(Clock::time_point when, std::uint16_t hertz,
                                          bool queue_ran_dry) {
  // Must come first: Off measures the old tone from fields overwritten below.
  std::vector<ToneStretch> stretches = Off(when, queue_ran_dry);
  sounding_ = true;
  hertz_ = hertz;
  started_ = when;
  return stretches;
}

std::vector<ToneStretch> ToneTimeline::Off(Clock::time_point when, bool queue_ran_dry) {
  std::vector<ToneStretch> stretches;
  if (!sounding_) {
    return stretches;
  }
  if (stopped_before_ && !queue_ran_dry) {
    // When On cut off a running tone, started_ equals last_stop_ and no silence is added. A 50 ms
    // pause at 48000 samples a second gives 2400.
    const std::size_t gap = Samples(started_ - last_stop_);
    if (gap > 0) {
      stretches.push_back({0, gap});
    }
  }
  const std::size_t tone = Samples(when - started_);
  if (tone > 0) {
    stretches.push_back({hertz_, tone});
  }
  sounding_ = false;
  stopped_before_ = true;
  last_stop_ = when;
  return stretches;
}

}  // namespace vp
