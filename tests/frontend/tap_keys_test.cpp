// Taps on the table as keys, on the cases the page's scripts are tested on
// (tests/frontend/tap_cases.json, one case a line).

#include "frontend/tap_keys.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tap_cases.h"

namespace vp::test {
namespace {

// The lines of one list of the cases file, each one case.
std::vector<std::string> CaseLines(const std::string& list) {
  // This scans text lines and does not parse JSON, so it depends on the file keeping one case a
  // line. A list that is not found gives an empty vector.
  std::istringstream in(kTapCases);
  std::vector<std::string> lines;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line.find("\"" + list + "\": [") != std::string::npos) {
      inside = true;
    } else if (inside && line.find(']') == line.find_first_not_of(' ')) {
      // The list ends at the line whose first non-blank character is the closing bracket. A case
      // holding an array has its bracket further in and does not match. A blank line ends the list
      // too, as both searches then give npos.
      break;
    } else if (inside) {
      lines.push_back(line);
    }
  }
  return lines;
}

// The line must contain the name with exactly one space after the colon. The 4 added to the name's
// length covers two quotes, the colon and that space: for "x" the number starts 5 characters on.
// stoi stops at the first character after the digits.
int Number(const std::string& line, const std::string& name) {
  return std::stoi(line.substr(line.find("\"" + name + "\": ") + name.size() + 4));
}

// The search for the bracket starts at the name, so an array earlier in the line is passed over.
// stoi skips the space after a comma, so [0, 77, 32] gives 0, 77 and 32, and an empty array gives
// no numbers.
std::vector<int> Numbers(const std::string& line, const std::string& name) {
  const auto open = line.find('[', line.find("\"" + name + "\": "));
  std::istringstream in(line.substr(open + 1, line.find(']', open) - open - 1));
  std::vector<int> numbers;
  for (std::string item; std::getline(in, item, ',');) numbers.push_back(std::stoi(item));
  return numbers;
}

// Widened because a vector of bytes does not compare with the int vectors read from the cases.
std::vector<int> AsInts(const std::vector<std::uint8_t>& keys) {
  return {keys.begin(), keys.end()};
}

// A deal puts the frame at 0, so a move is told only for another position.
TableMoment ChoosingHolds(int frame) {
  TableMoment moment;
  moment.Dealt({1, 2, 3, 4, 5}, 5, 35);
  if (frame != 0) moment.FrameMoved(frame);
  return moment;
}

// The middle of card i on the table.
TablePoint OnCard(int card) {
  // Card 0 gives x 80 and card 4 gives x 560.
  return {80 + 120 * card, 170};
}

TEST(TapKeys, TheCasesFileHasEveryList) {
  // 25 is five frames times five cards. The counts also keep the loops in the tests below from
  // passing on an empty list.
  EXPECT_EQ(CaseLines("holds").size(), 25u);
  EXPECT_GE(CaseLines("spots").size(), 10u);
  EXPECT_GE(CaseLines("quickTaps").size(), 2u);
}

TEST(TapKeys, CardAtFindsTheCardUnderEachSpot) {
  for (const auto& line : CaseLines("spots")) {
    EXPECT_EQ(CardAt({Number(line, "x"), Number(line, "y")}), Number(line, "card")) << line;
  }
}

TEST(TapKeys, KeysToHoldTakeTheShorterWayThenSpace) {
  for (const auto& line : CaseLines("holds")) {
    EXPECT_EQ(AsInts(KeysToHold(Number(line, "frame"), Number(line, "card"))),
              Numbers(line, "keys"))
        << line;
  }
}

// The moment stays as it was through the whole loop, as if the table had read none of the keys
// yet. From the second tap on, pending is true and the planner has to start from where its own
// earlier keys will leave the frame.
TEST(TapKeys, QuickTapsStartWhereTheKeysBeforeLeaveTheFrame) {
  for (const auto& line : CaseLines("quickTaps")) {
    const TableMoment moment = ChoosingHolds(Number(line, "frame"));
    TapPlanner planner;
    std::vector<int> keys;
    bool pending = false;
    for (int card : Numbers(line, "cards")) {
      const auto tap = AsInts(planner.Tap(OnCard(card), moment, pending));
      keys.insert(keys.end(), tap.begin(), tap.end());
      pending = true;
    }
    EXPECT_EQ(keys, Numbers(line, "keys")) << line;
  }
}

