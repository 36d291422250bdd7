/*
 * Checks the two steps that turn a tone into sound samples: SamplesFor, which makes a length of
 * time into a count of samples, and SquareWave, which fills that many samples. The wave tests use
 * Runs to measure half periods as stretches of equal samples, and sum the samples to see that high
 * and low balance.
 */
#include "desktop/square_wave.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>

namespace vp {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

TEST(SamplesFor, CountsSamplesToTheNearest) {
  EXPECT_EQ(SamplesFor(milliseconds(10), 48000), 480u);
  EXPECT_EQ(SamplesFor(milliseconds(10), 44100), 441u);
  EXPECT_EQ(SamplesFor(milliseconds(200), 22050), 4410u);
  // 10.01 ms at 48 kHz is 480.48 samples, 10.02 ms is 480.96.
  EXPECT_EQ(SamplesFor(microseconds(10010), 48000), 480u);
  EXPECT_EQ(SamplesFor(microseconds(10020), 48000), 481u);
  // One nanosecond is 0.000048 of a sample and rounds down to none.
  EXPECT_EQ(SamplesFor(nanoseconds(1), 48000), 0u);
}

// A negative time must give 0 and not wrap round to a huge unsigned count.
TEST(SamplesFor, NothingForNoTimeOrNoRate) {
  EXPECT_EQ(SamplesFor(nanoseconds(0), 48000), 0u);
  EXPECT_EQ(SamplesFor(milliseconds(-5), 48000), 0u);
  EXPECT_EQ(SamplesFor(milliseconds(10), 0), 0u);
}

// The lengths of the runs of equal samples, in order.
std::vector<std::size_t> Runs(const std::vector<std::int16_t>& wave) {
  std::vector<std::size_t> runs;
  for (std::size_t i = 0; i < wave.size(); ++i) {
    // The test for i == 0 comes first, so wave[i - 1] is never read before the start, and
    // runs.back() below always has a run to count in. The samples 5, 5, -5 give the runs 2 and 1.
    if (i == 0 || wave[i] != wave[i - 1]) {
      runs.push_back(0);
    }
    ++runs.back();
  }
  return runs;
}

TEST(SquareWave, ClickAtAnEvenRateHasExactHalfPeriods) {
  const auto wave = SquareWave(4000, 48000, 480, 8000);
  ASSERT_EQ(wave.size(), 480u);
  EXPECT_EQ(wave.front(), 8000);
  const auto runs = Runs(wave);
  // 40 periods of 12 samples: 80 halves of 6.
  ASSERT_EQ(runs.size(), 80u);
  for (std::size_t run : runs) {
    EXPECT_EQ(run, 6u);
  }
  for (std::int16_t sample : wave) {
    EXPECT_TRUE(sample == 8000 || sample == -8000) << sample;
  }
  // 240 samples at 8000 and 240 at -8000 cancel out exactly.
  EXPECT_EQ(std::accumulate(wave.begin(), wave.end(), 0L), 0L);
}

TEST(SquareWave, AtAnUnevenRateHalfPeriodsStayWithinOneSample) {
  // 44100 / 8000 = 5.5125 samples per half period.
  const auto wave = SquareWave(4000, 44100, 441, 3000);
  ASSERT_EQ(wave.size(), 441u);
  const auto runs = Runs(wave);
  // 441 / 5.5125 is 80, as many halves as at 48000 Hz, so the rounding of single runs must not add
  // up over the wave.
  EXPECT_EQ(runs.size(), 80u);
  for (std::size_t i = 0; i + 1 < runs.size(); ++i) {  // the last run is cut off
    EXPECT_TRUE(runs[i] == 5 || runs[i] == 6) << "run " << i << " is " << runs[i];
  }
  // High and low balance out to within one half period.
  EXPECT_LE(std::labs(std::accumulate(wave.begin(), wave.end(), 0L)), 6L * 3000);
}

// 8000 / 1000 is 8 samples a period, so 4 high and 4 low, twice over in 16 samples.
TEST(SquareWave, OtherFrequencyAndAmplitude) {
  const auto wave = SquareWave(1000, 8000, 16, 100);
  const std::vector<std::int16_t> expected{100, 100, 100, 100, -100, -100, -100, -100,
                                           100, 100, 100, 100, -100, -100, -100, -100};
  EXPECT_EQ(wave, expected);
}

// The tone timeline writes a pause as a stretch of 0 Hz, so the pause must keep its length.
TEST(SquareWave, ZeroHertzIsSilenceOfTheSameLength) {
  const auto wave = SquareWave(0, 48000, 240, 8000);
  ASSERT_EQ(wave.size(), 240u);
  for (std::int16_t sample : wave) {
    EXPECT_EQ(sample, 0);
  }
}

TEST(SquareWave, NoSamplesAskedNoneGiven) {
  EXPECT_TRUE(SquareWave(4000, 48000, 0, 8000).empty());
}

}  // namespace
}  // namespace vp
