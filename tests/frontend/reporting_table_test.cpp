// The front ends' table tells what it shows: the prompt, the deal, the frame,
// the holds, each hand played to its payout with the five dealt cards, the
// holds, the bet and the result, and the bust. It paints and sounds exactly
// as the screen table does.

#include "frontend/reporting_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frontend/key_watch.h"
#include "frontend/tap_keys.h"
#include "gcards/artwork.h"
#include "platform/platform.h"
#include "table/vistable.h"
#include "tests/frontend/recording_listener.h"
#include "tests/support/event_log.h"
#include "tests/table/reference_paint.h"
#include "tests/table/screen_snapshot.h"

namespace vp::test {
namespace {

std::vector<std::uint16_t> DeckOrder(const PokerGame& game) {
  std::vector<std::uint16_t> order;  // bottom first
  for (NodeP n = game.D->Cards.Firs(); n != nullptr; n = game.D->Cards.Next(n)) {
    order.push_back(static_cast<CardP>(n)->Value);
  }
  return order;
}

// A table on the in-memory screen with a scripted platform, the screen
// table itself without a listener or the front ends' table telling one;
// each hand's deal and keys are scripted just before it is played.
class ObservedTable {
 public:
  explicit ObservedTable(TableListener* listener) {
    if (listener == nullptr) {
      table_ = std::make_unique<Vistable>(TableBlue, MemoryDriver());
    } else {
      auto reporting = std::make_unique<ReportingTable>(TableBlue, MemoryDriver(), *listener);
      keys_.Tell(reporting.get());
      table_ = std::move(reporting);
    }
    table_->Display();
  }
  ~ObservedTable() {
    keys_.Tell(nullptr);
    table_.reset();
  }

  // Plays one hand from the deal (top first) and the keys; returns Again.
  bool PlayHand(const std::vector<std::uint16_t>& top_first,
                const std::vector<std::uint8_t>& keys) {
    ScriptNextDeal(platform_, DeckOrder(*table_), top_first);
    for (const std::uint8_t key : keys) platform_.PushKey(key);
    bool again = false;
    table_->Play(again);
    return again;
  }

  Vistable& Table() { return *table_; }
  const EventLog& Log() const { return log_; }
  const std::vector<ScreenSnapshot>& Waits() const { return platform_.Waits(); }