TEST(TapKeys, WithNothingPendingATapStartsFromTheTablesFrame) {
  TableMoment moment = ChoosingHolds(0);
  TapPlanner planner;
  EXPECT_EQ(AsInts(planner.Tap(OnCard(1), moment, false)), (std::vector<int>{0, 77, 32}));
  moment.FrameMoved(1);
  moment.FrameMoved(2);  // moved by the keyboard in between
  // The first tap left the planner expecting frame 1, but the table is at 2. With nothing pending
  // the table's frame counts, so a left arrow (0, 75) comes before the space; starting from 1
  // would need no arrow.
  EXPECT_EQ(AsInts(planner.Tap(OnCard(1), moment, false)), (std::vector<int>{0, 75, 32}));
}

TEST(TapKeys, EachMomentTakesOnlyTheTapsItAccepts) {
  TableMoment moment;
  TapPlanner planner;
  EXPECT_TRUE(planner.Tap(OnCard(0), moment, false).empty()) << "starting";
  moment.BetPrompt(40);
  EXPECT_TRUE(planner.Tap(OnCard(0), moment, false).empty()) << "a bet needs an amount";
  moment.Dealt({1, 2, 3, 4, 5}, 5, 35);
  // The same spot is refused here and accepted once the result is shown, where a tap anywhere
  // means going on.
  EXPECT_TRUE(planner.Tap({5, 5}, moment, false).empty()) << "off the cards";
  moment.Result(PlayedHand{});
  EXPECT_EQ(AsInts(planner.Tap({5, 5}, moment, false)), (std::vector<int>{kGoOnKey}));
  moment.Busted();
  EXPECT_EQ(AsInts(planner.Tap(OnCard(2), moment, false)), (std::vector<int>{kGoOnKey}));
  moment.Ended();
  EXPECT_TRUE(planner.Tap(OnCard(2), moment, false).empty()) << "ended";
}

TEST(TapKeys, OnceEnterIsReadCardTapsWaitForTheNextHand) {
  TableMoment moment;
  TapPlanner planner;
  moment.BetPrompt(40);
  planner.KeyRead('5', moment);
  moment.Dealt({1, 2, 3, 4, 5}, 5, 35);
  planner.KeyRead(0, moment);
  // An extended key arrives as a 0 and then a scan code, so this 13 belongs to the 0 before it and
  // is not Enter.
  planner.KeyRead(13, moment);  // a scan code after the 0 draws nothing
  EXPECT_FALSE(planner.Drawing());
  EXPECT_FALSE(planner.Tap(OnCard(1), moment, false).empty());
  planner.KeyRead(13, moment);
  EXPECT_TRUE(planner.Drawing());
  // The moment still says ChoosingHolds, since no result has been told. It is the planner, from
  // the keys it saw read, that refuses the tap.
  EXPECT_TRUE(planner.Tap(OnCard(1), moment, false).empty()) << "during the draw";
  moment.Result(PlayedHand{});
  EXPECT_EQ(AsInts(planner.Tap({5, 5}, moment, false)), (std::vector<int>{kGoOnKey}));
  planner.KeyRead(kGoOnKey, moment);
  moment.BetPrompt(40);
  planner.KeyRead('1', moment);
  moment.Dealt({6, 7, 8, 9, 10}, 1, 39);
  EXPECT_FALSE(planner.Drawing());
  // The new deal put the frame back to 0, so card 0 needs the space alone.
  EXPECT_EQ(AsInts(planner.Tap(OnCard(0), moment, false)), (std::vector<int>{32}));
}

}  // namespace
}  // namespace vp::test
