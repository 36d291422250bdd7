#pragma once

#include <SDL.h>

#include <cstdint>
#include <thread>

#include "desktop/tone_timeline.h"

namespace vp {

// The speaker through the audio device: tones are queued as square waves
// when they stop. Without an audio device it stays silent and says nothing.
// Looking for the device can take a tenth of a second or more (sound servers
// that are not there are tried first), so Open looks on a thread of its own
// and the first tone waits until it has been found or given up.
class Speaker {
 public:
  static constexpr int kSampleRate = 48000;
  // A quarter of full scale: a square wave is loud, this is clearly audible
  // without being harsh.
  static constexpr std::int16_t kAmplitude = 8000;

  Speaker() = default;
  ~Speaker() { Close(); }
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  void Open();
  void Close();
  // True once the device is found and playing; waits for the search.
  bool HasDevice();

  void Sound(std::uint16_t hertz);
  void NoSound();
  bool Sounding() const { return timeline_.Sounding(); }

 private:
  void OpenDevice();
  void WaitUntilOpen();
  bool QueueRanDry() const;
  void Queue(const std::vector<ToneStretch>& stretches);

  SDL_AudioDeviceID device_ = 0;
  bool subsystem_ = false;
  // Sets device_ and subsystem_; nothing else touches them while it runs.
  std::thread opening_;
  ToneTimeline timeline_{kSampleRate};
};

}  // namespace vp
