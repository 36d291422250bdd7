/*
 * Plays tones by pushing finished stretches of square wave into SDL's audio queue. Open searches
 * for the device on its own thread; Sound, NoSound, HasDevice and Close join that thread before
 * they use its results. The timeline decides which stretches to queue, and without a device they
 * are dropped.
 */
#include "desktop/speaker.h"

#include "desktop/quiet_stderr.h"
#include "desktop/square_wave.h"

namespace vp {

void Speaker::Open() {
  if (subsystem_ || opening_.joinable()) {
    return;
  }
  opening_ = std::thread([this] {
    OpenDevice();
    // SDL keeps error text per thread; a thread it did not start gives it back.
    SDL_TLSCleanup();
  });
}

void Speaker::OpenDevice() {
  const QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return;
  }
  subsystem_ = true;
  // The callback stays null, which SDL_QueueAudio requires.
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  // No change of format allowed: the device converts what it does not play.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
    return;
  }
  // SDL opens devices paused; queued samples would not play without this.
  SDL_PauseAudioDevice(device_, 0);
}

void Speaker::WaitUntilOpen() {
  if (opening_.joinable()) {
    opening_.join();
  }
}

bool Speaker::HasDevice() {
  WaitUntilOpen();
  return device_ != 0;
}

void Speaker::Close() {
  WaitUntilOpen();
  // Drops a tone still on and the last stop, so a reopened device starts without an old gap.
  timeline_ = ToneTimeline(kSampleRate);
  if (!subsystem_) {
    return;
  }
  const QuietStderr quiet;
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystem_ = false;
}

bool Speaker::QueueRanDry() const {
  return device_ == 0 || SDL_GetQueuedAudioSize(device_) == 0;
}

void Speaker::Sound(std::uint16_t hertz) {
  WaitUntilOpen();
  // Asked before queueing, so it tells whether earlier sound is still waiting; no device counts as
  // dry.
  const bool dry = QueueRanDry();
  Queue(timeline_.On(ToneTimeline::Clock::now(), hertz, dry));
}

void Speaker::NoSound() {
  WaitUntilOpen();
  const bool dry = QueueRanDry();
  Queue(timeline_.Off(ToneTimeline::Clock::now(), dry));
}

void Speaker::Queue(const std::vector<ToneStretch>& stretches) {
  if (device_ == 0) {
    return;
  }
  for (const ToneStretch& stretch : stretches) {
    const auto samples = SquareWave(stretch.hertz, kSampleRate, stretch.samples, kAmplitude);
    SDL_QueueAudio(device_, samples.data(),
                   static_cast<Uint32>(samples.size() * sizeof(samples[0])));
  }
}

}  // namespace vp
