/*
 * Checks how five cards are ranked, paid and named as poker hands. The evaluator tests turn card
 * values into ranks and suits and hand them straight to AnalyzeRanksAndSuits, so the ranking is
 * tested without a game. One table of edge cases is used twice: in 120 orders against the bare
 * evaluator, and once through Analyze with cards placed on a game's Layout. The fixture supplies
 * the log, platform and game for the tests that need them, and a test that puts its own cards on
 * Layout takes them off before they are destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/card_value.h"
#include "platform/platform.h"
#include "poker/poker_game.h"
#include "poker/poker_hand.h"
#include "tests/support/recording_card.h"
#include "tests/support/recording_game.h"
#include "tests/support/scripted_platform.h"

namespace vp {
namespace {

using Values = std::array<int, 5>;

// Keeps positions while splitting the values, so ranks[i] and suits[i] describe the same card and
// a reordered hand reaches the analyzer reordered.
PokerHand Evaluate(const Values& values) {
  std::array<std::uint8_t, 5> ranks{}, suits{};
  for (int i = 0; i < 5; ++i) {
    ranks[i] = static_cast<std::uint8_t>(RankOf(values[i]));
    suits[i] = static_cast<std::uint8_t>(SuitOf(values[i]));
  }
  return AnalyzeRanksAndSuits(ranks, suits);
}

// Each index starts one above the previous one, so a set of five cards comes up once, in rising
// order: 52 choose 5, or 2,598,960 hands. The ten expected counts add up to that total, so a hand
// put in the wrong class upsets two of them.
TEST(Evaluator, EveryHandOfOneDeck) {
  std::array<long, 10> counts{};
  std::array<std::uint8_t, 5> ranks{}, suits{};
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b)
      for (int c = b + 1; c < 52; ++c)
        for (int d = c + 1; d < 52; ++d)
          for (int e = d + 1; e < 52; ++e) {
            const int cards[5] = {a, b, c, d, e};
            for (int i = 0; i < 5; ++i) {
              ranks[i] = static_cast<std::uint8_t>(RankOf(cards[i]));
              suits[i] = static_cast<std::uint8_t>(SuitOf(cards[i]));
            }
            const PokerHand hand = AnalyzeRanksAndSuits(ranks, suits);
            // The value is used as an index on the next line, so 10 or more has to end the test
            // before it writes past the array.
            ASSERT_LT(hand, counts.size());
            ++counts[hand];
          }
  EXPECT_EQ(counts[RoyalFlush], 4);
  EXPECT_EQ(counts[StraightFlush], 36);
  EXPECT_EQ(counts[FourOfAKind], 624);
  EXPECT_EQ(counts[FullHouse], 3744);
  EXPECT_EQ(counts[Flush], 5108);
  EXPECT_EQ(counts[Straight], 10200);
  EXPECT_EQ(counts[ThreeOfAKind], 54912);
  EXPECT_EQ(counts[TwoPair], 123552);
  // Four of the thirteen pair ranks count here: 1,098,240 one-pair hands * 4 / 13 = 337,920. The
  // other 760,320, pairs of twos to tens, belong to Nothing.
  EXPECT_EQ(counts[JacksOrBetter], 337920);
  EXPECT_EQ(counts[Nothing], 2062860);
}

// Card values: hearts 0..12, diamonds 13..25, clubs 26..38, spades 39..51;
// within a suit Ace 0, Two 1 .. Ten 9, Jack 10, Queen 11, King 12.
constexpr int H = 0, D = 13, C = 26, S = 39;
// Plain numbers in the tables below are offsets and not pips: D + 8 is 21, the nine of diamonds,
// and H + 5 is the six of hearts.
constexpr int A = 0, T = 9, J = 10, Q = 11, K = 12;

struct Case {
  const char* name;
  Values cards;
  PokerHand expected;
};

// Built on the first call and shared by both tests that walk it. The runs test the ace at both
// ends: it is low in A 2 3 4 5 and high in 10 J Q K A, but a run may not pass through it, so Q K A
// 2 3 is Nothing.
const std::vector<Case>& EdgeCases() {
  static const std::vector<Case> cases = {
      {"royal flush", {H + A, H + T, H + J, H + Q, H + K}, RoyalFlush},
      {"royal ranks in mixed suits", {S + A, H + T, H + J, H + Q, H + K}, Straight},
      {"wheel of one suit", {C + A, C + 1, C + 2, C + 3, C + 4}, StraightFlush},
      {"wheel in mixed suits", {C + A, D + 1, C + 2, C + 3, C + 4}, Straight},
      {"nine to king of one suit", {D + 8, D + T, D + J, D + Q, D + K}, StraightFlush},
      {"six to ten in mixed suits", {H + 5, S + 6, D + 7, C + 8, H + T}, Straight},
      {"queen king ace two three", {H + Q, D + K, C + A, S + 1, H + 2}, Nothing},
      {"jack queen king ace two", {H + J, D + Q, C + K, S + A, H + 1}, Nothing},
      {"pair of aces", {H + A, S + A, D + 5, C + 7, H + 9}, JacksOrBetter},
      {"pair of jacks", {H + J, S + J, D + 5, C + 7, H + 2}, JacksOrBetter},
      {"pair of queens", {H + Q, C + Q, D + 5, C + 7, H + 2}, JacksOrBetter},
      {"pair of kings", {D + K, C + K, D + 5, C + 7, H + 2}, JacksOrBetter},
      {"pair of tens", {H + T, S + T, D + 5, C + 7, H + 2}, Nothing},
      {"pair of twos", {H + 1, S + 1, D + 5, C + 7, H + K}, Nothing},
      {"twos and threes", {H + 1, S + 1, D + 2, C + 2, H + K}, TwoPair},
      {"aces and kings", {H + A, S + A, D + K, C + K, H + 5}, TwoPair},
      {"three twos", {H + 1, S + 1, D + 1, C + 7, H + K}, ThreeOfAKind},
      {"three kings", {H + K, S + K, D + K, C + 7, H + 1}, ThreeOfAKind},
      {"three twos two kings", {H + 1, S + 1, D + 1, C + K, H + K}, FullHouse},
      {"three kings two twos", {H + K, S + K, D + K, C + 1, H + 1}, FullHouse},
      {"four aces", {H + A, S + A, D + A, C + A, H + 5}, FourOfAKind},
      {"four kings with a two", {H + K, S + K, D + K, C + K, H + 1}, FourOfAKind},
      {"four twos with a king", {H + 1, S + 1, D + 1, C + 1, S + K}, FourOfAKind},
      {"flush without a run", {S + A, S + 3, S + 6, S + J, S + K}, Flush},
      {"flush one short of a run", {H + 1, H + 2, H + 3, H + 4, H + 6}, Flush},
      {"nothing high", {H + A, D + 3, C + 6, S + J, H + K}, Nothing},
  };
  return cases;
}

TEST(Evaluator, EdgeCasesInEveryOrder) {
  for (const Case& c : EdgeCases()) {
    Values cards = c.cards;
    // next_permutation stops after the highest order, so the walk has to start from the sorted one
    // to visit them all.
    std::sort(cards.begin(), cards.end());
    int orders = 0;
    do {
      ASSERT_EQ(Evaluate(cards), c.expected)
          << c.name << " in order " << cards[0] << " " << cards[1] << " " << cards[2] << " "
          << cards[3] << " " << cards[4];
      ++orders;
    } while (std::next_permutation(cards.begin(), cards.end()));
    // Five different cards have 5! = 120 orders; a card listed twice by mistake in a case would
    // give fewer.
    EXPECT_EQ(orders, 120) << c.name;
  }
}

TEST(Evaluator, PayTable) {
  const std::map<PokerHand, int> pays = {
      {Nothing, 0}, {JacksOrBetter, 1}, {TwoPair, 2},      {ThreeOfAKind, 3},   {Straight, 4},
      {Flush, 6},   {FullHouse, 9},     {FourOfAKind, 25}, {StraightFlush, 50}, {RoyalFlush, 250}};
  // Comparing sizes first catches an entry of PayTable that has no counterpart in pays, which the
  // loop would not visit.
  ASSERT_EQ(PayTable.size(), pays.size());
  for (const auto& [hand, pay] : pays) EXPECT_EQ(PayTable[hand], pay) << int(hand);
}

// A card that notes each question about its rank or suit.
class AskedCard : public test::RecordingCard {
 public:
  AskedCard(std::uint16_t value, test::EventLog& log, std::vector<std::string>& asked)
      : RecordingCard(value, 1, true, log), asked_(asked) {}
  std::uint8_t GetRank() const override {
    asked_.push_back("rank " + std::to_string(Value));
    return RecordingCard::GetRank();
  }
  std::uint8_t GetSuit() const override {
    asked_.push_back("suit " + std::to_string(Value));
    return RecordingCard::GetSuit();
  }

 private:
  // The five cards write to the test's single list, which records the order across cards; being a
  // reference, it can be appended to from the const getters.
  std::vector<std::string>& asked_;
};

// The member order matters: the log is built before the platform and game that use it, and the
// platform is in scope before the game is constructed. Destruction runs the other way round.
struct GameFixture : ::testing::Test {
  test::EventLog log;
  test::ScriptedPlatform platform{log};
  PlatformScope scope{platform};
  test::RecordingGame game{log};
};

TEST_F(GameFixture, AnalyzeReadsRankThenSuitLeftToRight) {
  std::vector<std::string> asked;
  const Values cards = {S + K, S + A, S + Q, S + T, S + J};
  std::vector<std::unique_ptr<AskedCard>> owned;
  for (int i = 0; i < 5; ++i) {
    owned.push_back(std::make_unique<AskedCard>(cards[i], log, asked));
    game.Layout[i] = owned.back().get();
  }
  // Drops what was logged while the fixture and cards were set up, so the size check below covers
  // Analyze alone.
  log.Clear();
  EXPECT_EQ(game.Analyze(), RoyalFlush);
  const std::vector<std::string> expected = {"rank 51", "suit 51", "rank 39", "suit 39", "rank 50",
                                             "suit 50", "rank 48", "suit 48", "rank 49", "suit 49"};
  EXPECT_EQ(asked, expected);
  EXPECT_EQ(log.Size(), 0u) << log.Dump();
  for (const auto& card : owned) EXPECT_TRUE(card->FaceUp);
  game.Layout = {};  // these cards are not the deck's
}

TEST_F(GameFixture, AnalyzeAgreesWithTheEdgeCases) {
  std::vector<std::unique_ptr<test::RecordingCard>> owned;
  for (const Case& c : EdgeCases()) {
    for (int i = 0; i < 5; ++i) {
      owned.push_back(std::make_unique<test::RecordingCard>(c.cards[i], 1, true, log));
      game.Layout[i] = owned.back().get();
    }
    EXPECT_EQ(game.Analyze(), c.expected) << c.name;
  }
  // The cards die with this test body while the fixture's game lives on a little longer, so its
  // pointers to them are cleared first.
  game.Layout = {};
}

TEST_F(GameFixture, NameScoreTexts) {
  // 10 and 255 lie outside the ten hands and check the fallback text.
  const std::vector<std::pair<int, std::string>> names = {
      {0, "Nothing"},        {1, "Jacks or better"}, {2, "Two pairs"},  {3, "Three of a kind"},
      {4, "Straight"},       {5, "Flush"},           {6, "Full house"}, {7, "Four of a kind"},
      {8, "Straight Flush"}, {9, "Royal Flush!"},    {10, "HUH?????"},  {255, "HUH?????"}};
  for (const auto& [ordinal, text] : names) {
    EXPECT_EQ(game.NameScore(static_cast<PokerHand>(ordinal)), text) << ordinal;
  }
}

}  // namespace
}  // namespace vp
