/*
 * Ranks the holds of chosen hands under a table whose royal pays 800 and under the game's own,
 * checking values, order, places and tie marks. Tests after a particular hold build its bit mask
 * with HoldOf, then compare it with the top entry or fetch its entry with Find. The last two tests
 * take the tie-break order and the weighted pay sum on their own.
 */
#include "strategy/hold_ranking.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "strategy/exact_decimal.h"

namespace vp {
namespace {

const PaySchedule kRoyal800 = ParsePaySchedule("1,2,3,4,6,9,25,50,800");

// Bit i stands for the card dealt at position i: KH QH JH TH out of KH QH JH TH 2S gives 0b01111.
// A kept card that is not in the hand sets no bit.
unsigned HoldOf(const DealtCards& hand, const std::vector<std::string>& kept) {
  unsigned hold = 0;
  for (const auto& k : kept) {
    const auto card = ParseCard(k);
    for (int i = 0; i < 5; ++i) {
      if (hand[i] == card) hold |= 1u << i;
    }
  }
  return hold;
}

// The hold must be in the list. The reference points into ranked and lasts only as long as that
// vector.
const HoldValue& Find(const std::vector<HoldValue>& ranked, unsigned hold) {
  return *std::find_if(ranked.begin(), ranked.end(),
                       [&](const HoldValue& h) { return h.hold == hold; });
}

std::string ValueText(const HoldValue& h) {
  return DecimalText(h.pay_sum, h.draws, kDecimalsShown);
}

TEST(RankHolds, FourToARoyalIsWorth925Over47) {
  const DealtCards hand = ParseHand({"KH", "QH", "JH", "TH", "2S"});
  const auto ranked = RankHolds(hand, kRoyal800);
  ASSERT_EQ(ranked.size(), 32u);
  EXPECT_EQ(ranked[0].hold, HoldOf(hand, {"KH", "QH", "JH", "TH"}));
  // One royal at 800, one straight flush at 50, 7 flushes at 6, 6 straights at 4 and 9 high pairs
  // at 1 add up to 925.
  EXPECT_EQ(ranked[0].pay_sum, 925u);
  EXPECT_EQ(ranked[0].draws, 47u);
  EXPECT_EQ(ValueText(ranked[0]), "19.680851");
  EXPECT_EQ(ranked[0].place, 1);
  EXPECT_FALSE(ranked[0].tied);
}

TEST(RankHolds, ThreeToARoyalBeatsFourToAFlushWhenTheRoyalPays800) {
  const DealtCards hand = ParseHand({"3S", "7H", "TH", "JH", "KH"});
  const auto ranked = RankHolds(hand, kRoyal800);
  const HoldValue& royal_draw = Find(ranked, HoldOf(hand, {"TH", "JH", "KH"}));
  const HoldValue& flush_draw = Find(ranked, HoldOf(hand, {"7H", "TH", "JH", "KH"}));
  EXPECT_EQ(ranked[0].hold, royal_draw.hold);
  EXPECT_EQ(DecimalText(royal_draw.pay_sum, royal_draw.draws, 4), "1.3830");
  // Nine hearts are left at 6 each and six cards pair the Jack or King at 1 each: 60/47.
  EXPECT_EQ(DecimalText(flush_draw.pay_sum, flush_draw.draws, 4), "1.2766");
  EXPECT_TRUE(WorthMore(royal_draw, flush_draw));
}

TEST(RankHolds, TheGameTableStillPrefersTheFourHearts) {
  const DealtCards hand = ParseHand({"3S", "7H", "TH", "JH", "KH"});
  const auto ranked = RankHolds(hand, GamePaySchedule());
  // With the royal at 250 instead of 800, its single draw brings 550 less, so three to the royal
  // drops from 1495/1081 to 945/1081, about 0.87. The flush draw stays at 60/47.
  EXPECT_EQ(ranked[0].hold, HoldOf(hand, {"7H", "TH", "JH", "KH"}));
}

// Holding a King alone is worth the same whichever of two Kings of suits
// that the rest of the hand treats alike.
TEST(RankHolds, EqualHoldsShareAPlaceAndAreMarkedTied) {
  const DealtCards hand = ParseHand({"KC", "KS", "2H", "7D", "9H"});
  const auto ranked = RankHolds(hand, GamePaySchedule());
  const HoldValue& club = Find(ranked, HoldOf(hand, {"KC"}));
  const HoldValue& spade = Find(ranked, HoldOf(hand, {"KS"}));
  EXPECT_TRUE(WorthTheSame(club, spade));
  EXPECT_EQ(club.place, spade.place);
  EXPECT_TRUE(club.tied);
  EXPECT_TRUE(spade.tied);
  EXPECT_EQ(ranked[0].hold, HoldOf(hand, {"KC", "KS"}));
}

TEST(RankHolds, ListsHoldsFromBestToWorstWithPlacesThatCountThoseAbove) {
  const DealtCards hand = ParseHand({"KC", "KS", "2H", "7D", "9H"});
  const auto ranked = RankHolds(hand, GamePaySchedule());
  for (std::size_t i = 1; i < ranked.size(); ++i) {
    EXPECT_FALSE(WorthMore(ranked[i], ranked[i - 1])) << i;
    if (WorthTheSame(ranked[i], ranked[i - 1])) {
      EXPECT_EQ(ranked[i].place, ranked[i - 1].place);
      EXPECT_TRUE(ListedBefore(ranked[i - 1].hold, ranked[i].hold));
    } else {
      // Places skip past ties: after two holds that share place 4, the next has index 5 and place
      // 6.
      EXPECT_EQ(ranked[i].place, static_cast<int>(i) + 1);
    }
  }
}

TEST(ListedBefore, PutsMoreCardsFirstThenEarlierCards) {
  EXPECT_TRUE(ListedBefore(0b00011, 0b10000));
  EXPECT_FALSE(ListedBefore(0b10000, 0b00011));
  // Both keep two cards, so the earliest card in which they differ decides, and only the first
  // mask has card 0.
  EXPECT_TRUE(ListedBefore(0b00101, 0b00110));
  EXPECT_FALSE(ListedBefore(0b00110, 0b00101));
  EXPECT_FALSE(ListedBefore(0b00101, 0b00101));
}

TEST(PaySum, WeighsEachCategoryByItsMultiplier) {
  CategoryCounts counts{};
  counts[Nothing] = 100;
  counts[JacksOrBetter] = 3;
  counts[RoyalFlush] = 2;
  EXPECT_EQ(PaySum(counts, kRoyal800), 3u + 1600u);
}

}  // namespace
}  // namespace vp
