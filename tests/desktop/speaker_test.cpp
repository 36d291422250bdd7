#include "desktop/speaker.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "tests/desktop/env_override.h"

namespace vp {
namespace {

// The speaker looks for its device on a thread of its own; these tests check
// that a tone given at once still reaches the device, and that no device
// means silence rather than a failure.
class SpeakerOnDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/vp-speaker-XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    file_ = name;
    env_.Set("SDL_AUDIODRIVER", "disk");
    env_.Set("SDL_DISKAUDIOFILE", file_);
  }
  void TearDown() override { std::remove(file_.c_str()); }

  struct ToneSamples {
    int high = 0;
    int low = 0;
  };
  // 10 ms at 48000 samples a second.
  static constexpr int kTenMilliseconds = 480;

  ToneSamples CountToneSamples() const {
    std::ifstream in(file_, std::ios::binary);
    ToneSamples count;
    std::int16_t sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
      count.high += sample == Speaker::kAmplitude ? 1 : 0;
      count.low += sample == -Speaker::kAmplitude ? 1 : 0;
    }
    return count;
  }

  EnvOverride env_;
  std::string file_;
};

TEST_F(SpeakerOnDevice, ToneGivenRightAfterOpenIsPlayed) {
  Speaker speaker;
  speaker.Open();
  // No wait for the device: the tone must not be lost while it is found.
  speaker.Sound(4000);
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  speaker.NoSound();
  ASSERT_TRUE(speaker.HasDevice());
  // The device writes the queue to the file as it would play it; it is given
  // up to five seconds to get there.
  ToneSamples written;
  for (int i = 0; i < 500 && written.high + written.low < kTenMilliseconds; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    written = CountToneSamples();
  }
  speaker.Close();
  EXPECT_GE(written.high + written.low, kTenMilliseconds);
  // A square wave: as long high as low, to within a half period per edge.
  EXPECT_NEAR(written.high, written.low, 12);
}

TEST(SpeakerWithoutDevice, StaysSilentAndTakesTones) {
  EnvOverride env;
  env.Set("SDL_AUDIODRIVER", "no-such-driver");
  Speaker speaker;
  speaker.Open();
  speaker.Sound(4000);
  EXPECT_TRUE(speaker.Sounding());
  speaker.NoSound();
  EXPECT_FALSE(speaker.Sounding());
  EXPECT_FALSE(speaker.HasDevice());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST(SpeakerClose, WaitsForTheSearchAndLeavesNoAudioRunning) {
  EnvOverride env;
  env.Set("SDL_AUDIODRIVER", "dummy");
  Speaker speaker;
  speaker.Open();
  speaker.Close();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  // Opened again after a close, it finds the device again.
  speaker.Open();
  EXPECT_TRUE(speaker.HasDevice());
  speaker.Close();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
}  // namespace vp
