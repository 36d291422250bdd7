#include "strategy/deal_classes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <numeric>
#include <set>

#include "cards/card_value.h"
#include "strategy/binomial.h"
#include "strategy/multiset_index.h"

namespace vp {
namespace {

using Cards = std::array<std::uint8_t, 5>;

std::array<std::array<int, 4>, 24> SuitExchanges() {
  std::array<std::array<int, 4>, 24> all{};
  std::array<int, 4> p = {0, 1, 2, 3};
  for (auto& e : all) {
    e = p;
    std::next_permutation(p.begin(), p.end());
  }
  return all;
}

Cards Exchanged(const Cards& cards, const std::array<int, 4>& to) {
  Cards out{};
  for (int i = 0; i < 5; ++i) {
    out[i] = static_cast<std::uint8_t>(CardValue(RankOf(cards[i]), to[SuitOf(cards[i])]));
  }
  std::sort(out.begin(), out.end());
  return out;
}

class DealClasses : public testing::Test {
 protected:
  static void SetUpTestSuite() { classes_ = new std::vector<DealClass>(EnumerateDealClasses()); }
  static void TearDownTestSuite() { delete classes_; }
  static const std::vector<DealClass>& Classes() { return *classes_; }

 private:
  static std::vector<DealClass>* classes_;
};

std::vector<DealClass>* DealClasses::classes_ = nullptr;

TEST_F(DealClasses, StandForEveryDealOnce) {
  EXPECT_EQ(Classes().size(), kDealClasses);
  const std::uint64_t deals =
      std::accumulate(Classes().begin(), Classes().end(), std::uint64_t{0},
                      [](std::uint64_t sum, const DealClass& c) { return sum + c.deals; });
  EXPECT_EQ(deals, 2'598'960u);
}

TEST_F(DealClasses, HoldFiveDifferentCardsInAscendingOrder) {
  for (const DealClass& c : Classes()) {
    ASSERT_TRUE(std::is_sorted(c.cards.begin(), c.cards.end()));
    ASSERT_EQ(std::adjacent_find(c.cards.begin(), c.cards.end()), c.cards.end());
    ASSERT_LT(c.cards[4], 52);
  }
}

// The deals a class stands for are the distinct results of exchanging its
// suits; no two classes share a deal.
TEST_F(DealClasses, CountTheDealsTheirSuitExchangesGiveAndNeverOverlap) {
  const auto exchanges = SuitExchanges();
  std::set<Cards> smallest_forms;
  for (const DealClass& c : Classes()) {
    std::set<Cards> deals;
    for (const auto& e : exchanges) deals.insert(Exchanged(c.cards, e));
    ASSERT_EQ(c.deals, deals.size());
    smallest_forms.insert(*deals.begin());
  }
  EXPECT_EQ(smallest_forms.size(), Classes().size());
}

// Of the deals of a class, the one kept is the one whose suits' sets of
// ranks, read as numbers, do not grow from the first suit to the last.
TEST_F(DealClasses, KeepTheDealWhoseSuitsDoNotGrow) {
  for (const DealClass& c : Classes()) {
    std::array<unsigned, 4> ranks_of_suit{};
    for (const auto card : c.cards) ranks_of_suit[SuitOf(card)] |= 1u << RankOf(card);
    ASSERT_TRUE(std::is_sorted(ranks_of_suit.rbegin(), ranks_of_suit.rend()))
        << int{c.cards[0]} << " " << int{c.cards[4]};
  }
}

TEST(FiveRanks, AreEverySetOfFiveRanksOnceInTheOrderOfTheirNumbers) {
  const auto& all = AllFiveRanks();
  ASSERT_EQ(all.size(), 6175u);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const FiveRanks& r = all[i];
    ASSERT_TRUE(std::is_sorted(r.begin(), r.end())) << i;
    ASSERT_LT(r[4], kRanks) << i;
    for (int j = 0; j + 4 < 5; ++j) ASSERT_NE(r[j], r[j + 4]) << "five of a rank at " << i;
    if (i > 0) {
      ASSERT_LT(MultisetIndex(all[i - 1].data(), 5), MultisetIndex(r.data(), 5)) << i;
    }
  }
}

// Each set of ranks has as many classes as its deals need: the classes'
// deals add up to the ways of dealing those ranks, C(4, n) for each rank
// dealt n times.
TEST(FiveRanks, HaveClassesOfTheirOwnRanksThatCoverTheirDeals) {
  for (const FiveRanks& ranks : AllFiveRanks()) {
    std::uint64_t deals = 0;
    for (const SuitsOfRanks& suits : ClassesOf(ranks)) {
      const DealClass deal = DealOf(ranks, suits);
      std::array<std::uint8_t, 5> dealt_ranks{};
      for (int i = 0; i < 5; ++i) dealt_ranks[i] = static_cast<std::uint8_t>(RankOf(deal.cards[i]));
      std::sort(dealt_ranks.begin(), dealt_ranks.end());
      ASSERT_EQ(dealt_ranks, ranks);
      deals += suits.deals;
    }
    std::uint64_t ways = 1;
    for (int rank = 0; rank < kRanks; ++rank) {
      ways *= Choose(4, static_cast<int>(std::count(ranks.begin(), ranks.end(), rank)));
    }
    ASSERT_EQ(deals, ways) << int{ranks[0]} << int{ranks[1]} << int{ranks[2]} << int{ranks[3]}
                           << int{ranks[4]};
  }
}

}  // namespace
}  // namespace vp
