// The tap rule of both front ends (the window's clicks, and the page's taps
// and Next hand control, which the page asks the module for), on the cases
// of tests/frontend/tap_cases.json, one case a line; the browser tests ask
// the page's own module on the same spots and double-tap a hand that busts.

#include "frontend/tap_keys.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "poker/poker_game.h"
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

std::string Text(const std::string& line, const std::string& name) {
  const auto open = line.find('"', line.find("\"" + name + "\": ") + name.size() + 3);
  return line.substr(open + 1, line.find('"', open + 1) - open - 1);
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
  EXPECT_EQ(CaseLines("holds").size(), 25u);
  EXPECT_GE(CaseLines("spots").size(), 10u);
  EXPECT_GE(CaseLines("quickTaps").size(), 2u);
  EXPECT_GE(CaseLines("moments").size(), 5u);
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

TEST(TapKeys, QuickTapsStartWhereTheKeysBeforeLeaveTheFrame) {
  for (const auto& line : CaseLines("quickTaps")) {
    const TableMoment moment = ChoosingHolds(Number(line, "frame"));
    TapPlanner planner;
    std::vector<int> keys;
    bool pending = false;
    for (int card : Numbers(line, "cards")) {
      const auto tap = AsInts(planner.Tap(OnCard(card), moment, pending, 0));
      keys.insert(keys.end(), tap.begin(), tap.end());
      pending = true;
    }
    EXPECT_EQ(keys, Numbers(line, "keys")) << line;
  }
}

TEST(TapKeys, WithNothingPendingATapStartsFromTheTablesFrame) {
  TableMoment moment = ChoosingHolds(0);
  TapPlanner planner;
  EXPECT_EQ(AsInts(planner.Tap(OnCard(1), moment, false, 0)), (std::vector<int>{0, 77, 32}));
  moment.FrameMoved(1);
  moment.FrameMoved(2);  // moved by the keyboard in between
  EXPECT_EQ(AsInts(planner.Tap(OnCard(1), moment, false, 100)), (std::vector<int>{0, 75, 32}));
}

TEST(TapKeys, EachMomentTakesOnlyTheTapsItAccepts) {
  TableMoment moment;
  TapPlanner planner;
  EXPECT_TRUE(planner.Tap(OnCard(0), moment, false, 0).empty()) << "starting";
  moment.BetPrompt(40);
  EXPECT_TRUE(planner.Tap(OnCard(0), moment, false, 1000).empty()) << "a bet needs an amount";
  moment.Dealt({1, 2, 3, 4, 5}, 5, 35);
  EXPECT_TRUE(planner.Tap({5, 5}, moment, false, 2000).empty()) << "off the cards";
  moment.Result(PlayedHand{});
  EXPECT_EQ(AsInts(planner.Tap({5, 5}, moment, false, 3000)), (std::vector<int>{kGoOnKey}));
  moment.Busted();
  EXPECT_EQ(AsInts(planner.Tap(OnCard(2), moment, false, 4000)), (std::vector<int>{kGoOnKey}));
  moment.Ended();
  EXPECT_TRUE(planner.Tap(OnCard(2), moment, false, 5000).empty()) << "ended";
}

// One step of a moments case: an event the table tells, or a tap ("tap")
// or a press of Next hand ("next"), a second after the one before, or
// "+N" milliseconds after it.
void Step(const std::string& step, TableMoment& moment, TapPlanner& planner, std::int64_t& at_ms,
          std::vector<int>& keys) {
  const auto plus = step.find('+');
  const std::string name = step.substr(0, plus);
  if (name == "tap" || name == "next") {
    at_ms += plus == std::string::npos ? 1000 : std::stoi(step.substr(plus + 1));
  }
  std::vector<std::uint8_t> sent;
  if (name == "tap") {
    sent = planner.Tap(OnCard(1), moment, false, at_ms);
  } else if (name == "next") {
    sent = planner.GoOn(moment, at_ms);
  } else if (step == "betPrompt") {
    moment.BetPrompt(40);
  } else if (step == "dealt") {
    moment.Dealt({1, 2, 3, 4, 5}, 5, 35);
  } else if (step == "holdsEnded") {
    moment.HoldsEnded();
  } else if (step == "result") {
    moment.Result(PlayedHand{});
  } else if (step == "busted") {
    moment.Busted();
  } else if (step == "ended") {
    moment.Ended();
  } else {
    ASSERT_EQ(step, "started") << "a step of the cases file";
  }
  keys.insert(keys.end(), sent.begin(), sent.end());
}

TEST(TapKeys, TapsGiveWhatEachMomentTakesAndGoOnOncePerMessage) {
  ASSERT_GE(CaseLines("moments").size(), 5u);
  for (const auto& line : CaseLines("moments")) {
    TableMoment moment;
    TapPlanner planner;
    std::vector<int> keys;
    std::int64_t at_ms = 0;
    std::istringstream steps(Text(line, "steps"));
    for (std::string step; steps >> step;) Step(step, moment, planner, at_ms, keys);
    EXPECT_EQ(keys, Numbers(line, "keys")) << line;
  }
}

TEST(TapKeys, TheGoOnKeyIsNoneThatTheBetPromptOrTheHoldsRead) {
  for (const std::uint8_t key : {keys::Extended, keys::Enter, keys::Esc, keys::Space}) {
    EXPECT_NE(kGoOnKey, key);
  }
  EXPECT_FALSE(kGoOnKey >= keys::One && kGoOnKey <= keys::Five);
}

TEST(TapKeys, CardsLieWhereTheirPlacesSay) {
  for (int card = 0; card < 5; ++card) {
    const CardBox box = CardPlace(card);
    EXPECT_EQ(CardAt({box.left, box.top}), card);
    EXPECT_EQ(CardAt({box.left + box.size - 1, box.top + box.size - 1}), card);
    EXPECT_EQ(CardAt({box.left - 1, box.top}), -1);
    EXPECT_EQ(CardAt({box.left + box.size, box.top + box.size - 1}), -1);
  }
}

}  // namespace
}  // namespace vp::test