 private:
  EventLog log_;
  SnapshotPlatform platform_{log_};
  KeyWatch keys_{platform_};
  PlatformScope scope_{keys_};
  std::unique_ptr<Vistable> table_;
};

struct HandCase {
  const char* name;
  std::int32_t stake;
  std::vector<std::uint16_t> deal;  // top first: the five dealt, then the draws
  std::vector<std::uint8_t> keys;
  PlayedHand expected;
};

void PrintTo(const HandCase& c, std::ostream* os) {
  *os << c.name;
}

// JH JS 3D 7C 9H on top, then 2C 5D JD KS QS.
const std::vector<std::uint16_t> JacksDeal = {10, 49, 15, 32, 8, 27, 17, 23, 51, 50};
constexpr std::uint8_t R = ScriptedPlatform::Right;

const HandCase HandCases[] = {
    {"TwoJacksHeldMakeThreeOfAKind",
     40,
     JacksDeal,
     {'5', ' ', 0, R, ' ', 13, 'x'},
     {{10, 49, 15, 32, 8},
      {true, true},
      5,
      {10, 49, 27, 17, 23},
      ThreeOfAKind,
      15,
      50,
      "Three of a kind"}},
    {"SpaceTwiceOnACardThrowsItAway",
     40,
     JacksDeal,
     {'1', ' ', ' ', 0, R, ' ', 13, 'x'},
     {{10, 49, 15, 32, 8},
      {false, true},
      1,
      {27, 49, 17, 23, 51},
      JacksOrBetter,
      1,
      40,
      "Jacks or better"}},
    // AH 2D 3C 4S 8H thrown away for 2H 3H 4H 5H 6H.
    {"NothingHeldReplacesAllFive",
     40,
     {0, 14, 28, 42, 7, 1, 2, 3, 4, 5},
     {'2', 13, 'x'},
     {{0, 14, 28, 42, 7}, {}, 2, {1, 2, 3, 4, 5}, StraightFlush, 100, 138, "Straight Flush"}},
    // AD AC AS AH KS, all held.
    {"AllFiveHeldScoreTheDeal",
     40,
     {13, 26, 39, 0, 51},
     {'3', ' ', 0, R, ' ', 0, R, ' ', 0, R, ' ', 0, R, ' ', 13, 'x'},
     {{13, 26, 39, 0, 51},
      {true, true, true, true, true},
      3,
      {13, 26, 39, 0, 51},
      FourOfAKind,
      75,
      112,
      "Four of a kind"}},
    {"ABustIsToldToo",
     3,
     JacksDeal,
     {'5', 13, 'x', 'y'},
     {{10, 49, 15, 32, 8}, {}, 5, {27, 17, 23, 51, 50}, Nothing, 0, -2, "Nothing"}},
};

class ObservedHand : public ::testing::TestWithParam<HandCase> {};

TEST_P(ObservedHand, IsToldOnceWithTheDealTheHoldsTheBetAndTheResult) {
  const HandCase& c = GetParam();
  RecordingListener observer;
  ObservedTable table(&observer);
  table.Table().Stake = c.stake;
  table.PlayHand(c.deal, c.keys);
  ASSERT_EQ(observer.hands.size(), 1u);
  const PlayedHand& seen = observer.hands[0];
  EXPECT_EQ(seen.dealt, c.expected.dealt);
  EXPECT_EQ(seen.held, c.expected.held);
  EXPECT_EQ(seen.bet, c.expected.bet);
  EXPECT_EQ(seen.drawn, c.expected.drawn);
  EXPECT_EQ(seen.result, c.expected.result);
  EXPECT_EQ(seen.won, c.expected.won);
  EXPECT_EQ(seen.stake, c.expected.stake);
  EXPECT_EQ(seen.name, c.expected.name) << "the name the table shows";
  EXPECT_EQ(seen.stake, table.Table().Stake);
}

INSTANTIATE_TEST_SUITE_P(Table, ObservedHand, ::testing::ValuesIn(HandCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ObservedTable, ItsCardsLieWhereTheFrontEndsLookForThem) {
  RecordingListener observer;
  ObservedTable table(&observer);
  table.PlayHand(JacksDeal, {'1', 13, 'x'});
  for (int i = 0; i < PokerGame::Positions; ++i) {
    const CardBox box = CardPlace(i);
    EXPECT_EQ(table.Table().Layout[i]->X, box.left) << i;
    EXPECT_EQ(table.Table().Layout[i]->Y, box.top) << i;
  }
  EXPECT_EQ(CardPlace(0).size, static_cast<int>(CardSide));
}

TEST(ObservedTable, EscAtTheBetPromptTellsNothing) {
  RecordingListener observer;
  ObservedTable table(&observer);
  EXPECT_FALSE(table.PlayHand(JacksDeal, {27}));
  EXPECT_TRUE(observer.hands.empty());
  EXPECT_EQ(observer.lines, std::vector<std::string>{"prompt 40"});
}

TEST(ObservedTable, EachHandOfASessionIsToldInTurn) {
  RecordingListener observer;
  ObservedTable table(&observer);
  ASSERT_TRUE(table.PlayHand(JacksDeal, {'5', ' ', 0, R, ' ', 13, 'x'}));
  // 2H 3H 4H 5H 9S: four to a straight flush kept, 6H comes.
  ASSERT_TRUE(
      table.PlayHand({1, 2, 3, 4, 47, 5}, {' ', ' ', 0, R, ' ', 0, R, ' ', 0, R, ' ', 13, 'x'}));
  ASSERT_FALSE(table.PlayHand(JacksDeal, {27}));
  ASSERT_EQ(observer.hands.size(), 2u);
  EXPECT_EQ(observer.hands[0].dealt, (std::array<std::uint8_t, 5>{10, 49, 15, 32, 8}));
  const PlayedHand& second = observer.hands[1];
  EXPECT_EQ(second.dealt, (std::array<std::uint8_t, 5>{1, 2, 3, 4, 47}));
  EXPECT_EQ(second.held, (std::array<bool, 5>{true, true, true, true, false}));
  EXPECT_EQ(second.bet, 5);  // the space bar bets the last bet again
  EXPECT_EQ(second.drawn, (std::array<std::uint8_t, 5>{1, 2, 3, 4, 5}));
  EXPECT_EQ(second.result, StraightFlush);
  EXPECT_EQ(second.won, 250);
  EXPECT_EQ(second.stake, 50 - 5 + 250);
}

TEST(ObservedTable, EveryMomentIsToldByName) {
  RecordingListener listener;
  ObservedTable table(&listener);
  // JH JS 3D 7C 9H: frame right, left twice (wrapping), right; hold 0 and 1,
  // 1 off and on again; an up arrow moves nothing.
  constexpr std::uint8_t L = ScriptedPlatform::Left;
  ASSERT_TRUE(table.PlayHand(
      JacksDeal, {'5', 0, R, 0, L, 0, L, 0, R, ' ', 0, R, ' ', ' ', ' ', 0, 72, 13, 'x'}));
  const std::vector<std::string> expected = {
      "prompt 40",
      "dealt 10 49 15 32 8 bet 5 stake 35",
      "frame 1",
      "frame 0",
      "frame 4",
      "frame 0",
      "hold 0 on",
      "frame 1",
      "hold 1 on",
      "hold 1 off",
      "hold 1 on",
      "holds ended",
      // Each card drawn as it shows, the held ones left out.
      "drawn 2: 27",
      "drawn 3: 17",
      "drawn 4: 23",
      "result 3 won 15 stake 50",
  };
  EXPECT_EQ(listener.lines, expected);
}

TEST(ObservedTable, ABustIsToldAfterItsResult) {
  RecordingListener listener;
  ObservedTable table(&listener);
  table.Table().Stake = 3;
  EXPECT_FALSE(table.PlayHand(JacksDeal, {'5', 13, 'x', 'y'}));
  const std::vector<std::string> expected = {"prompt 3",
                                             "dealt 10 49 15 32 8 bet 5 stake -2",
                                             "holds ended",
                                             "drawn 0: 27",
                                             "drawn 1: 17",
                                             "drawn 2: 23",
                                             "drawn 3: 51",
                                             "drawn 4: 50",
                                             "result 0 won 0 stake -2",
                                             "busted"};
  EXPECT_EQ(listener.lines, expected);
}

TEST(ObservedTable, KeysTypedAheadTellTheSameMoments) {
  RecordingListener listener;
  ObservedTable table(&listener);
  // Every key is there before the hand starts.
  ASSERT_TRUE(table.PlayHand(JacksDeal, {' ', 0, R, ' ', 13, 'x'}));
  const std::vector<std::string> expected = {"prompt 40",   "dealt 10 49 15 32 8 bet 1 stake 39",
                                             "frame 1",     "hold 1 on",
                                             "holds ended", "drawn 0: 27",
                                             "drawn 2: 17", "drawn 3: 23",
                                             "drawn 4: 51", "result 1 won 1 stake 40"};
  EXPECT_EQ(listener.lines, expected);
}

// Two hands and Esc, played at the screen table and at the front ends' one.
struct Session {
  std::vector<ScreenSnapshot> waits;
  std::vector<std::string> calls;
};

Session PlaySession(TableListener* observer) {
  ObservedTable table(observer);
  table.PlayHand(JacksDeal, {'5', ' ', 0, R, ' ', 13, 'x'});
  table.PlayHand({1, 2, 3, 4, 47, 5}, {'2', 0, R, ' ', 13, 'x'});
  table.PlayHand(JacksDeal, {27});
  Session s{table.Waits(), {}};
  for (const Event& e : table.Log().Events()) s.calls.push_back(Describe(e));
  return s;
}

TEST(ObservedTable, TellingChangesNoPixelAndNoCall) {
  RecordingListener observer;
  const Session plain = PlaySession(nullptr);
  const Session observed = PlaySession(&observer);
  ASSERT_EQ(observer.hands.size(), 2u);
  EXPECT_EQ(observed.calls, plain.calls);
  ASSERT_EQ(observed.waits.size(), plain.waits.size());
  for (std::size_t i = 0; i < plain.waits.size(); ++i) {
    EXPECT_TRUE(LooksAlike(observed.waits[i], plain.waits[i], {0, 0, 639, 349})) << "wait " << i;
  }
}

}  // namespace
}  // namespace vp::test
