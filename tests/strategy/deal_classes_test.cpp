#include "strategy/deal_classes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <numeric>
#include <set>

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
  for (int i = 0; i < 5; ++i)
    out[i] = static_cast<std::uint8_t>(to[cards[i] / 13] * 13 + cards[i] % 13);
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

// The shares that threads take are the classes split without loss or
// overlap, largest first, and listed one after the other in their order they
// are the classes as EnumerateDealClasses lists them.
TEST_F(DealClasses, SharesSplitTheClassesLargestFirst) {
  const auto& shares = DealClassShares();
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < shares.size(); ++i) {
    total += shares[i].classes;
    if (i > 0) {
      EXPECT_GE(shares[i - 1].classes, shares[i].classes);
    }
    std::vector<DealClass> classes;
    AppendDealClasses(shares[i], classes);
    ASSERT_EQ(classes.size(), shares[i].classes);
  }
  EXPECT_EQ(total, Classes().size());

  auto in_order = shares;
  std::sort(in_order.begin(), in_order.end(), [](const DealClassShare& a, const DealClassShare& b) {
    const int size_a = std::popcount(a.first_suit);
    const int size_b = std::popcount(b.first_suit);
    if (size_a != size_b) return size_a < size_b;
    if (a.first_suit != b.first_suit) return a.first_suit < b.first_suit;
    return a.second_suit_size < b.second_suit_size;
  });
  std::vector<DealClass> listed;
  for (const auto& share : in_order) AppendDealClasses(share, listed);
  ASSERT_EQ(listed.size(), Classes().size());
  for (std::size_t i = 0; i < listed.size(); ++i) {
    ASSERT_EQ(listed[i].cards, Classes()[i].cards) << i;
    ASSERT_EQ(listed[i].deals, Classes()[i].deals) << i;
  }
}

}  // namespace
}  // namespace vp
