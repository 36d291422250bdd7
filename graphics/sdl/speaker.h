#pragma once

#include <SDL.h>

#include <cstdint>

#include "graphics/sdl/tone_timeline.h"

namespace vp {

// The speaker through the audio device: tones are queued as square waves
// when they stop. Without an audio device it stays silent and says nothing.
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

  void Sound(std::uint16_t hertz);
  void NoSound();
  bool Sounding() const { return timeline_.Sounding(); }

 private:
  bool QueueRanDry() const;
  void Queue(const std::vector<ToneStretch>& stretches);

  SDL_AudioDeviceID device_ = 0;
  bool subsystem_ = false;
  ToneTimeline timeline_{kSampleRate};
};

}  // namespace vp
