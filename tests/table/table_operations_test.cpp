// The table's display operations one by one, on the in-memory screen.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/platform.h"
#include "table/vistable.h"
#include "tests/support/event_log.h"
#include "tests/table/reference_paint.h"
#include "tests/table/screen_snapshot.h"

namespace vp::test {
namespace {

// Gives each test a freshly built table, already displayed. The members are destroyed in reverse
// order, so the table goes while the platform scope is still in place, and the log outlives the
// platform that was given it.
class TableOperationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table_ = std::make_unique<Vistable>(TableBlue, MemoryDriver());
    table_->Display();
  }

  Vistable& V() { return *table_; }

  EventLog log_;
  ScriptedPlatform platform_{log_};
  PlatformScope scope_{platform_};
  std::unique_ptr<Vistable> table_;
};

// The card row follows from Margin and Tab: card i starts at x = 30 + 120 * i, so card 1 starts at
// 150. Stake counts quarters, so 40 stands for $10.00.
TEST_F(TableOperationsTest, ConstructionBuildsTheDeckAndTheCardRow) {
  ASSERT_NE(V().D, nullptr);
  EXPECT_EQ(V().D->NumInPile, 52);
  EXPECT_EQ(V().Margin, 30);
  EXPECT_EQ(V().Tab, 120);
  EXPECT_EQ(V().TopMargin, 120);
  EXPECT_EQ(V().Stake, 40);
  EXPECT_TRUE(GraphActive());
}

// Entry 0 shows the table colour, so pixels of index 0 and of index TableBlue look the same though
// their indices differ. Tests that compare indices must therefore say which of the two they
// expect.
TEST_F(TableOperationsTest, DisplayShowsTheTableColourAndMakesSixBlack) {
  EXPECT_EQ(PaletteEntry(0), PaletteEntry(TableBlue));
  EXPECT_EQ(PaletteEntry(6), 0);
  EXPECT_EQ(GetBkColor(), TableBlue);
}

TEST_F(TableOperationsTest, ClearBottomTouchesNothingButTheMessageArea) {
  V().ShowStake();
  for (std::uint8_t i = 0; i < 5; ++i) {
    V().Hold[i] = true;
    V().HoldButton(i);
  }
  SetFillStyle(SolidFill, 5);
  // Leaves colour 5 wherever the calls below do not paint, so that a ClearBottom reaching too far
  // would replace a colour it cannot produce itself.
  Bar(0, 256, 639, 349);  // over everything near the message area, the frame too
  V().Display();
  for (std::uint8_t i = 0; i < 5; ++i) V().HoldButton(i);
  // Display leaves the small font selected; ShowStake puts the triplex settings back before Tell
  // writes.
  V().ShowStake();
  V().Tell("Two lines of text", "over a magenta area");
  SetFillStyle(SolidFill, 5);
  Bar(1, 257, 319, 264);  // just above the area: must survive
  // Taken after the last painting, so that ClearBottom alone accounts for whatever differs in the
  // second picture.
  const ScreenSnapshot before = ScreenSnapshot::Take();

  V().ClearBottom();

  const ScreenSnapshot after = ScreenSnapshot::Take();
  EXPECT_TRUE(OnlyIndices(after, MessageArea, {TableBlue}));
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      // The area spans 319 by 84 pixels, from (1, 265) to (319, 348). It stops one pixel short of
      // the left edge and the bottom row, where the frame runs.
      const bool in_area = x >= 1 && x <= 319 && y >= 265 && y <= 348;
      if (!in_area && after.Index(x, y) != before.Index(x, y)) {
        ADD_FAILURE() << "(" << x << ", " << y << ") changed outside the message area";
        // One stray pixel is enough to fail; going on could report hundreds of thousands of them.
        return;
      }
    }
  }
}

TEST_F(TableOperationsTest, HoldButtonOffLeavesTheTableColourWhateverWasThere) {
  SetFillStyle(SolidFill, 5);
  // Covers the square of button 1, which starts at 30 + 120 = 150, with a colour that is not the
  // table's, so a HoldButton that painted nothing would fail.
  Bar(150, 230, 250, 255);
  V().Hold[1] = false;
  V().HoldButton(1);
  EXPECT_TRUE(OnlyIndices(ScreenSnapshot::Take(), ButtonArea(1), {TableBlue}));
}

TEST_F(TableOperationsTest, HoldButtonOnThenOffShowsThenErasesIt) {
  // HoldButton leaves the text settings as it found them. ShowStake comes first because Display
  // ended with the small font, and this selects triplex at size 2, left and top justified.
  V().ShowStake();
  V().Hold[4] = true;
  V().HoldButton(4);
  const ScreenSnapshot shown = ScreenSnapshot::Take();
  EXPECT_TRUE(LooksAlike(shown, HoldButtonAt(4), ButtonArea(4)));
  EXPECT_GT(CountIndex(shown, ButtonArea(4), 4), 100);
  V().Hold[4] = false;
  V().HoldButton(4);
  EXPECT_TRUE(OnlyIndices(ScreenSnapshot::Take(), ButtonArea(4), {TableBlue}));
}

