#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "tests/soak/soak_keys.h"
#include "tests/soak/soak_table.h"

namespace vp::soak {
namespace {

constexpr std::size_t kHands = 100'000;

std::string Join(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

// Complete hands with random bets, holds and stray keys, one game after
// another: a bust or Esc ends a game and a fresh one takes over. Every key
// read and every hand is audited; every finished game must have destroyed
// each of its cards exactly once.
TEST(Soak, HundredThousandHandsKeepEveryInvariant) {
  RandomPlayerKeys keys(2024);
  SeededNumbers numbers(77);
  check::HandAudit audit(keys, numbers);
  PlatformScope scope(audit);
  DestroyCounts destroyed{};
  auto game = NewGame(audit, destroyed);
  std::size_t games = 1;

  const auto start = std::chrono::steady_clock::now();
  while (audit.HandsPlayed() < kHands) {
    audit.BeginHand();
    bool again = false;
    game->Play(again);
    audit.EndHand(again);
    ASSERT_TRUE(audit.Problems().empty()) << Join(audit.Problems());
    if (again) continue;
    game.reset();
    for (int v = 0; v < 52; ++v) ASSERT_EQ(destroyed[v], 1) << "game " << games << ", card " << v;
    destroyed.fill(0);
    game = NewGame(audit, destroyed);
    ++games;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::printf("soak: %zu hands in %zu games (%zu busts, %zu quits) in %.2f s: %.0f hands/s\n",
              audit.HandsPlayed(), games, audit.Busts(), audit.Quits(), seconds,
              static_cast<double>(audit.HandsPlayed()) / seconds);
  std::printf("soak: hands by category, nothing .. royal flush:");
  for (std::size_t count : audit.Categories()) std::printf(" %zu", count);
  std::printf("\n");

  // The run is only a proof if it went through busts, Esc and the paying hands.
  EXPECT_GT(audit.Busts(), 100u);
  EXPECT_GT(audit.Quits(), 10u);
  for (int category = 0; category <= 7; ++category) {
    EXPECT_GT(audit.Categories()[category], 0u) << "category " << category;
  }
}

}  // namespace
}  // namespace vp::soak
