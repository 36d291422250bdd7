/*
 * Plays scripted poker hands and compares what the game does, event by event, with an account
 * built separately from the rules. A PlayCase gives the starting stake and bet, the keys and the
 * stacked cards; for each hand PlayRunner stacks the deck, lets Expect write the expected events
 * into an ExpectedHand, runs Play and compares the two logs, then checks where the cards ended up.
 * The game takes its keys from the platform while Expect walks the same list with its own index,
 * so both must use up the same keys. Stake, bet and key position carry over from hand to hand
 * within a case. Three separate tests cover event order, dealing and construction.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "poker/poker_game.h"
#include "tests/poker/hand_table.h"
#include "tests/support/recording_game.h"
#include "tests/support/scripted_platform.h"

namespace vp::test {
namespace {

using K = Event::Kind;

// Card values: hearts 0..12, diamonds 13..25, clubs 26..38, spades 39..51;
// within a suit Ace 0, Two 1 .. Ten 9, Jack 10, Queen 11, King 12.
constexpr int H = 0, D = 13, C = 26, S = 39;
// The king has an underscore because K already names the event kinds here.
constexpr int T = 9, J = 10, Q = 11, K_ = 12;

// An arrow key arrives as two reads, Ext and then a scan code, so a case lists both bytes.
constexpr std::uint8_t Esc = 27, Enter = 13, Space = 32;
constexpr std::uint8_t Ext = 0, LeftScan = 75, RightScan = 77, UpScan = 72;

// Events are built with designated initializers, so the fields a kind does not set keep their
// defaults and are compared too. A field added to Event has to be added here, or differences in it
// go unnoticed.
bool Same(const Event& x, const Event& y) {
  return x.kind == y.kind && x.a == y.a && x.b == y.b && x.c == y.c && x.value == y.value &&
         x.face_up == y.face_up && x.held == y.held && x.upper == y.upper && x.lower == y.lower;
}

// What one hand should look like from outside, built step by step from the
// rules of play: the test's own account, independent of the game's code.
class ExpectedHand {
 public:
  // The key index is the caller's variable, so the next hand goes on reading where this one
  // stopped.
  ExpectedHand(const std::vector<std::uint8_t>& keys, std::size_t& next_key)
      : keys_(keys), next_(next_key) {}

  std::vector<Event> events;

  // Cards lie 120 apart from x = 30 at y = 120, so position 4 is at 30 + 120 * 4 = 510.
  // ConstructionLeavesTheTableReady checks the matching Margin, Tab and TopMargin.
  void Card(K kind, int position, int value, bool up) {
    events.push_back(
        {.kind = kind, .a = 30 + 120 * position, .b = 120, .value = value, .face_up = up});
  }
  // The card is expected face up because the pointer appears after the five cards have been
  // turned.
  void Pointer(K kind, int position, int value) {
    events.push_back({.kind = kind,
                      .a = 30 + 120 * position,
                      .b = 120,
                      .c = 1,
                      .value = value,
                      .face_up = true});
  }
  // Used for turning a card either way: the new face is drawn before the click, and the long delay
  // comes last, so cards turn one after another.
  void TurnedWithClick(int position, int value, bool up) {
    Card(K::DrawAt, position, value, up);
    events.push_back({.kind = K::Sound, .a = 4000});
    events.push_back({.kind = K::Delay, .a = 10});
    events.push_back({.kind = K::NoSound});
    events.push_back({.kind = K::Delay, .a = 200});
  }
  void Stake(int stake) { events.push_back({.kind = K::ShowStake, .a = stake}); }
  void Tell(const std::string& upper, const std::string& lower) {
    events.push_back({.kind = K::Tell, .upper = upper, .lower = lower});
  }
  void Clear() { events.push_back({.kind = K::ClearBottom}); }
  void Button(int position, bool held) {
    events.push_back({.kind = K::HoldButton, .a = position, .held = held});
  }
  // Records the read as an event, so the log also shows when the key was taken. A case with too
  // few keys makes at() throw instead of reading past the list.
  std::uint8_t Read() {
    const std::uint8_t key = keys_.at(next_++);
    events.push_back({.kind = K::KeyRead, .a = key});
    return key;
  }

 private:
  const std::vector<std::uint8_t>& keys_;
  std::size_t& next_;
};

// The first five values go to positions 0 to 4; after them comes one value for each card not held,
// from left to right. A hand that ends at the betting prompt does not use result or name.
struct HandScript {
  std::vector<int> top;  // dealt first, then the replacements
  const char* holds;     // "H" where the hand ends up held, "." elsewhere
  PokerHand result;      // what the final five cards are
  const char* name;
};

// stake and bet hold before the first hand, and the keys run through the hands without a break.
// The final values, again and keys_left are compared once, after the last hand.
struct PlayCase {
  const char* name;
  std::int32_t stake;
  std::uint8_t bet;
  std::vector<std::uint8_t> keys;
  std::vector<HandScript> hands;
  bool again;  // after the last hand
  std::int32_t final_stake;
  std::uint8_t final_bet;
  std::size_t keys_left;
};

// A failing case is shown by its name, not its bytes.
void PrintTo(const PlayCase& c, std::ostream* os) {
  *os << '"' << c.name << '"';
}

// Plays a case hand by hand, comparing the whole log of each hand with the
// expected one and checking the deck afterwards.
class PlayRunner {
 public:
  // Keeps a reference, so the case must outlive the runner.
  explicit PlayRunner(const PlayCase& c) : c_(c) {}

  void Run() {
    EventLog log;
    ScriptedPlatform platform(log);
    PlatformScope scope(platform);
    RecordingGame game(log);
    game.Stake = c_.stake;
    // Bet is not a member of the game and keeps its value from one test to the next, so each case
    // sets it.
    Bet = c_.bet;
    for (std::uint8_t k : c_.keys) platform.PushKey(k);
    std::size_t next_key = 0;
    // These copies are changed by Expect alone and never read back from the game, which makes the
    // comparisons after each hand independent.
    std::int32_t stake = c_.stake;
    std::uint8_t bet = c_.bet;
    bool again = true;
    for (std::size_t h = 0; h < c_.hands.size(); ++h) {
      const HandScript& hand = c_.hands[h];
      SCOPED_TRACE(std::string(c_.name) + ", hand " + std::to_string(h + 1));
      // The deck is stacked first, and the queued draws then make the shuffle inside Play keep
      // that order. Both come after the game is built, because its constructor makes 52 random
      // draws of its own.
      StackDeck(*game.D, hand.top);
      PushKeepingShuffle(platform);
      // Stacking and earlier hands must not show up in the log that is compared with this hand.
      log.Clear();
      ExpectedHand expected(c_.keys, next_key);
      const bool finished = Expect(expected, hand, stake, bet);
      game.Play(again);
      CompareLogs(log, expected.events);
      EXPECT_EQ(platform.PendingRandoms(), 0u) << "the shuffle draws one number per card";
      // A finished hand has put its cards back into the deck; one ended with Esc leaves five on
      // the table, so the two need different checks.
      if (finished) {
        CheckDeckComplete(game);
        CheckDiscardsWentToTheBottom(game, hand);
      } else {
        CheckLeftOnTheTable(game, hand);
      }
      EXPECT_EQ(game.Stake, stake);
      EXPECT_EQ(Bet, bet);
    }
    EXPECT_EQ(again, c_.again);
    EXPECT_EQ(game.Stake, c_.final_stake);
    EXPECT_EQ(Bet, c_.final_bet);
    EXPECT_EQ(platform.PendingKeys(), c_.keys_left);
    EXPECT_FALSE(platform.RanDry());
    // Checks the case itself: with the keys Space, Enter, Ext, RightScan and one key left, Expect
    // must have read three, and 3 + 1 = 4.
    EXPECT_EQ(next_key + c_.keys_left, c_.keys.size()) << "the case's keys do not add up";
  }

 private:
  // Builds the expected log; false when the hand ends at the betting prompt.
  static bool Expect(ExpectedHand& e, const HandScript& hand, std::int32_t& stake,
                     std::uint8_t& bet) {
    std::array<int, 5> layout{};
    for (int i = 0; i < 5; ++i) {
      layout[i] = hand.top[i];
      e.Card(K::DrawAt, i, layout[i], false);
    }
    e.Stake(stake);
    e.Tell("Play 1 to 5 quarters", "Press <Esc> to quit");
    // Keys other than Esc, Space and 1 to 5 are read and dropped without another event. An arrow
    // key is dropped as two such reads.
    for (;;) {
      const std::uint8_t key = e.Read();
      if (key == Esc) return false;
      // Space leaves bet alone, so it repeats the bet of the hand before, or the starting bet.
      if (key == Space) break;
      if (key >= '1' && key <= '5') {
        bet = static_cast<std::uint8_t>(key - '0');
        break;
      }
    }
    // The bet is taken without a look at the stake, so a bet of 5 from a stake of 3 shows -2 until
    // the hand is paid.
    stake -= bet;
    e.Stake(stake);
    e.Clear();
    e.Tell("SPACEBAR turns HOLD on/off", "ENTER when ready to draw");
    for (int i = 0; i < 5; ++i) e.TurnedWithClick(i, layout[i], true);

    std::array<bool, 5> held{};
    int cursor = 0;
    // Each round logs PointTo, the key and Unpoint, even for a key that does nothing, so an
    // ignored key still makes the pointer blink once.
    for (;;) {
      e.Pointer(K::PointTo, cursor, layout[cursor]);
      const std::uint8_t key = e.Read();
      e.Pointer(K::Unpoint, cursor, layout[cursor]);
      if (key == Enter) break;
      if (key == Ext) {
        // The second byte is read after the pointer is removed and is used up whatever it is.
        // Enter straight after Ext therefore counts as an unknown scan code and does not end the
        // holding.
        const std::uint8_t scan = e.Read();
        // The ends join: right from position 4 goes to 0, and left from 0 goes to 4.
        if (scan == RightScan) cursor = cursor == 4 ? 0 : cursor + 1;
        if (scan == LeftScan) cursor = cursor == 0 ? 4 : cursor - 1;
      } else if (key == Space) {
        held[cursor] = !held[cursor];
        e.Button(cursor, held[cursor]);
      }
    }
    // Tests the case and not the game: the holds string must agree with what the keys produce,
    // since the deck checks rely on it.
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(held[i], hand.holds[i] == 'H') << "the case's holds do not match its keys";
    }
    e.Clear();
    // The discards are all turned down before the first replacement appears, so this loop has to
    // finish while layout still has the old values.
    for (int i = 0; i < 5; ++i) {
      if (!held[i]) e.TurnedWithClick(i, layout[i], false);
    }
    // Indexes 0 to 4 of top were dealt, so the replacements start at 5.
    std::size_t next_card = 5;
    for (int i = 0; i < 5; ++i) {
      if (held[i]) {
        // A held card is not drawn again; its button is switched off when its turn comes in the
        // same left-to-right pass.
        e.Button(i, false);
      } else {
        layout[i] = hand.top.at(next_card++);
        e.TurnedWithClick(i, layout[i], true);
      }
    }
    EXPECT_EQ(next_card, hand.top.size()) << "the case lists replacements it does not use";
    e.Tell(hand.name, "");
    // The pay includes the bet itself: jacks pay 1 for 1, so 40 - 1 + 1 = 40, and a flush on a bet
    // of 4 gives 40 - 4 + 6 * 4 = 60.
    stake += PayTable[hand.result] * bet;
    e.Stake(stake);
    // One byte is read here, so after an arrow key the scan code stays queued for whichever prompt
    // comes next.
    e.Read();
    e.Clear();
    for (int i = 0; i < 5; ++i) e.Card(K::HideAt, i, layout[i], false);
    // Judged after the pay, and zero counts as bust: 3 - 5 + 5 = 3 goes on, while 1 - 1 + 0 = 0
    // ends the game after one more key.
    if (stake <= 0) {
      e.Tell("Sorry, friend, you're busted!", "");
      e.Read();
    }
    return true;
  }

  // Stops at the first difference, since one missing event shifts those after it. The lengths are
  // compared when the common part agrees, which finds events missing or added at the end.
  static void CompareLogs(const EventLog& log, const std::vector<Event>& expected) {
    const auto& got = log.Events();
    const std::size_t n = std::min(got.size(), expected.size());
    for (std::size_t i = 0; i < n; ++i) {
      if (!Same(got[i], expected[i])) {
        ADD_FAILURE() << "event " << i << " is " << Describe(got[i]) << "\n  expected "
                      << Describe(expected[i]) << "\nwhole log:\n"
                      << log.Dump();
        return;
      }
    }
    EXPECT_EQ(got.size(), expected.size()) << log.Dump();
  }

  static void CheckDeckComplete(const RecordingGame& game) {
    std::set<int> values;
    int count = 0;
    // Walks from the bottom card upwards. The limit ends the walk at 53 cards, so links that run
    // in a circle fail the count instead of looping forever.
    for (CardP c = game.D->OnBot(); c != nullptr && count <= 52; c = game.D->NextCard(c)) {
      values.insert(c->Value);
      ++count;
      EXPECT_FALSE(c->FaceUp) << c->Value;
    }
    EXPECT_EQ(count, 52);
    // Together with the count of 52 this rules out a card that is in the deck twice.
    EXPECT_EQ(values.size(), 52u);
    EXPECT_EQ(game.D->NumInPile, 52);
    for (bool h : game.Hold) EXPECT_FALSE(h);
  }

  // Discards went under the deck one by one, so the last one is the bottom
  // card; the five cards of the table lie on top, the rightmost uppermost.
  void CheckDiscardsWentToTheBottom(const RecordingGame& game, const HandScript& hand) const {
    // Inserting at the front reverses the order. For kQueensKept with "H..H." the discards 15, 32
    // and 8 become 8, 32, 15, so the walk from the bottom expects the nine of hearts first.
    std::vector<int> discarded;
    for (int i = 0; i < 5; ++i) {
      if (hand.holds[i] != 'H') discarded.insert(discarded.begin(), hand.top[i]);
    }
    CardP c = game.D->OnBot();
    for (int v : discarded) {
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c->Value, v);
      c = game.D->NextCard(c);
    }
    // Compared by pointer: Layout still refers to the five cards after they are back in the deck,
    // with Layout[4] on top.
    CardP top = game.D->OnTop();
    for (int i = 4; i >= 0; --i) {
      EXPECT_EQ(top, game.Layout[i]);
      top = game.D->PrevCard(top);
    }
  }

  // 52 - 5 = 47 cards remain in the pile, and the dealt ones lie face down at the places
  // ExpectedHand::Card gives.
  static void CheckLeftOnTheTable(const RecordingGame& game, const HandScript& hand) {
    EXPECT_EQ(game.D->NumInPile, 47);
    for (int i = 0; i < 5; ++i) {
      ASSERT_NE(game.Layout[i], nullptr);
      EXPECT_EQ(game.Layout[i]->Value, hand.top[i]);
      EXPECT_FALSE(game.Layout[i]->FaceUp);
      EXPECT_EQ(game.Layout[i]->X, 30 + 120 * i);
      EXPECT_EQ(game.Layout[i]->Y, 120);
    }
  }

  const PlayCase& c_;
};

// Dealt cards that make nothing, with replacements that make a pair of jacks.
const std::vector<int> kNothingThenJacks = {H + 1, D + 3, C + 5, S + 7, H + T,
                                            H + J, S + J, D + 1, C + 4, S + 8};
// A dealt flush in spades.
const std::vector<int> kFlush = {S + 1, S + 4, S + 6, S + 8, S + K_};
// A dealt pair of queens; the three others are replaced by nothing useful.
const std::vector<int> kQueensKept = {H + Q, D + 2, C + 6, S + Q, H + 8, C + 1, D + 9, S + 4};
// Nothing dealt, nothing drawn.
const std::vector<int> kNothingAtAll = {H + 1,  D + 3, C + 5, S + 7, H + T,
                                        D + 11, S + 2, C + 9, H + 5, D + K_};

// Stakes and key counts here follow from the rules in Expect. In the case with a bet of five, the
// stake goes 40 - 5 + 5 = 40, then 40 - 5 + 0 = 35, and Space in the second hand keeps the bet at
// 5.
const std::vector<PlayCase>& Cases() {
  static const std::vector<PlayCase> cases = {
      {.name = "Esc at the prompt",
       .stake = 40,
       .bet = 1,
       .keys = {Esc},
       .hands = {{.top = kFlush, .holds = ".....", .result = Nothing, .name = ""}},
       .again = false,
       .final_stake = 40,
       .final_bet = 1,
       .keys_left = 0},
      {.name = "space before any bet bets one quarter",
       .stake = 40,
       .bet = 1,
       .keys = {Space, Enter, 'x'},
       .hands = {{.top = kNothingThenJacks,
                  .holds = ".....",
                  .result = JacksOrBetter,
                  .name = "Jacks or better"}},
       .again = true,
       .final_stake = 40,
       .final_bet = 1,
       .keys_left = 0},
      {.name = "a bet of five, then space bets five again",
       .stake = 40,
       .bet = 1,
       .keys = {'5', Enter, 'x', Space, Enter, 'x'},
       .hands = {{.top = kNothingThenJacks,
                  .holds = ".....",
                  .result = JacksOrBetter,
                  .name = "Jacks or better"},
                 {.top = kNothingAtAll, .holds = ".....", .result = Nothing, .name = "Nothing"}},
       .again = true,
       .final_stake = 35,
       .final_bet = 5,
       .keys_left = 0},
      {.name = "ignored keys at both prompts",
       .stake = 40,
       .bet = 1,
       // The betting prompt up to the '3', the holds up to the last Enter, 'k' after the result.
       .keys = {'0', '6',      '9', Enter,    'a',   Ext,    LeftScan, Ext,   RightScan,
                '3', 'x',      Esc, '2',      Ext,   UpScan, Ext,      Enter, Space,
                Ext, LeftScan, Ext, LeftScan, Space, Enter,  'k'},
       .hands = {{.top = kQueensKept,
                  .holds = "H..H.",
                  .result = JacksOrBetter,
                  .name = "Jacks or better"}},
       .again = true,
       .final_stake = 40,
       .final_bet = 3,
       .keys_left = 0},
      {.name = "pointer wraps round both ways",
       .stake = 40,
       .bet = 1,
       .keys = {'2', Ext, LeftScan, Space, Ext, RightScan, Ext, RightScan, Space, Ext, LeftScan,
                Ext, LeftScan, Ext, LeftScan, Space, Enter, ' '},
       .hands = {{.top = {H + 1, D + 3, C + 5, S + 7, H + T, D + 11, S + 2},
                  .holds = ".H.HH",
                  .result = Nothing,
                  .name = "Nothing"}},
       .again = true,
       .final_stake = 38,
       .final_bet = 2,
       .keys_left = 0},
      {.name = "double toggle leaves the card free",
       .stake = 40,
       .bet = 1,
       .keys = {'1', Space, Space, Ext, RightScan, Space, Space, Space, Enter, 'x'},
       .hands = {{.top = {H + 1, D + 3, C + 5, S + 7, H + T, H + J, S + J, D + 1, C + 4},
                  .holds = ".H...",
                  .result = JacksOrBetter,
                  .name = "Jacks or better"}},
       .again = true,
       .final_stake = 40,
       .final_bet = 1,
       .keys_left = 0},
      {.name = "Enter with all held scores the dealt hand",
       .stake = 40,
       .bet = 1,
       .keys = {'4', Space, Ext, RightScan, Space, Ext, RightScan, Space, Ext, RightScan, Space,
                Ext, RightScan, Space, Enter, 'x'},
       .hands = {{.top = kFlush, .holds = "HHHHH", .result = Flush, .name = "Flush"}},
       .again = true,
       .final_stake = 60,
       .final_bet = 4,
       .keys_left = 0},
      {.name = "bust at exactly zero",
       .stake = 1,
       .bet = 1,
       .keys = {Space, Enter, 'x', 'y'},
       .hands = {{.top = kNothingAtAll, .holds = ".....", .result = Nothing, .name = "Nothing"}},
       .again = false,
       .final_stake = 0,
       .final_bet = 1,
       .keys_left = 0},
      {.name = "a bet above the stake busts below zero",
       .stake = 3,
       .bet = 1,
       .keys = {'5', Enter, 'x', 'y'},
       .hands = {{.top = kNothingAtAll, .holds = ".....", .result = Nothing, .name = "Nothing"}},
       .again = false,
       .final_stake = -2,
       .final_bet = 5,
       .keys_left = 0},
      {.name = "a bet above the stake won back goes on",
       .stake = 3,
       .bet = 1,
       .keys = {'5', Enter, 'x'},
       .hands = {{.top = kNothingThenJacks,
                  .holds = ".....",
                  .result = JacksOrBetter,
                  .name = "Jacks or better"}},
       .again = true,
       .final_stake = 3,
       .final_bet = 5,
       .keys_left = 0},
      {.name = "an arrow after the result leaves its code for the next prompt",
       .stake = 40,
       .bet = 1,
       .keys = {Space, Enter, Ext, RightScan, Space, Enter, 'x'},
       .hands = {{.top = kNothingThenJacks,
                  .holds = ".....",
                  .result = JacksOrBetter,
                  .name = "Jacks or better"},
                 {.top = kNothingThenJacks,
                  .holds = ".....",
                  .result = JacksOrBetter,
                  .name = "Jacks or better"}},
       .again = true,
       .final_stake = 40,
       .final_bet = 1,
       .keys_left = 0},
      {.name = "an arrow after the result of a bust ends the game at once",
       .stake = 1,
       .bet = 1,
       .keys = {Space, Enter, Ext, RightScan},
       .hands = {{.top = kNothingAtAll, .holds = ".....", .result = Nothing, .name = "Nothing"}},
       .again = false,
       .final_stake = 0,
       .final_bet = 1,
       .keys_left = 0},
      {.name = "an arrow after the result stays pending",
       .stake = 40,
       .bet = 1,
       .keys = {Space, Enter, Ext, RightScan},
       .hands = {{.top = kNothingThenJacks,
                  .holds = ".....",
                  .result = JacksOrBetter,
                  .name = "Jacks or better"}},
       .again = true,
       .final_stake = 40,
       .final_bet = 1,
       .keys_left = 1},
  };
  return cases;
}

// The case's name in CamelCase, as a test name: "bust at exactly zero" is
// BustAtExactlyZero.
std::string TestName(const ::testing::TestParamInfo<PlayCase>& info) {
  // GoogleTest wants parameter names made of letters, digits and underscores and without
  // duplicates, so two case names must differ in more than spaces, punctuation and capitals.
  std::string name;
  bool word_start = true;
  for (const char* p = info.param.name; *p != '\0'; ++p) {
    // isalnum and toupper are undefined for negative values, which a plain char can have.
    const unsigned char ch = static_cast<unsigned char>(*p);
    if (std::isalnum(ch) == 0) {
      word_start = true;
      continue;
    }
    name += word_start ? static_cast<char>(std::toupper(ch)) : static_cast<char>(ch);
    word_start = false;
  }
  return name;
}

class PlayCases : public ::testing::TestWithParam<PlayCase> {};

TEST_P(PlayCases, EveryHandAsTheRulesSay) {
  PlayRunner(GetParam()).Run();
}

INSTANTIATE_TEST_SUITE_P(Play, PlayCases, ::testing::ValuesIn(Cases()), TestName);

// The keys are bet, hold the first card, draw, and leave the result. The deck is not stacked
// because the cards do not matter: a stake of 40 less 1 cannot bust, so four keys are enough.
TEST(Play, ShowStakeComesBeforeTheFirstMessageAndButton) {
  EventLog log;
  ScriptedPlatform platform(log);
  PlatformScope scope(platform);
  RecordingGame game(log);
  Bet = 1;
  platform.PushKeys({Space, Space, Enter, 'x'});
  log.Clear();
  bool again = false;
  game.Play(again);
  const std::size_t stake = log.Find(K::ShowStake);
  EXPECT_LT(stake, log.Find(K::Tell));
  EXPECT_LT(stake, log.Find(K::HoldButton));
  // Makes sure that a hold button was really logged, so the comparison above has something to
  // compare.
  EXPECT_LT(log.Find(K::HoldButton), log.Size());
}

TEST(Play, FiveCardsOfTheDeckAreDealtFromTheTop) {
  EventLog log;
  ScriptedPlatform platform(log);
  PlatformScope scope(platform);
  RecordingGame game(log);
  Bet = 1;
  // Draws that move the top card to the bottom: the shuffle of this hand is
  // then known, and so is the deal.
  for (int i = 0; i < 52; ++i) platform.PushRandom(0);
  // Taken before Play shuffles, listing the deck from the top down.
  std::vector<int> before;
  for (CardP c = game.D->OnTop(); c != nullptr; c = game.D->PrevCard(c)) before.push_back(c->Value);
  // Esc ends the hand at the betting prompt, so the five dealt cards are still on Layout for the
  // checks. again starts as true to show that Play clears it.
  platform.PushKeys({Esc});
  bool again = true;
  game.Play(again);
  EXPECT_FALSE(again);
  // The old top card went to the bottom, so the deal starts one card lower.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(game.Layout[i]->Value, before[i + 1]) << i;
}

TEST(Play, ConstructionLeavesTheTableReady) {
  EventLog log;
  ScriptedPlatform platform(log);
  PlatformScope scope(platform);
  RecordingGame game(log);
  EXPECT_EQ(game.Stake, 40);
  for (CardP c : game.Layout) EXPECT_EQ(c, nullptr);
  EXPECT_EQ(game.D->NumInPile, 52);
  EXPECT_EQ(game.Margin, 30);
  EXPECT_EQ(game.Tab, 120);
  EXPECT_EQ(game.TopMargin, 120);
  EXPECT_EQ(log.Count(K::Randomize), 1u);
  // One draw per card, so the constructor shuffles once; draws queued before it would be used up
  // there.
  EXPECT_EQ(platform.RandomCalls(), 52u);
}

}  // namespace
}  // namespace vp::test
