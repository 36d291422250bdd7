#include "strategy/subset_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <numeric>
#include <vector>

#include "cards/card_value.h"
#include "poker/poker_hand.h"
#include "strategy/binomial.h"
#include "strategy/category_evaluator.h"
#include "strategy/deal_classes.h"
#include "strategy/multiset_index.h"
#include "tests/strategy/hand_fixtures.h"

namespace vp {
namespace {

class SubsetTablesTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { tables_ = std::make_unique<SubsetTables>(SubsetTables::Build()); }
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

// The hands that contain the cards, counted by dealing out every way of
// completing them and asking the game's own evaluator.
CategoryCounts CompletionsOneByOne(const std::vector<std::uint8_t>& cards) {
  std::vector<std::uint8_t> rest;
  for (int v = 0; v < kDeckSize; ++v) {
    if (std::find(cards.begin(), cards.end(), v) == cards.end()) {
      rest.push_back(static_cast<std::uint8_t>(v));
    }
  }
  const int missing = kHandSize - static_cast<int>(cards.size());
  std::array<std::uint8_t, kHandSize> pick = {0, 1, 2, 3, 4};
  CategoryCounts counts{};
  do {
    std::array<std::uint8_t, 5> ranks{};
    std::array<std::uint8_t, 5> suits{};
    int k = 0;
    for (const auto c : cards) ranks[k] = RankOf(c), suits[k++] = SuitOf(c);
    for (int j = 0; j < missing; ++j)
      ranks[k] = RankOf(rest[pick[j]]), suits[k++] = SuitOf(rest[pick[j]]);
    ++counts[AnalyzeRanksAndSuits(ranks, suits)];
  } while (NextColexSet(pick.data(), missing) && pick[missing - 1] < rest.size());
  return counts;
}

// Every entry of two to four cards that a hand can ask for, and three of
// one card, held against a set of cards of its ranks dealt out in full: in
// one suit when the ranks differ, and in mixed suits (the card at place j
// of suit j mod 4, so that cards of one rank never share a suit).
TEST(SubsetTables, EveryEntryCountsTheHandsThatCompleteItsCards) {
  const SubsetTables& tables = SubsetTables::Shared();
  int checked = 0;
  for (int size = 1; size <= 4; ++size) {
    ForEachMultiset(size, [&](const std::uint8_t* ascending) {
      const std::vector<std::uint8_t> ranks(ascending, ascending + size);
      if (size == 1 && ranks[0] != 0 && ranks[0] != 6 && ranks[0] != 12) return;
      const bool different = std::adjacent_find(ranks.begin(), ranks.end()) == ranks.end();
      for (const bool one_suit : {false, true}) {
        if (one_suit && (!different || size == 1)) continue;
        std::vector<std::uint8_t> cards;
        for (int j = 0; j < size; ++j) {
          cards.push_back(
              static_cast<std::uint8_t>(CardValue(ranks[j], one_suit ? 0 : j % kSuits)));
        }
        std::sort(cards.begin(), cards.end());
        const auto& entry = tables.HandsContaining(size, ColexIndex(cards.data(), size));
        CategoryCounts counts{};
        std::copy(entry.begin(), entry.end(), counts.begin());
        ASSERT_EQ(counts, CompletionsOneByOne(cards))
            << "size " << size << " first rank " << int{ranks[0]} << (one_suit ? " one suit" : "");
        ++checked;
      }
    });
  }
  EXPECT_EQ(checked, 3 + (91 + 78) + (455 + 286) + (1820 + 715));
}

}  // namespace
}  // namespace vp
