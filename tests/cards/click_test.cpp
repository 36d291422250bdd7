/*
 * Checks the click against the scripted platform's log: tone, delay, silence, with the speaker
 * also turned off when a quit interrupts the delay.
 */
#include "cards/click.h"

#include <gtest/gtest.h>

#include "tests/cards/card_fixtures.h"

namespace vp::test {
namespace {

TEST(Click, SoundsFourThousandHertzForTenMilliseconds) {
  WithPlatform w;
  Click();
  const auto& e = w.log.Events();
  ASSERT_EQ(e.size(), 3u) << w.log.Dump();
  EXPECT_EQ(e[0].kind, Event::Kind::Sound);
  EXPECT_EQ(e[0].a, 4000);
  EXPECT_EQ(e[1].kind, Event::Kind::Delay);
  EXPECT_EQ(e[1].a, 10);
  EXPECT_EQ(e[2].kind, Event::Kind::NoSound);
}

TEST(Click, ClosedDuringTheClickLeavesTheSpeakerOff) {
  WithPlatform w;
  // Delay 0 is the click's own; it throws without being logged, which leaves two events.
  w.platform.QuitAtDelay(0);
  EXPECT_THROW(Click(), QuitRequested);
  ASSERT_EQ(w.log.Size(), 2u) << w.log.Dump();
  EXPECT_EQ(w.log.Events()[0].kind, Event::Kind::Sound);
  EXPECT_EQ(w.log.Events()[1].kind, Event::Kind::NoSound);
}

}  // namespace
}  // namespace vp::test