TEST_F(TableOperationsTest, TellCutsALineToFortyCharactersAndAnEmptyLineDrawsNothing) {
  V().ShowStake();
  const std::string forty = "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ";
  // The line has 44 characters, so the last four must go. The same picture must come from the 40
  // characters alone, which is drawn after clearing the area.
  V().Tell(forty + "WXYZ", "");
  const ScreenSnapshot cut = ScreenSnapshot::Take();
  V().ClearBottom();
  V().Tell(forty, "");
  EXPECT_TRUE(LooksAlike(cut, ScreenSnapshot::Take(), {0, 0, 639, 349}));

  V().ClearBottom();
  const ScreenSnapshot cleared = ScreenSnapshot::Take();
  V().Tell("", "");
  EXPECT_TRUE(LooksAlike(ScreenSnapshot::Take(), cleared, {0, 0, 639, 349}));
}

TEST_F(TableOperationsTest, LongerAmountsGrowLeftwardsFromTheSameEnd) {
  // Finds the leftmost and rightmost columns holding colour 15. The scan keeps inside the box's
  // outline so that the outline is not taken for text; with no such pixel it returns {ScreenWidth,
  // -1}.
  auto ink_columns = [](const ScreenSnapshot& s) {
    int left = ScreenWidth, right = -1;
    for (int y = 61; y <= 99; ++y) {
      for (int x = 181; x <= 459; ++x) {
        if (s.Index(x, y) != 15) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    return std::pair{left, right};
  };
  V().ShowStake();
  const auto short_text = ink_columns(ScreenSnapshot::Take());
  V().Stake = 4000000;  // $1000000.00
  V().ShowStake();
  const auto long_text = ink_columns(ScreenSnapshot::Take());
  EXPECT_LE(short_text.second, 450);
  EXPECT_GE(short_text.second, 440);
  // Both amounts end at the same right-hand point, give or take a pixel. "$1000000.00" has five
  // characters more than "$10.00", so its left end must lie over 60 pixels further left.
  EXPECT_NEAR(long_text.second, short_text.second, 1);
  EXPECT_LT(long_text.first, short_text.first - 60);
}

TEST_F(TableOperationsTest, NegativeStakeShowsAMinusSign) {
  V().Stake = -3;
  V().ShowStake();
  const ScreenSnapshot shown = ScreenSnapshot::Take();
  EXPECT_TRUE(LooksAlike(shown, StakeBoxShowing("$-0.75"), StakeBox));
}

// What each operation leaves behind for the ones after it.
struct Left {
  std::uint16_t colour;
  FillSettingsType fill;
  TextSettingsType text;
};

// One operation and the settings expected after it. The name also becomes the test's name, so it
// must be unique and hold only letters, digits or underscores.
struct SettingsCase {
  const char* name;
  std::function<void(Vistable&)> run;
  Left left;
};

// Settings no operation sets, so that "unchanged" can be told apart.
constexpr std::uint16_t OddColour = 9;
constexpr FillSettingsType OddFill{2, 3};
constexpr TextSettingsType OddText{SansSerifFont, HorizDir, 1, CenterText, TopText};

void SetOddSettings() {
  SetColor(OddColour);
  SetFillStyle(OddFill.Pattern, OddFill.Color);
  SetTextStyle(OddText.Font, OddText.Direction, OddText.CharSize);
  SetTextJustify(OddText.Horiz, OddText.Vert);
}

// Without this GoogleTest would print the case as raw bytes, since it cannot print the function it
// holds.
void PrintTo(const SettingsCase& c, std::ostream* os) {
  *os << c.name;
}

class SettingsLeftTest : public TableOperationsTest,
                         public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsLeftTest, LeavesTheSettingsTheNextOperationsRelyOn) {
  // Replaces what Display left in SetUp. A setting still odd after the run was either untouched or
  // put back by the operation.
  SetOddSettings();
  GetParam().run(V());
  const Left& want = GetParam().left;
  EXPECT_EQ(GetColor(), want.colour);
  EXPECT_EQ(GetFillSettings(), want.fill);
  EXPECT_EQ(GetTextSettings(), want.text);
}

// The rows differ in what they leave alone. Display and ShowStake change colour, fill and text; a
// held button changes colour and fill but not text; an unheld button and ClearBottom change only
// the fill; Tell leaves all three as it found them. A change to any of these must be checked
// against the operations that run next. HoldButtonNotHeld counts on Hold[2] being false on a new
// table.
INSTANTIATE_TEST_SUITE_P(
    Operations, SettingsLeftTest,
    ::testing::Values(
        SettingsCase{"Display",
                     [](Vistable& v) { v.Display(); },
                     {12, {SolidFill, 15}, {SmallFont, HorizDir, 4, RightText, BottomText}}},
        SettingsCase{"ShowStake",
                     [](Vistable& v) { v.ShowStake(); },
                     {15, {SolidFill, 6}, {TriplexFont, HorizDir, 2, LeftText, TopText}}},
        SettingsCase{"HoldButtonHeld",
                     [](Vistable& v) {
                       v.Hold[2] = true;
                       v.HoldButton(2);
                     },
                     {15, {SolidFill, 15}, OddText}},
        SettingsCase{"HoldButtonNotHeld",
                     [](Vistable& v) { v.HoldButton(2); },
                     {OddColour, {SolidFill, TableBlue}, OddText}},
        SettingsCase{"ClearBottom",
                     [](Vistable& v) { v.ClearBottom(); },
                     {OddColour, {SolidFill, TableBlue}, OddText}},
        SettingsCase{
            "Tell", [](Vistable& v) { v.Tell("Upper", "Lower"); }, {OddColour, OddFill, OddText}}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vp::test
