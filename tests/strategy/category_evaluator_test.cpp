/*
 * Holds FastCategory to the game's own evaluator on every five-card hand, then to the arithmetic
 * on rank counts, and checks that card order does not matter. The walks start from cards 0 to 4
 * and let NextColexSet step the array in place until it returns false. A table of named hands
 * covers the borders between categories.
 */
#include "strategy/category_evaluator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "cards/card_value.h"
#include "poker/poker_hand.h"
#include "strategy/binomial.h"
#include "strategy/card_text.h"
#include "strategy/rank_counts.h"
#include "tests/support/case_names.h"

namespace vp {
namespace {

// Splits the card values into the separate rank and suit arrays that the game's evaluator takes,
// keeping the cards' order.
PokerHand Analyze(const std::array<std::uint8_t, 5>& cards) {
  std::array<std::uint8_t, 5> ranks{};
  std::array<std::uint8_t, 5> suits{};
  for (int i = 0; i < 5; ++i) {
    ranks[i] = RankOf(cards[i]);
    suits[i] = SuitOf(cards[i]);
  }
  return AnalyzeRanksAndSuits(ranks, suits);
}

TEST(FastCategory, AgreesWithTheGameOnEveryHand) {
  std::array<std::uint8_t, 5> cards = {0, 1, 2, 3, 4};
  std::uint64_t hands = 0;
  std::uint64_t disagreements = 0;
  std::array<std::uint64_t, 10> seen{};
  // The body runs before the first step, so the starting hand 0 1 2 3 4 is checked too.
  do {
    const PokerHand expected = Analyze(cards);
    if (FastCategory(cards.data()) != expected) {
      // Prints the first five disagreements only, but goes on counting; a broken evaluator could
      // otherwise print millions of lines.
      if (disagreements++ < 5)
        ADD_FAILURE() << "cards " << int(cards[0]) << " " << int(cards[1]) << " " << int(cards[2])
                      << " " << int(cards[3]) << " " << int(cards[4]);
    }
    ++seen[expected];
    ++hands;
  } while (NextColexSet(cards.data(), 5));
  // The number of ways to choose 5 cards from 52. It shows that the walk was complete, without
  // which zero disagreements would prove little.
  EXPECT_EQ(hands, 2'598'960u);
  EXPECT_EQ(disagreements, 0u);
  for (int c = 0; c < 10; ++c) EXPECT_GT(seen[c], 0u) << "category " << c << " never seen";
}

// The plainer arithmetic on rank counts, used for counting draws by ranks,
// gives the same categories.
TEST(FastCategory, TheArithmeticOnRankCountsAgreesOnEveryHand) {
  std::array<std::uint8_t, 5> cards = {0, 1, 2, 3, 4};
  std::uint64_t disagreements = 0;
  do {
    RankNibbles counts = 0;
    unsigned suits = 0;
    for (const auto c : cards) {
      // Cards of equal rank add the same amount, so a pair counts twice in its rank's place.
      counts += RankNibble(RankOf(c));
      suits |= 1u << (SuitOf(c));
    }
    // suits & (~suits + 1) keeps the lowest set bit, which equals suits only if a single bit is
    // set. For 0100 it gives 0100, one suit; for 0101 it gives 0001, so the suits are mixed.
    const bool one_suit = suits == (suits & (~suits + 1));
    if (CategoryOfCounts(counts, one_suit) != FastCategory(cards.data())) ++disagreements;
  } while (NextColexSet(cards.data(), 5));
  EXPECT_EQ(disagreements, 0u);
}

// A sum does not depend on the order of the cards.
TEST(FastCategory, IsTheSameInEveryOrderOfTheCards) {
  std::array<std::uint8_t, 5> cards = {0, 1, 2, 3, 4};
  std::uint64_t hand = 0;
  do {
    // Takes hands 0, 997, 1994 and so on, 2607 in all, since each costs 120 evaluations. In a
    // do-while, continue jumps to the condition, so the walk still moves on.
    if (hand++ % 997 != 0) continue;
    std::array<std::uint8_t, 5> order = cards;
    const PokerHand first = FastCategory(order.data());
    // next_permutation stops once it has passed the last order, so it reaches the other 119 orders
    // only from an ascending start.
    while (std::next_permutation(order.begin(), order.end())) {
      ASSERT_EQ(FastCategory(order.data()), first);
    }
  } while (NextColexSet(cards.data(), 5));
}

struct NamedHand {
  const char* cards[5];
  PokerHand expected;
};

void PrintTo(const NamedHand& h, std::ostream* os) {
  for (const char* c : h.cards) *os << c << ' ';
}

// "AH_TH_JH_QH_KH": the five cards as written.
std::string HandName(const testing::TestParamInfo<NamedHand>& info) {
  std::string cards;
  for (const char* c : info.param.cards) cards += std::string(c) + " ";
  return test::CaseName(cards);
}

class FastCategoryCase : public testing::TestWithParam<NamedHand> {};

TEST_P(FastCategoryCase, NamesTheCategory) {
  const NamedHand& c = GetParam();
  const DealtCards hand = ParseHand({c.cards[0], c.cards[1], c.cards[2], c.cards[3], c.cards[4]});
  EXPECT_EQ(FastCategory(hand.data()), c.expected);
}

// The ace ends a straight at either side but does not join king and two: Q K A 2 3 is nothing. A
// pair pays from jacks up, so tens give nothing. A straight flush from nine to king, or from ace
// to five, is not royal, and one card of another suit leaves a plain straight.
INSTANTIATE_TEST_SUITE_P(EdgesOfTheRules, FastCategoryCase,
                         testing::Values(NamedHand{{"AH", "TH", "JH", "QH", "KH"}, RoyalFlush},
                                         NamedHand{{"AH", "TD", "JH", "QH", "KH"}, Straight},
                                         NamedHand{{"AS", "2S", "3S", "4S", "5S"}, StraightFlush},
                                         NamedHand{{"AS", "2D", "3S", "4S", "5S"}, Straight},
                                         NamedHand{{"9C", "TC", "JC", "QC", "KC"}, StraightFlush},
                                         NamedHand{{"QH", "KD", "AC", "2S", "3H"}, Nothing},
                                         NamedHand{{"JH", "JD", "2C", "5S", "9H"}, JacksOrBetter},
                                         NamedHand{{"AH", "AD", "2C", "5S", "9H"}, JacksOrBetter},
                                         NamedHand{{"TH", "TD", "2C", "5S", "9H"}, Nothing},
                                         NamedHand{{"2H", "2D", "3C", "3S", "9H"}, TwoPair},
                                         NamedHand{{"2H", "2D", "2C", "KS", "KH"}, FullHouse},
                                         NamedHand{{"KH", "KD", "KC", "2S", "2H"}, FullHouse},
                                         NamedHand{{"7H", "7D", "7C", "7S", "2H"}, FourOfAKind},
                                         NamedHand{{"7H", "7D", "7C", "KS", "2H"}, ThreeOfAKind},
                                         NamedHand{{"2D", "5D", "9D", "JD", "KD"}, Flush}),
                         HandName);

}  // namespace
}  // namespace vp
