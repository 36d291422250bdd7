#include "strategy/subset_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <numeric>
#include <vector>

#include "strategy/binomial.h"
#include "strategy/deal_classes.h"
#include "strategy/category_evaluator.h"
#include "tests/strategy/hand_fixtures.h"

namespace vp {
namespace {

class SubsetTablesTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { tables_ = std::make_unique<SubsetTables>(SubsetTables::Build(4)); }
  static void TearDownTestSuite() { tables_.reset(); }
  static const SubsetTables& Tables() { return *tables_; }

 private:
  static std::unique_ptr<SubsetTables> tables_;
};

std::unique_ptr<SubsetTables> SubsetTablesTest::tables_;

TEST_F(SubsetTablesTest, TheEmptySetIsInEveryHandOnce) {
  CategoryCounts direct{};
  std::array<std::uint8_t, 5> cards = {0, 1, 2, 3, 4};
  do {
    ++direct[FastCategory(cards.data())];
  } while (NextColexSet(cards.data(), 5));
  const auto& empty = Tables().HandsContaining(0, 0);
  for (int c = 0; c < kCategories; ++c) EXPECT_EQ(empty[c], direct[c]) << c;
}

TEST_F(SubsetTablesTest, ASetOfKCardsIsInAsManyHandsAsTheRestCanComplete) {
  for (int size = 0; size <= 4; ++size) {
    for (const std::uint32_t index : {0u, 7u, static_cast<std::uint32_t>(Choose(52, size) - 1)}) {
      if (index >= Choose(52, size)) continue;
      const auto& c = Tables().HandsContaining(size, index);
      EXPECT_EQ(std::accumulate(c.begin(), c.end(), std::uint64_t{0}), Choose(52 - size, 5 - size))
          << size << " " << index;
    }
  }
}

TEST_F(SubsetTablesTest, AFourCardSetCountsItsFiftyCompletions) {
  // A, K, Q, J of spades: one royal, 8 flushes that are not straights, the
  // Tens of the other suits make 3 straights, 9 pairs of A K Q J.
  const DealtCards four = ParseHand({"AS", "KS", "QS", "JS", "2H"});
  std::array<std::uint8_t, 4> cards = {four[0], four[1], four[2], four[3]};
  std::sort(cards.begin(), cards.end());
  const auto& c = Tables().HandsContaining(4, ColexIndex(cards.data(), 4));
  EXPECT_EQ(c[RoyalFlush], 1u);
  EXPECT_EQ(c[Flush], 8u);
  EXPECT_EQ(c[Straight], 3u);
  EXPECT_EQ(c[JacksOrBetter], 12u);
  EXPECT_EQ(c[Nothing], 48u - 1 - 8 - 3 - 12);
}

TEST_F(SubsetTablesTest, HoldCountsAgreeWithCountingByRanks) {
  for (const DealtCards& hand : AssortedHands()) {
    EXPECT_EQ(Tables().CountDrawsForEveryHold(hand), CountDrawsForEveryHold(hand));
  }
}

TEST_F(SubsetTablesTest, HoldCountsAgreeWithCountingByRanksOnEveryHundredthClass) {
  const auto classes = EnumerateDealClasses();
  for (std::size_t i = 0; i < classes.size(); i += 97) {
    DealtCards hand{};
    // Deal the class's cards in an order other than ascending.
    for (int k = 0; k < 5; ++k) hand[k] = classes[i].cards[(k + i) % 5];
    ASSERT_EQ(Tables().CountDrawsForEveryHold(hand), CountDrawsForEveryHold(hand)) << "class " << i;
  }
}

// The entry each hold's cards are found at is the one their colexicographic
// index leads to, whatever the order of the dealt cards.
TEST_F(SubsetTablesTest, EveryHoldFindsTheEntryOfItsCards) {
  const auto classes = EnumerateDealClasses();
  for (std::size_t i = 0; i < classes.size(); i += 89) {
    DealtCards hand{};
    for (int k = 0; k < 5; ++k) hand[k] = classes[i].cards[(k + 2 * i) % 5];
    const auto entries = EntriesOfHolds(hand);
    for (unsigned hold = 0; hold < 31; ++hold) {
      std::vector<std::uint8_t> held;
      for (int k = 0; k < 5; ++k) {
        if ((hold >> k) & 1u) held.push_back(hand[k]);
      }
      std::sort(held.begin(), held.end());
      const int size = static_cast<int>(held.size());
      ASSERT_EQ(Tables().Entry(entries[hold]),
                Tables().HandsContaining(size, ColexIndex(held.data(), size)))
          << "class " << i << " hold " << hold;
    }
  }
}

TEST_F(SubsetTablesTest, TheSharedTablesAreTheBuiltOnes) {
  for (std::uint32_t e = 0; e < SubsetTables::kEntries; ++e) {
    ASSERT_EQ(SubsetTables::Shared().Entry(e), Tables().Entry(e)) << e;
  }
}

TEST(SubsetTables, ComeOutTheSameOnOneThreadAsOnMany) {
  const SubsetTables one = SubsetTables::Build(1);
  const SubsetTables many = SubsetTables::Build(8);
  for (const std::uint32_t index : {0u, 1000u, 123456u, 270724u}) {
    EXPECT_EQ(one.HandsContaining(4, index), many.HandsContaining(4, index));
  }
  for (const std::uint32_t index : {0u, 999u, 22099u}) {
    EXPECT_EQ(one.HandsContaining(3, index), many.HandsContaining(3, index));
  }
  EXPECT_EQ(one.HandsContaining(0, 0), many.HandsContaining(0, 0));
}

}  // namespace
}  // namespace vp
