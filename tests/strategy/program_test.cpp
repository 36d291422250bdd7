// Runs the built videopoker-strategy as a user would.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ProgramRun {
  int exit_code = -1;
  std::string out;
  std::string err;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

ProgramRun RunProgram(const std::vector<std::string>& args) {
  // Tests may run side by side: each run writes files of its own.
  static int runs = 0;
  const std::string stem =
      testing::TempDir() + "strategy_" + std::to_string(getpid()) + "_" + std::to_string(++runs);
  const std::string out = stem + ".out";
  const std::string err = stem + ".err";
  std::string command = "'" VP_STRATEGY_PROGRAM "'";
  for (const auto& a : args) command += " '" + a + "'";
  command += " >'" + out + "' 2>'" + err + "'";
  const int status = std::system(command.c_str());
  ProgramRun run;
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadFile(out);
  run.err = ReadFile(err);
  std::remove(out.c_str());
  std::remove(err.c_str());
  return run;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A command line the program must refuse. The message is written without the program name, which
// the test puts in front, and the name ends the test's name, so it has only letters, digits and
// underscores.
struct BadCall {
  std::vector<std::string> args;
  std::string message;
  const char* name;
};

// Lets GoogleTest show the arguments of a failing case; it is found through the namespace of
// BadCall.
void PrintTo(const BadCall& call, std::ostream* os) {
  for (const auto& a : call.args) *os << a << ' ';
}

class BadInputRun : public testing::TestWithParam<BadCall> {};

// Exit code 2 stands for a faulty command line, while 1 is kept for output that cannot be written.
// Standard output must stay empty, so that a script reading it never takes an error for a result.
TEST_P(BadInputRun, PrintsOneLineNamingTheFaultAndExitsWith2) {
  const ProgramRun run = RunProgram(GetParam().args);
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_EQ(run.out, "");
  const auto lines = Lines(run.err);
  // An assertion that ends the test here, since the next line reads lines[0]. It also catches an
  // argument whose line break was echoed raw, as that would split the message in two.
  ASSERT_EQ(lines.size(), 1u) << run.err;
  EXPECT_EQ(lines[0], "videopoker-strategy: " + GetParam().message);
}

const char kCardRule[] = "(a rank A 2 3 4 5 6 7 8 9 T J Q K or 10, then a suit H D C S)";
const char kPayRule[] =
    "(nine non-negative integers J,TP,3K,ST,FL,FH,4K,SF,RF, e.g. 1,2,3,4,6,9,25,50,250)";

INSTANTIATE_TEST_SUITE_P(
    Faults, BadInputRun,
    testing::Values(
        BadCall{{"hold", "AH", "KH", "QH", "JH", "XH"},
                std::string("not a card: \"XH\" ") + kCardRule,
                "hold_XH"},
        BadCall{{"hold", "AH", "KH", "QH", "JH", "1H"},
                std::string("not a card: \"1H\" ") + kCardRule,
                "hold_1H"},
        BadCall{{"hold", "AH", "KH", "QH", "JH", "AX"},
                std::string("not a card: \"AX\" ") + kCardRule,
                "hold_AX"},
        BadCall{{"hold", "AH", "KH", "QH", "JH", "ah"}, "card given twice: AH", "hold_AH_twice"},
        BadCall{{"hold", "TD", "KH", "QH", "JH", "10d"}, "card given twice: TD", "hold_TD_twice"},
        BadCall{{"hold", "AH", "KH", "QH", "JH"}, "a hand is five cards, not 4", "hold_four_cards"},
        BadCall{{"hold", "AH", "KH", "QH", "JH", "TH", "9H"},
                "a hand is five cards, not 6",
                "hold_six_cards"},
        BadCall{{"hold"}, "a hand is five cards, not 0", "hold_no_cards"},
        BadCall{{"return", "--pay", "1,2,3,4,6,9,25,50"},
                std::string("pay list \"1,2,3,4,6,9,25,50\": 8 multipliers instead of nine ") +
                    kPayRule,
                "return_eight_pays"},
        BadCall{{"return", "--pay=1,2,3,4,6,9,25,50,-800"},
                std::string("pay list \"1,2,3,4,6,9,25,50,-800\": \"-800\" is not a number ") +
                    kPayRule,
                "return_negative_pay"},
        BadCall{{"hold", "AH", "KH", "QH", "JH", "TH", "--pay", "1,2,3,4,six,9,25,50,800"},
                std::string("pay list \"1,2,3,4,six,9,25,50,800\": \"six\" is not a number ") +
                    kPayRule,
                "hold_a_word_in_the_pays"},
        BadCall{{"return", "--pay"}, "--pay needs a value", "pay_without_a_value"},
        BadCall{{"return", "--threads", "0"},
                "--threads needs a whole number of threads from 1 to 4096, not \"0\"",
                "zero_threads"},
        BadCall{{"return", "AH"}, "return takes no cards, but got \"AH\"", "return_with_a_card"},
        BadCall{{"deal"},
                "unknown command \"deal\"; usage: videopoker-strategy hold CARD CARD CARD CARD "
                "CARD | return [--pay J,TP,3K,ST,FL,FH,4K,SF,RF] [--json] [--threads N]",
                "unknown_command"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same pays in the joined spelling, so the option and its value travel as one argument.
const char kRoyal800[] = "--pay=1,2,3,4,6,9,25,50,800";

TEST(ProgramHold, RanksTheFourHeartsFirstAt925Over47) {
  const ProgramRun run = RunProgram({"hold", "KH", "QH", "JH", "TH", "2S", kRoyal800});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const auto lines = Lines(run.out);
  // Three lines stand above the ranking and it has 32 holds, so more than 35 lines means that the
  // table of draws follows it.
  ASSERT_GT(lines.size(), 35u);
  // Discarded cards show as -- in their dealt position, which keeps the kept cards in fixed
  // columns.
  EXPECT_EQ(lines[3], "     1  KH QH JH TH --           19.680851  best");
  EXPECT_NE(run.out.find("Draws for the best hold KH QH JH TH --: 47"), std::string::npos);
  // One draw in 47 makes the royal, and 1/47 is 0.021277 to six places.
  EXPECT_NE(run.out.find("  Royal flush              800           1      0.021277"),
            std::string::npos)
      << run.out;
}

TEST(ProgramHold, PutsThreeToTheRoyalAboveFourToTheFlush) {
  // Lower case and the 10 spelling are deliberate: the output must show the same cards as TH, JH
  // and KH.
  const ProgramRun run = RunProgram({"hold", "3s", "7h", "10h", "jh", "kh", kRoyal800});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_GT(lines.size(), 5u);
  EXPECT_EQ(lines[3], "     1  -- -- TH JH KH            1.382979  best");
  EXPECT_EQ(lines[4], "     2  -- 7H TH JH KH            1.276596");
}

TEST(ProgramHold, ShowsTiedHoldsAtOnePlace) {
  const ProgramRun run = RunProgram({"hold", "KC", "KS", "2H", "7D", "9H"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // The = sign marks a tied hold. Either King kept alone is worth the same here, so both lines
  // must carry it.
  EXPECT_NE(run.out.find("=  KC -- -- -- --"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("=  -- KS -- -- --"), std::string::npos) << run.out;
}

TEST(ProgramHold, WritesJsonWithTheExactValue) {
  const ProgramRun run = RunProgram({"hold", "KH", "QH", "JH", "TH", "2S", kRoyal800, "--json"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out.rfind("{\"hand\":[\"KH\",\"QH\",\"JH\",\"TH\",\"2S\"]", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("{\"hold\":[\"KH\",\"QH\",\"JH\",\"TH\"],\"place\":1,\"best\":true,"
                         "\"tied\":false,\"expected_return\":19.680851,\"exact\":\"925/47\""),
            std::string::npos)
      << run.out;
}

// Checks the printed table against the figures the library test for optimal return expects, so a
// slip in formatting or in passing on the pay list shows up here.
TEST(ProgramReturn, GivesThePublishedReturnForRoyal800) {
  const ProgramRun run = RunProgram({"return", kRoyal800, "--threads", "2"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find("Return with perfect play: 0.995439 (99.5439 %)"), std::string::npos)
      << run.out;
  const std::vector<std::pair<std::string, std::string>> published = {
      {"Royal flush", "0.000025"},     {"Straight flush", "0.000109"},
      {"Four of a kind", "0.002363"},  {"Full house", "0.011512"},
      {"Flush", "0.011015"},           {"Straight", "0.011229"},
      {"Three of a kind", "0.074449"}, {"Two pair", "0.129279"},
      {"Jacks or better", "0.214585"}, {"Nothing", "0.545435"}};
  const auto lines = Lines(run.out);
  for (const auto& [caption, probability] : published) {
    bool found = false;
    // The padded caption is compared over the full column, otherwise "Straight" would also match
    // the line of "Straight flush". The longest caption has 15 characters, so the padding length
    // cannot go below zero.
    for (const auto& line : lines) {
      // Captions stand in a column 18 wide.
      if (line.size() < 18 ||
          line.substr(0, 18) != caption + std::string(18 - caption.size(), ' ')) {
        continue;
      }
      found = true;
      // Reading starts behind the caption, because >> splits at spaces and would take "of" and "a"
      // from "Four of a kind" for numbers.
      std::istringstream fields(line.substr(caption.size()));
      std::string pays, combinations, p;
      fields >> pays >> combinations >> p;
      EXPECT_EQ(p, probability) << line;
    }
    // Without this a missing row would pass unnoticed, as the comparison above runs only for lines
    // that match.
    EXPECT_TRUE(found) << caption;
  }
}

TEST(ProgramReturn, WritesJson) {
  const ProgramRun run = RunProgram({"return", kRoyal800, "--json"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find("\"deals\":2598960,\"classes\":134459"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"return\":0.995439,"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("{\"category\":\"RoyalFlush\",\"pays\":800,"), std::string::npos);
}

}  // namespace
