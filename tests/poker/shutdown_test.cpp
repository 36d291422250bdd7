/*
 * Ends a poker game at many different moments and checks what its destruction leaves in the event
 * log. Each test declares the log, then the platform, then the scope; where the teardown is
 * examined, the game lives in an inner block, so its destructor has written to the log before the
 * log is read. The game ends by Esc, by a key script that runs out, or by a quit raised in a
 * pause.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "poker/poker_game.h"
#include "tests/support/recording_game.h"
#include "tests/support/scripted_platform.h"

namespace vp::test {
namespace {

using K = Event::Kind;

// Every card of the deck is destroyed exactly once with the game.
void ExpectEveryCardDestroyedOnce(const EventLog& log) {
  const auto destroyed = log.OfKind(K::CardDestroyed);
  // A multiset keeps repeats: with card 3 destroyed twice and card 9 not at all, the size is still
  // 52 but both counts fail.
  std::multiset<int> values;
  for (const Event& e : destroyed) values.insert(e.value);
  EXPECT_EQ(destroyed.size(), 52u);
  for (int v = 0; v < 52; ++v) EXPECT_EQ(values.count(v), 1u) << "card " << v;
}

TEST(Shutdown, EscGivesTheDealtCardsBackWithoutPainting) {
  EventLog log;
  ScriptedPlatform platform(log);
  PlatformScope scope(platform);
  {
    RecordingGame game(log);
    Bet = 1;
    platform.PushKeys({'7', 27});
    // Starts as the opposite of the expected result, so Play itself has to set it to false.
    bool again = true;
    game.Play(again);
    EXPECT_FALSE(again);
    EXPECT_EQ(game.Stake, 40);
    // 52 less the five dealt cards, which the destructor must find outside the pile.
    EXPECT_EQ(game.D->NumInPile, 47);
    // Drops the events of the deal, so the counts below see the teardown alone.
    log.Clear();
  }
  EXPECT_EQ(
      log.Count(K::DrawAt) + log.Count(K::HideAt) + log.Count(K::PointTo) + log.Count(K::Unpoint),
      0u)
      << log.Dump();
  ExpectEveryCardDestroyedOnce(log);
  EXPECT_FALSE(platform.RanDry());
}

// A whole hand's keys: bet 2, hold the second and fourth card, draw, go on.
const std::vector<std::uint8_t> kHand = {'2', 0, 77, 32, 0, 77, 0, 77, 32, 13, 'x'};

TEST(Shutdown, QuitAtEveryKeyReadOfAHand) {
  // The last round gives all 11 keys and completes the hand. Two keys, '2' and 0, stop the game
  // between the two codes of an arrow.
  for (std::size_t keys = 0; keys <= kHand.size(); ++keys) {
    SCOPED_TRACE("keys given: " + std::to_string(keys));
    EventLog log;
    ScriptedPlatform platform(log);
    PlatformScope scope(platform);
    {
      RecordingGame game(log);
      for (std::size_t i = 0; i < keys; ++i) platform.PushKey(kHand[i]);
      bool again = false;
      if (keys < kHand.size()) {
        EXPECT_THROW(game.Play(again), QuitRequested);
      } else {
        game.Play(again);
        EXPECT_TRUE(again);
      }
      EXPECT_EQ(platform.RanDry(), keys < kHand.size());
    }
    ExpectEveryCardDestroyedOnce(log);
  }
}

TEST(Shutdown, QuitAtEveryPauseOfAHand) {
  // Five turned up, three discards and three replacements, a click and a
  // pause each: 22 delays.
  for (std::size_t delay = 0; delay < 22; ++delay) {
    SCOPED_TRACE("quit at delay " + std::to_string(delay));
    EventLog log;
    ScriptedPlatform platform(log);
    PlatformScope scope(platform);
    {
      RecordingGame game(log);
      for (std::uint8_t k : kHand) platform.PushKey(k);
      platform.QuitAtDelay(delay);
      bool again = false;
      EXPECT_THROW(game.Play(again), QuitRequested);
      // The pause that quits is not logged itself: quitting at delay 0 leaves no Delay event.
      EXPECT_EQ(log.Count(K::Delay), delay);
      EXPECT_EQ(log.Count(K::Sound), log.Count(K::NoSound)) << "the speaker was left on";
    }
    ExpectEveryCardDestroyedOnce(log);
  }
}

// Ties down the loop bound of the test above: with more pauses in a hand, the later ones would go
// untried.
TEST(Shutdown, AHandWithoutAQuitUsesTwentyTwoPauses) {
  EventLog log;
  ScriptedPlatform platform(log);
  PlatformScope scope(platform);
  RecordingGame game(log);
  for (std::uint8_t k : kHand) platform.PushKey(k);
  bool again = false;
  game.Play(again);
  EXPECT_EQ(log.Count(K::Delay), 22u);
  EXPECT_EQ(platform.PendingKeys(), 0u);
}

}  // namespace
}  // namespace vp::test
