#include <gtest/gtest.h>

#include <bit>
#include <numeric>

#include "strategy/binomial.h"
#include "strategy/hold_by_ranks.h"
#include "tests/strategy/hand_fixtures.h"

namespace vp {
namespace {

std::string HandName(const DealtCards& hand) {
  std::string s;
  for (const auto c : hand) s += CardName(c) + " ";
  return s;
}

// Drawing up to three cards is cheap to deal out one by one.
TEST(CountDrawsForHold, MatchesDealingOutEveryDrawOfUpToThreeCards) {
  for (const DealtCards& hand : AssortedHands()) {
    for (unsigned hold = 0; hold < 32; ++hold) {
      if (std::popcount(hold) < 2) continue;
      EXPECT_EQ(CountDrawsForHold(hand, hold), CountDrawsOneByOne(hand, hold))
          << HandName(hand) << "hold " << hold;
    }
  }
}

TEST(CountDrawsForHold, MatchesDealingOutFourAndFiveCardDraws) {
  const std::vector<DealtCards> hands = AssortedHands();
  for (const DealtCards& hand : {hands[0], hands[7], hands[12]}) {
    for (const unsigned hold : {0u, 1u, 8u, 16u}) {
      EXPECT_EQ(CountDrawsForHold(hand, hold), CountDrawsOneByOne(hand, hold))
          << HandName(hand) << "hold " << hold;
    }
  }
}

TEST(CountDrawsForHold, CountsEachDrawOfTheUnseenCardsOnce) {
  for (const DealtCards& hand : AssortedHands()) {
    const auto all = CountDrawsForEveryHold(hand);
    for (unsigned hold = 0; hold < 32; ++hold) {
      const auto total = std::accumulate(all[hold].begin(), all[hold].end(), std::uint64_t{0});
      EXPECT_EQ(total, Choose(47, 5 - std::popcount(hold))) << HandName(hand) << hold;
    }
  }
}

// Four hearts to the royal, drawing one of 47: the Ace of hearts makes the
// royal, the Nine the straight flush, the 7 other hearts a flush, the 3 other
// Aces and 3 other Nines a straight, 3 each of K, Q, J a high pair.
TEST(CountDrawsForHold, FourToARoyalByHand) {
  const DealtCards hand = ParseHand({"KH", "QH", "JH", "TH", "2S"});
  CategoryCounts expected{};
  expected[RoyalFlush] = 1;
  expected[StraightFlush] = 1;
  expected[Flush] = 7;
  expected[Straight] = 6;
  expected[JacksOrBetter] = 9;
  expected[Nothing] = 47 - 1 - 1 - 7 - 6 - 9;
  EXPECT_EQ(CountDrawsForHold(hand, 0b01111), expected);
}

TEST(CountDrawsForHold, KeepingAllFiveScoresTheHandItself) {
  const DealtCards royal = ParseHand({"TS", "AS", "QS", "KS", "JS"});
  CategoryCounts expected{};
  expected[RoyalFlush] = 1;
  EXPECT_EQ(CountDrawsForHold(royal, 31), expected);
}

}  // namespace
}  // namespace vp
