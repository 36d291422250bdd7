/*
 * Checks how ToneTimeline turns the moments a tone goes on and off into stretches of frequency and
 * sample count for the sound queue. A tone is handed over when it ends, by Off or by the next On,
 * and the bool passed with each call tells whether the queue has run dry. The times are made up
 * from one starting point, so no test has to wait.
 */
#include "desktop/tone_timeline.h"

#include <gtest/gtest.h>

namespace vp {
namespace {

using std::chrono::milliseconds;
using Stretches = std::vector<ToneStretch>;

class ToneTimelineTest : public ::testing::Test {
 protected:
  static constexpr int kRate = 48000;
  ToneTimeline timeline_{kRate};
  const ToneTimeline::Clock::time_point t0_ = ToneTimeline::Clock::now();

  ToneTimeline::Clock::time_point At(int ms) const { return t0_ + milliseconds(ms); }
};

TEST_F(ToneTimelineTest, ToneIsQueuedWhenItStopsForExactlyItsTimeOn) {
  EXPECT_TRUE(timeline_.On(At(0), 4000, true).empty());
  EXPECT_TRUE(timeline_.Sounding());
  // 10 ms at 48000 samples a second is 480 samples.
  EXPECT_EQ(timeline_.Off(At(10), true), (Stretches{{4000, 480}}));
  EXPECT_FALSE(timeline_.Sounding());
}

TEST_F(ToneTimelineTest, OffWithoutToneQueuesNothing) {
  EXPECT_TRUE(timeline_.Off(At(5), true).empty());
  timeline_.On(At(10), 4000, true);
  timeline_.Off(At(20), true);
  EXPECT_TRUE(timeline_.Off(At(30), false).empty());
}

TEST_F(ToneTimelineTest, ClicksCloseTogetherKeepTheSilenceBetweenThem) {
  timeline_.On(At(0), 4000, true);
  timeline_.Off(At(10), true);
  // The first click is still queued when the second stops.
  timeline_.On(At(15), 4000, false);
  // The pause from 15 back to 10 ms comes first, as 240 samples of 0 Hz. The next click starts the
  // moment this one stops, so it brings no pause with it.
  EXPECT_EQ(timeline_.Off(At(25), false), (Stretches{{0, 240}, {4000, 480}}));
  timeline_.On(At(25), 4000, false);
  EXPECT_EQ(timeline_.Off(At(35), false), (Stretches{{4000, 480}}));
}

// The 200 ms of silence have already passed with nothing queued; adding them as samples would play
// the second click late.
TEST_F(ToneTimelineTest, AfterTheQueueRanDryTheToneGoesStraightIn) {
  timeline_.On(At(0), 4000, true);
  timeline_.Off(At(10), true);
  timeline_.On(At(210), 4000, true);
  EXPECT_EQ(timeline_.Off(At(220), true), (Stretches{{4000, 480}}));
}

TEST_F(ToneTimelineTest, NewFrequencyEndsTheToneBeforeIt) {
  timeline_.On(At(0), 4000, true);
  // The old tone ran for 5 ms, so 240 samples, and the new one follows with no pause between.
  EXPECT_EQ(timeline_.On(At(5), 2000, false), (Stretches{{4000, 240}}));
  EXPECT_EQ(timeline_.Off(At(15), false), (Stretches{{2000, 480}}));
}

// The tone is left on for an hour, but only kLongest seconds of it may be queued.
TEST_F(ToneTimelineTest, ToneLeftOnIsCutAtTheLongestQueued) {
  timeline_.On(At(0), 440, true);
  const Stretches stretches = timeline_.Off(At(3600 * 1000), true);
  ASSERT_EQ(stretches.size(), 1u);
  EXPECT_EQ(stretches[0].samples, static_cast<std::size_t>(ToneTimeline::kLongest.count()) * kRate);
}

TEST_F(ToneTimelineTest, TonesOfNoLengthQueueNothing) {
  timeline_.On(At(0), 4000, true);
  EXPECT_TRUE(timeline_.Off(At(0), true).empty());
}

}  // namespace
}  // namespace vp
