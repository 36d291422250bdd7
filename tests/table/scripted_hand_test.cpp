// One whole hand and the start of the next, played from a script on the
// in-memory screen; the screen is checked at every key the game waits for.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "table/vistable.h"
#include "tests/support/event_log.h"
#include "tests/table/reference_paint.h"
#include "tests/table/screen_snapshot.h"

namespace vp::test {
namespace {

// Dealt: Jack of hearts, Jack of spades, 3 of diamonds, 7 of clubs, 9 of
// hearts. The two Jacks are held; 2 of clubs, 5 of diamonds and Jack of
// diamonds come in: three of a kind, paid 3 for 1 on a bet of 5.
constexpr std::array<std::uint16_t, 5> Dealt = {10, 49, 15, 32, 8};
constexpr std::array<std::uint16_t, 5> Final = {10, 49, 27, 17, 23};

// The waits, by the key awaited.
enum Wait : std::size_t {
  BetPrompt = 0,     // '5'
  FirstHoldKey = 1,  // space: HOLD on the first card
  AfterFirstHold = 2,
  EnterAwaited = 5,   // after the second HOLD
  ResultShown = 6,    // any key
  NextBetPrompt = 7,  // Esc
  WaitCount = 8,
};

class ScriptedHandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ScriptDeck(platform_, {10, 49, 15, 32, 8, 27, 17, 23});
    platform_.PushKeys({'5', ' ', 0, 77, ' ', 13, 'x', 27});
    table_ = std::make_unique<Vistable>(TableBlue, MemoryDriver());
    table_->Display();
    bool again = false;
    table_->Play(again);
    ASSERT_TRUE(again);
    table_->Play(again);
    ASSERT_FALSE(again);
    ASSERT_EQ(platform_.Waits().size(), WaitCount);
  }

  const ScreenSnapshot& At(Wait w) const { return platform_.Waits()[w]; }

  EventLog log_;
  SnapshotPlatform platform_{log_};
  PlatformScope scope_{platform_};
  std::unique_ptr<Vistable> table_;
};

TEST_F(ScriptedHandTest, EscAtTheNextPromptKeepsThePayout) {
  EXPECT_EQ(table_->Stake, 50);
}

TEST_F(ScriptedHandTest, WhiteFrameOnTheOutermostPixelsAtEveryWait) {
  for (const ScreenSnapshot& s : platform_.Waits()) {
    EXPECT_TRUE(OnlyIndices(s, {0, 0, 639, 0}, {15}));
    EXPECT_TRUE(OnlyIndices(s, {0, 349, 639, 349}, {15}));
    EXPECT_TRUE(OnlyIndices(s, {0, 0, 0, 349}, {15}));
    EXPECT_TRUE(OnlyIndices(s, {639, 0, 639, 349}, {15}));
  }
}

TEST_F(ScriptedHandTest, TitleIsWhiteInkAboveY50) {
  const ScreenSnapshot& s = At(BetPrompt);
  EXPECT_GT(CountIndex(s, {1, 1, 638, 50}, 15), 500);
  EXPECT_TRUE(OnlyIndices(s, {1, 51, 638, 59}, {0}));
  EXPECT_TRUE(LooksAlike(s, TitleAlone(), TitleArea));
}

TEST_F(ScriptedHandTest, StakeBoxShowsTheStakeBeforeAndAfterTheBetAndAfterThePayout) {
  struct Expected {
    Wait wait;
    const char* text;
  };
  for (const Expected& e : {Expected{BetPrompt, "$10.00"}, Expected{FirstHoldKey, "$8.75"},
                            Expected{ResultShown, "$12.50"}, Expected{NextBetPrompt, "$12.50"}}) {
    EXPECT_TRUE(LooksAlike(At(e.wait), StakeBoxShowing(e.text), StakeBox))
        << "wait " << e.wait << ", " << e.text;
  }
}

TEST_F(ScriptedHandTest, PayTableShowsItsNineCaptionsAndMultipliers) {
  const ScreenSnapshot expected = PayTableAlone();
  for (Wait w : {BetPrompt, ResultShown, NextBetPrompt}) {
    EXPECT_TRUE(LooksAlike(At(w), expected, PayTableArea)) << "wait " << w;
  }
  EXPECT_GT(CountIndex(At(BetPrompt), PayTableArea, 12), 100);  // multipliers in light red
}

TEST_F(ScriptedHandTest, CardBacksAtTheBetPromptThenFaces) {
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(LooksAlike(At(BetPrompt), CardAt(i, 0, false), CardSquare(i))) << "back " << i;
    EXPECT_TRUE(LooksAlike(At(FirstHoldKey), CardAt(i, Dealt[i], true), CardSquare(i)))
        << "dealt " << i;
    EXPECT_TRUE(LooksAlike(At(ResultShown), CardAt(i, Final[i], true), CardSquare(i)))
        << "drawn " << i;
    EXPECT_TRUE(LooksAlike(At(NextBetPrompt), CardAt(i, 0, false), CardSquare(i)))
        << "next back " << i;
  }
}

TEST_F(ScriptedHandTest, HoldButtonsStandUnderTheHeldCardsOnly) {
  EXPECT_TRUE(LooksAlike(At(AfterFirstHold), HoldButtonAt(0), ButtonArea(0)));
  EXPECT_TRUE(LooksAlike(At(EnterAwaited), HoldButtonAt(0), ButtonArea(0)));
  EXPECT_TRUE(LooksAlike(At(EnterAwaited), HoldButtonAt(1), ButtonArea(1)));
  for (int i = 1; i < 5; ++i) EXPECT_TRUE(OnlyIndices(At(AfterFirstHold), ButtonArea(i), {0}));
  for (int i = 2; i < 5; ++i) EXPECT_TRUE(OnlyIndices(At(EnterAwaited), ButtonArea(i), {0}));
  // The draw erases the buttons of the held cards to the table colour.
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(OnlyIndices(At(ResultShown), ButtonArea(i), {0, TableBlue})) << i;
  }
}

TEST_F(ScriptedHandTest, MessagesAreWhiteTriplexEvenRightAfterARedHoldLabel) {
  EXPECT_TRUE(LooksAlike(
      At(BetPrompt), MessagesReading("Play 1 to 5 quarters", "Press <Esc> to quit"), MessageArea));
  EXPECT_TRUE(LooksAlike(At(FirstHoldKey),
                         MessagesReading("SPACEBAR turns HOLD on/off", "ENTER when ready to draw"),
                         MessageArea));
  EXPECT_TRUE(LooksAlike(At(ResultShown), MessagesReading("Three of a kind", ""), MessageArea));
  EXPECT_TRUE(OnlyIndices(At(ResultShown), MessageArea, {0, TableBlue, 15}));
  EXPECT_GT(CountIndex(At(ResultShown), MessageArea, 15), 100);
}

TEST_F(ScriptedHandTest, EndingTheGameLeavesGraphicsMode) {
  table_.reset();
  EXPECT_FALSE(GraphActive());
}

}  // namespace
}  // namespace vp::test
