// The program both front ends run: the table painted once, hands until the
// end, and the end told.

#include "frontend/play_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/graph.h"
#include "platform/platform.h"
#include "tests/frontend/recording_listener.h"
#include "tests/support/scripted_platform.h"
#include "tests/table/reference_paint.h"

namespace vp::test {
namespace {

TEST(PlayTable, EscAtTheFirstPromptEndsPlayAndTellsIt) {
  EventLog log;
  ScriptedPlatform platform(log);
  platform.PushKey(27);
  RecordingListener listener;
  PlayTable(MemoryDriver(), platform, listener);
  EXPECT_EQ(listener.lines, (std::vector<std::string>{"prompt 40", "ended"}));
  EXPECT_FALSE(platform.RanDry());
}

TEST(PlayTable, HandsFollowOneAnotherUntilEsc) {
  EventLog log;
  ScriptedPlatform platform(log);
  platform.PushKeys({'1', 13, 'x', '2', 13, 'x', 27});
  RecordingListener listener;
  PlayTable(MemoryDriver(), platform, listener);
  ASSERT_EQ(listener.hands.size(), 2u);
  EXPECT_EQ(listener.hands[1].bet, 2);
  EXPECT_EQ(listener.lines.back(), "ended");
}

TEST(PlayTable, AQuitFromThePlatformPassesThroughUntold) {
  EventLog log;
  ScriptedPlatform platform(log);
  platform.PushKeys({'1'});  // then the keys run dry, as a closed window
  RecordingListener listener;
  EXPECT_THROW(PlayTable(MemoryDriver(), platform, listener), QuitRequested);
  EXPECT_TRUE(platform.RanDry());
  EXPECT_EQ(listener.lines.back().rfind("dealt", 0), 0u);
}

}  // namespace
}  // namespace vp::test
