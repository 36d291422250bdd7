#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vp {

// One stretch of sound to queue: a tone, or silence when hertz is 0.
struct ToneStretch {
  std::uint16_t hertz = 0;
  std::size_t samples = 0;
  bool operator==(const ToneStretch&) const = default;
};

// Turns the speaker's on and off calls into stretches of samples. A tone is
// known only once it stops, so it is queued then, exactly as long as it was
// on. While earlier sound is still queued, the silence that really passed
// since the last tone stopped is queued before the next one, so two tones
// keep their distance and never run together; once the queue has run dry the
// device is silent anyway and the tone goes straight in.
class ToneTimeline {
 public:
  using Clock = std::chrono::steady_clock;

  explicit ToneTimeline(int sample_rate) : sample_rate_(sample_rate) {}

  // A tone already on stops here and is returned; the new one starts.
  std::vector<ToneStretch> On(Clock::time_point when, std::uint16_t hertz, bool queue_ran_dry);
  // Returns the stretches to queue, none if no tone was on.
  std::vector<ToneStretch> Off(Clock::time_point when, bool queue_ran_dry);

  bool Sounding() const { return sounding_; }

  // Nothing is queued for longer than this, however long a tone is left on.
  static constexpr std::chrono::seconds kLongest{10};

 private:
  std::size_t Samples(Clock::duration duration) const;

  int sample_rate_;
  bool sounding_ = false;
  std::uint16_t hertz_ = 0;
  Clock::time_point started_{};
  bool stopped_before_ = false;
  Clock::time_point last_stop_{};
};

}  // namespace vp
