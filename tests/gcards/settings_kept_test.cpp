// Every card operation leaves the drawing settings exactly as it found them.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "gcards/gcard.h"
#include "graphics/graph.h"
#include "tests/gcards/card_screen.h"

namespace vp {
namespace {

// One set of drawing settings to put in place before a card operation. The user_pattern is used
// only when fill_pattern is UserFill and is left empty otherwise.
struct PriorState {
  const char* name;
  std::uint16_t colour;
  std::uint16_t fill_pattern;
  std::uint16_t fill_colour;
  FillPatternType user_pattern;
  TextSettingsType text;
  LineSettingsType line;
};

const FillPatternType Checker = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
const FillPatternType Stripes = {0xFF, 0x00, 0xF0, 0x0F, 0x81, 0x42, 0x24, 0x18};

// The list is built on the first call and lives until the program ends, so references into it stay
// valid. The test parameters are indices into it.
const std::vector<PriorState>& PriorStates() {
  // None of the states has the text style that LetterMask uses for the corner, sans serif at size
  // 1, so a letter style left behind by an operation would show.
  static const std::vector<PriorState> states = {
      {"TableAfterStake",
       15,
       SolidFill,
       6,
       {},
       {TriplexFont, HorizDir, 2, LeftText, TopText},
       {SolidLn, 0xFFFF, NormWidth}},
      {"UserFillTriplexRightBottom",
       9,
       UserFill,
       3,
       Checker,
       {TriplexFont, HorizDir, 4, RightText, BottomText},
       {DottedLn, 0, ThickWidth}},
      {"UserFillSmallCentre",
       0,
       UserFill,
       14,
       Stripes,
       {SmallFont, HorizDir, 7, CenterText, TopText},
       {UserBitLn, 0xF0F0, NormWidth}},
      {"HatchSansSerifCentreBottom",
       2,
       5,
       13,
       {},
       {SansSerifFont, HorizDir, 2, CenterText, BottomText},
       {DashedLn, 0, NormWidth}},
      {"SolidRedSmallVertical",
       12,
       SolidFill,
       4,
       {},
       {SmallFont, VertDir, 4, RightText, TopText},
       {CenterLn, 0, ThickWidth}},
  };
  return states;
}

void Establish(const PriorState& s) {
  SetColor(s.colour);
  // A user pattern needs its eight bytes, which SetFillStyle cannot take. SetFillPattern stores
  // them and selects UserFill in one call, as the check on the fill in the test confirms.
  if (s.fill_pattern == UserFill) {
    SetFillPattern(s.user_pattern, s.fill_colour);
  } else {
    SetFillStyle(s.fill_pattern, s.fill_colour);
  }
  SetTextStyle(s.text.Font, s.text.Direction, s.text.CharSize);
  SetTextJustify(s.text.Horiz, s.text.Vert);
  SetLineStyle(s.line.LineStyle, s.line.Pattern, s.line.Thickness);
}

// The fill settings name the kind of pattern and its colour but not the bytes of a user pattern,
// so those are kept in a field of their own.
struct Snapshot {
  std::uint16_t colour;
  FillSettingsType fill;
  FillPatternType pattern;
  TextSettingsType text;
  LineSettingsType line;
  std::uint16_t background;
};

Snapshot Take() {
  // The values are matched to the fields by position, so their order must follow the declaration
  // of Snapshot.
  return {GetColor(),        GetFillSettings(), GetFillPattern(),
          GetTextSettings(), GetLineSettings(), GetBkColor()};
}

// A card to build, given by its value and face, and the one call to make on it.
struct Operation {
  const char* name;
  std::uint16_t value;
  bool face_up;
  std::function<void(GCard&)> run;
};

// The King adds the court frame and its lines to the face, and the ten, value 9, has the most big
// pips. The other entries cover the back, erasing and the pointer frame.
const std::vector<Operation>& Operations() {
  static const std::vector<Operation> operations = {
      {"DrawFaceKing", 51, true, [](GCard& c) { c.DrawAt(200, 100); }},
      {"DrawFaceTen", 9, true, [](GCard& c) { c.DrawAt(200, 100); }},
      {"DrawBack", 30, false, [](GCard& c) { c.DrawAt(200, 100); }},
      {"HideAt", 12, true, [](GCard& c) { c.HideAt(200, 100); }},
      {"PointTo", 0, true, [](GCard& c) { c.PointTo(200, 100, 1); }},
      {"Unpoint", 40, false, [](GCard& c) { c.Unpoint(200, 100, 1); }},
  };
  return operations;
}

// The parameter holds the index of the state first and that of the operation second.
class SettingsKept : public test::CardScreen,
                     public ::testing::WithParamInterface<std::tuple<std::size_t, std::size_t>> {};

TEST_P(SettingsKept, AfterTheOperation) {
  const PriorState& state = PriorStates()[std::get<0>(GetParam())];
  const Operation& operation = Operations()[std::get<1>(GetParam())];
  // SetUp has already set the background and palette; the state goes on top of them and replaces
  // whatever the fresh screen started with.
  Establish(state);
  // The later comparison uses what the kernel reports, not the state itself, because the two may
  // differ in details such as the line pattern.
  const Snapshot before = Take();
  // The kernel took the state as given, so the comparison below means something.
  ASSERT_EQ(before.colour, state.colour);
  ASSERT_EQ(before.fill, (FillSettingsType{state.fill_pattern, state.fill_colour}));
  if (state.fill_pattern == UserFill) {
    ASSERT_EQ(before.pattern, state.user_pattern);
  }
  ASSERT_EQ(before.text, state.text);
  // The line's Pattern is not checked here: it matters only for UserBitLn, and states with another
  // style mostly pass 0. The comparison at the end does include it.
  ASSERT_EQ(before.line.LineStyle, state.line.LineStyle);
  ASSERT_EQ(before.line.Thickness, state.line.Thickness);

  // The card is built between the two snapshots, so its constructor must leave the settings alone
  // too.
  GCard card(operation.value, test::TableBlue, operation.face_up);
  operation.run(card);

  const Snapshot after = Take();
  EXPECT_EQ(after.colour, before.colour);
  EXPECT_EQ(after.fill, before.fill);
  // With another kind of fill the user bytes are not in use, so they are not compared.
  if (state.fill_pattern == UserFill) {
    EXPECT_EQ(after.pattern, before.pattern);
  }
  EXPECT_EQ(after.text, before.text);
  EXPECT_EQ(after.line, before.line);
  EXPECT_EQ(after.background, before.background);
}

// Five states and six operations give 30 cases. The ranges take their ends from the lists, so a
// new entry in either is tested without a change here.
INSTANTIATE_TEST_SUITE_P(EveryStateAndOperation, SettingsKept,
                         ::testing::Combine(::testing::Range<std::size_t>(0, PriorStates().size()),
                                            ::testing::Range<std::size_t>(0, Operations().size())),
                         [](const auto& info) {
                           // Yields names such as TableAfterStake_DrawFaceKing. GoogleTest wants
                           // them unique and made of letters, digits and underscores, which binds
                           // the name fields of both lists.
                           return std::string(PriorStates()[std::get<0>(info.param)].name) + "_" +
                                  Operations()[std::get<1>(info.param)].name;
                         });

}  // namespace
}  // namespace vp
