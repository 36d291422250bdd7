/*
 * Plays whole games through the audit, to Esc, to a bust or to a quit thrown from a key read, and
 * checks that tearing the game down destroys each card once. The destruction counts are declared
 * outside the block that holds the game, because the cards write to them from their destructors.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "tests/soak/soak_keys.h"
#include "tests/soak/soak_table.h"

namespace vp::soak {
namespace {

std::string Join(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

// Plays hands until Play says the game is over, at most `most` of them.
int PlayToTheEnd(SoakTable& game, check::HandAudit& audit, int most) {
  // Counts from 1 and includes the hand that ended the game; -1 means it was still going after
  // `most` hands, which fails both callers' checks.
  for (int hand = 1; hand <= most; ++hand) {
    audit.BeginHand();
    bool again = false;
    game.Play(again);
    audit.EndHand(again);
    EXPECT_TRUE(audit.Problems().empty()) << Join(audit.Problems());
    if (!again) return hand;
  }
  return -1;
}

void ExpectEachDestroyedOnce(const DestroyCounts& destroyed) {
  for (int v = 0; v < 52; ++v) EXPECT_EQ(destroyed[v], 1) << "card " << v;
}

TEST(WholeGame, PlayedToEscDestroysEveryCardOnce) {
  SteadyPlayerKeys keys('2', 6);
  SeededNumbers numbers(11);
  check::HandAudit audit(keys, numbers);
  PlatformScope scope(audit);
  DestroyCounts destroyed{};
  {
    auto game = NewGame(audit, destroyed);
    // Six hands with a bet, then a seventh in which the prompt gets Esc.
    EXPECT_EQ(PlayToTheEnd(*game, audit, 100), 7);
    EXPECT_EQ(audit.Quits(), 1u);
    EXPECT_EQ(game->D->NumInPile, 47);  // the five dealt cards are still on the table
    // Nothing may be destroyed while the game lives, so the counts below come from its teardown.
    for (int v : destroyed) ASSERT_EQ(v, 0);
  }
  ExpectEachDestroyedOnce(destroyed);
}

TEST(WholeGame, PlayedToABustDestroysEveryCardOnce) {
  // As many bets as PlayToTheEnd may play hands, so the keys do not run into Esc and the game has
  // to end by a bust.
  SteadyPlayerKeys keys('5', 1000);
  SeededNumbers numbers(12);
  check::HandAudit audit(keys, numbers);
  PlatformScope scope(audit);
  DestroyCounts destroyed{};
  {
    auto game = NewGame(audit, destroyed);
    EXPECT_GT(PlayToTheEnd(*game, audit, 1000), 0);
    EXPECT_EQ(audit.Busts(), 1u);
    EXPECT_LE(game->Stake, 0);
    // After a bust all the cards are back in the pile, unlike the 47 left there after Esc.
    EXPECT_EQ(game->D->NumInPile, 52);
  }
  ExpectEachDestroyedOnce(destroyed);
}

// A window closed at any key read leaves the game to be torn down mid-hand.
class ClosedAfterKeys : public check::KeySource {
 public:
  explicit ClosedAfterKeys(int keys) : keys_left_(keys) {}
  std::uint8_t NextKey(check::Phase phase) override {
    // Lets exactly `keys` reads through: with 0 the very first one throws.
    if (keys_left_-- <= 0) throw QuitRequested{};
    return inner_.NextKey(phase);
  }

 private:
  int keys_left_;
  // The fixed seed gives every round the same keys, so each round gets one key further than the
  // last.
  RandomPlayerKeys inner_{5};
};

TEST(WholeGame, ClosedAtAnyKeyDestroysEveryCardOnce) {
  for (int keys_given = 0; keys_given < 60; ++keys_given) {
    SCOPED_TRACE("keys given: " + std::to_string(keys_given));
    ClosedAfterKeys keys(keys_given);
    SeededNumbers numbers(13);
    check::HandAudit audit(keys, numbers);
    PlatformScope scope(audit);
    DestroyCounts destroyed{};
    {
      auto game = NewGame(audit, destroyed);
      bool again = true;
      try {
        // Ends by the throw, or by again turning false if the game is over before the keys run
        // out.
        while (again) {
          audit.BeginHand();
          game->Play(again);
          audit.EndHand(again);
        }
      } catch (const QuitRequested&) {
      }
      // A thrown quit skips EndHand, so this covers the problems noted up to that moment.
      EXPECT_TRUE(audit.Problems().empty()) << Join(audit.Problems());
    }
    ExpectEachDestroyedOnce(destroyed);
  }
}

}  // namespace
}  // namespace vp::soak
