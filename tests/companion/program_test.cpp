// Runs the built videopoker-strategy as a user would.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "tests/companion/program_run.h"

namespace {

using vp::test::Lines;
using vp::test::ProgramRun;
using vp::test::RunProgram;

struct BadCall {
  std::vector<std::string> args;
  std::string message;
  const char* name;
};

void PrintTo(const BadCall& call, std::ostream* os) {
  for (const auto& a : call.args) *os << a << ' ';
}

class BadInputRun : public testing::TestWithParam<BadCall> {};

TEST_P(BadInputRun, PrintsOneLineNamingTheFaultAndExitsWith2) {
  const ProgramRun run = RunProgram(GetParam().args);
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_EQ(run.out, "");
  const auto lines = Lines(run.err);
  ASSERT_EQ(lines.size(), 1u) << run.err;
  EXPECT_EQ(lines[0], "videopoker-strategy: " + GetParam().message);
}

const char kCardRule[] = "(a rank A 2 3 4 5 6 7 8 9 T J Q K or 10, then a suit H D C S)";
const char kPayRule[] =
    "(nine non-negative integers J,TP,3K,ST,FL,FH,4K,SF,RF, e.g. 1,2,3,4,6,9,25,50,250)";
const char kUsage[] =
    "usage: videopoker-strategy hold CARD CARD CARD CARD CARD [--pay LIST] [--json] [--chart "
    "[--ideas N | --simple]] | return [--pay LIST] [--json] [--threads N] | chart [--pay LIST] "
    "[--ideas N | --simple | --ladder] [--json] | --help | --version";
const char kRoyal800Pays[] = "1,2,3,4,6,9,25,50,800";
const char kPaysNothing[] =
    "pay list \"0,0,0,0,0,0,0,0,0\" pays nothing for any hand: every hold is worth 0, so none is "
    "better; give at least one multiplier above 0";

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
                std::string("pay list \"1,2,3,4,6,9,25,50,-800\": -800 is negative; a multiplier "
                            "is 0 or more ") +
                    kPayRule,
                "return_negative_pay"},
        BadCall{{"return", "--pay", "-1,2,3,4,6,9,25,50,250"},
                std::string("pay list \"-1,2,3,4,6,9,25,50,250\": -1 is negative; a multiplier is "
                            "0 or more ") +
                    kPayRule,
                "negative_pay_as_the_next_argument"},
        BadCall{{"return", "--pay", "1,2,3,4,6.5,9,25,50,250"},
                std::string("pay list \"1,2,3,4,6.5,9,25,50,250\": 6.5 is not a whole number ") +
                    kPayRule,
                "pay_with_a_fraction"},
        BadCall{{"return", "--pay="},
                std::string("pay list \"\": no multipliers at all ") + kPayRule,
                "empty_pay_after_the_equals_sign"},
        BadCall{{"return", "--pay", ""},
                std::string("pay list \"\": no multipliers at all ") + kPayRule,
                "empty_pay_as_the_next_argument"},
        BadCall{{"return", "--pay", ",1,2,3,4,6,9,25,50"},
                std::string("pay list \",1,2,3,4,6,9,25,50\": a comma before the first "
                            "multiplier ") +
                    kPayRule,
                "leading_comma"},
        BadCall{{"return", "--pay", "1,2,3,4,6,9,25,50,250,"},
                std::string("pay list \"1,2,3,4,6,9,25,50,250,\": a comma after the last "
                            "multiplier ") +
                    kPayRule,
                "trailing_comma"},
        BadCall{{"return", "--pay", "1,2,3,,6,9,25,50,250"},
                std::string("pay list \"1,2,3,,6,9,25,50,250\": two commas with no multiplier "
                            "between them ") +
                    kPayRule,
                "double_comma"},
        BadCall{{"return", "--pay", ","},
                std::string("pay list \",\": a comma before the first multiplier ") + kPayRule,
                "a_comma_alone"},
        BadCall{{"chart", "--pay", "0,0,0,0,0,0,0,0,0"},
                kPaysNothing,
                "chart_of_a_table_paying_nothing"},
        BadCall{{"hold", "AH", "KH", "QH", "JH", "2S", "--pay=0,0,0,0,0,0,0,0,0"},
                kPaysNothing,
                "hold_on_a_table_paying_nothing"},
        BadCall{{"return", "--pay", "0,0,0,0,0,0,0,0,0"},
                kPaysNothing,
                "return_of_a_table_paying_nothing"},
        BadCall{{"return", "--pay", "--json"},
                "--pay needs a value, but \"--json\" follows it",
                "pay_followed_by_an_option"},
        BadCall{{"hold", "AH", "KH", "QH", "JH", "TH", "--pay", "1,2,3,4,six,9,25,50,800"},
                std::string("pay list \"1,2,3,4,six,9,25,50,800\": \"six\" is not a number ") +
                    kPayRule,
                "hold_a_word_in_the_pays"},
        BadCall{{"return", "--pay"}, "--pay needs a value", "pay_without_a_value"},
        BadCall{{"return", "--threads", "0"},
                "--threads needs a whole number of threads from 1 to 4096, not \"0\"",
                "zero_threads"},
        BadCall{{"return", "AH"}, "return takes no cards, but got \"AH\"", "return_with_a_card"},
        BadCall{{"deal"}, std::string("unknown command \"deal\"; ") + kUsage, "unknown_command"},
        BadCall{{"-x", "return"},
                std::string("unknown option \"-x\"; ") + kUsage,
                "unknown_short_option"},
        BadCall{{"return", "--pay", "x"},
                std::string("pay list \"x\": \"x\" is not a number ") + kPayRule,
                "pay_of_one_word"},
        BadCall{{"return", "--pay", "1,2,x"},
                std::string("pay list \"1,2,x\": \"x\" is not a number ") + kPayRule,
                "short_pay_list_with_a_word"},
        BadCall{{"hold", "AH", "KH", "QH", "JH", "2S", "--pay", kRoyal800Pays,
                 std::string("--pay=") + kRoyal800Pays},
                "--pay given twice; give it once",
                "pay_given_twice"},
        BadCall{{"return", "--threads", "2", "--threads=3"},
                "--threads given twice; give it once",
                "threads_given_twice"},
        BadCall{{"return", "--json", "--json"}, "--json given twice; give it once", "json_twice"},
        BadCall{{"--simple", "chart", "--simple"},
                "--simple given twice; give it once",
                "simple_twice"},
        BadCall{{"-h", "--help"}, "--help given twice; give it once", "help_in_both_spellings"},
        BadCall{{"--version", "--version"}, "--version given twice; give it once", "version_twice"},
        BadCall{{"return", "--json", "--help", "--json"},
                "--json given twice; give it once",
                "a_repeat_not_hidden_by_help"},
        BadCall{{"return", "--", "--json"},
                "return takes no cards, but got \"--json\"",
                "an_option_after_the_end_of_options"},
        BadCall{{"--", "--help"},
                std::string("unknown command \"--help\"; ") + kUsage,
                "help_after_the_end_of_options"},
        BadCall{{"hold", "AH", "KH", "QH", "JH", "2S", "--", "--pay", "1,2,3,4,6,9,25,50,800"},
                "a hand is five cards, not 7",
                "pay_after_the_end_of_options"},
        BadCall{{"hold", "AH", "KH", "QH", "JH", "2S", "--threads", "2"},
                "--threads works only with return, not with hold",
                "threads_with_hold"},
        BadCall{{"chart", "AH"}, "chart takes no cards, but got \"AH\"", "chart_with_a_card"},
        BadCall{{"chart", "--threads", "2"},
                "--threads works only with return, not with chart",
                "threads_with_chart"},
        BadCall{{"hold", "AH", "KH", "QH", "JH", "2S", "--simple"},
                "--simple works only with chart or hold --chart, not with hold alone",
                "simple_with_hold"},
        BadCall{{"--simple", "return"},
                "--simple works only with chart or hold --chart, not with return",
                "simple_with_return"},
        BadCall{{"chart", "--pay", "1,2,3,4,6,9,25,50"},
                std::string("pay list \"1,2,3,4,6,9,25,50\": 8 multipliers instead of nine ") +
                    kPayRule,
                "chart_eight_pays"},
        BadCall{{"chart", "--pay=1,2,3,4,6,9,25,50,800", "--pay=1,2,3,4,6,9,25,50,800"},
                "--pay given twice; give it once",
                "chart_pay_given_twice"},
        BadCall{{"hold", "AH\n", "KH", "QH", "JH", "2S"},
                std::string("not a card: \"AH\\n\" ") + kCardRule,
                "newline_in_a_card"},
        BadCall{{"hold", "\x01\t\x7f\r", "KH", "QH", "JH", "2S"},
                std::string("not a card: \"\\x01\\t\\x7f\\r\" ") + kCardRule,
                "control_characters_in_a_card"},
        BadCall{{"\x1b[31mdeal"},
                std::string("unknown command \"\\x1b[31mdeal\"; ") + kUsage,
                "terminal_escape_in_a_command"},
        BadCall{{"hold", "A\u2665", "KH", "QH", "JH", "2S"},
                std::string("not a card: \"A\u2665\" ") + kCardRule,
                "heart_symbol_kept_as_typed"}),
    [](const auto& info) { return std::string(info.param.name); });

const char kRoyal800[] = "--pay=1,2,3,4,6,9,25,50,800";

TEST(ProgramHold, RanksTheFourHeartsFirstAt925Over47) {
  const ProgramRun run = RunProgram({"hold", "KH", "QH", "JH", "TH", "2S", kRoyal800});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_GT(lines.size(), 35u);
  EXPECT_EQ(lines[3], "     1  KH QH JH TH --           19.680851  best");
  EXPECT_NE(run.out.find("Draws for the best hold KH QH JH TH --: 47"), std::string::npos);
  EXPECT_NE(run.out.find("  Royal flush              800           1      0.021277"),
            std::string::npos)
      << run.out;
}

TEST(ProgramHold, PutsThreeToTheRoyalAboveFourToTheFlush) {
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
  EXPECT_NE(run.out.find("=  KC -- -- -- --"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("=  -- KS -- -- --"), std::string::npos) << run.out;
}

TEST(ProgramHold, WritesJsonWithTheExactValue) {
  const ProgramRun run = RunProgram({"hold", "KH", "QH", "JH", "TH", "2S", kRoyal800, "--json"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out.rfind("{\"hand\":[\"KH\",\"QH\",\"JH\",\"TH\",\"2S\"]", 0), 0u) << run.out;
  const std::string best =
      "{\"hold\":[\"KH\",\"QH\",\"JH\",\"TH\"],\"place\":1,\"best\":true,\"tied\":false,"
      "\"expected_return\":";
  const std::size_t at = run.out.find(best);
  ASSERT_NE(at, std::string::npos) << run.out;
  // The value is a number at full precision: 925/47 to the double's last
  // digit, within the one rounding any double has.
  std::size_t length = 0;
  const double value = std::stod(run.out.substr(at + best.size()), &length);
  EXPECT_NEAR(value, 925.0 / 47, 1e-14);
  EXPECT_EQ(run.out.substr(at + best.size() + length, 17), ",\"exact\":\"925/47\"");
}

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
    for (const auto& line : lines) {
      // Captions stand in a column 18 wide.
      if (line.size() < 18 ||
          line.substr(0, 18) != caption + std::string(18 - caption.size(), ' ')) {
        continue;
      }
      found = true;
      std::istringstream fields(line.substr(caption.size()));
      std::string pays, combinations, p;
      fields >> pays >> combinations >> p;
      EXPECT_EQ(p, probability) << line;
    }
    EXPECT_TRUE(found) << caption;
  }
}

TEST(ProgramReturn, WritesJson) {
  const ProgramRun run = RunProgram({"return", kRoyal800, "--json"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find("\"deals\":2598960,\"classes\":134459"), std::string::npos) << run.out;
  const std::size_t at = run.out.find("\"return\":");
  ASSERT_NE(at, std::string::npos) << run.out;
  EXPECT_NEAR(std::stod(run.out.substr(at + 9)), 0.995439, 0.5e-6) << run.out;
  EXPECT_NE(run.out.find("{\"category\":\"RoyalFlush\",\"pays\":800,"), std::string::npos);
}

struct UnwritableOutput {
  std::vector<std::string> args;
  std::string stdout_to;  // a shell redirection of standard output
  int error;              // the errno the write meets
  const char* name;
};

void PrintTo(const UnwritableOutput& run, std::ostream* os) {
  for (const auto& a : run.args) *os << a << ' ';
  *os << run.stdout_to;
}

class UnwritableOutputRun : public testing::TestWithParam<UnwritableOutput> {};

TEST_P(UnwritableOutputRun, SaysSoOnOneLineAndExitsWith1) {
  const ProgramRun run = RunProgram(GetParam().args, GetParam().stdout_to);
  EXPECT_EQ(run.exit_code, 1);
  const auto lines = Lines(run.err);
  ASSERT_EQ(lines.size(), 1u) << run.err;
  EXPECT_EQ(lines[0], std::string("videopoker-strategy: cannot write the output: ") +
                          std::strerror(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, UnwritableOutputRun,
    testing::Values(
        UnwritableOutput{
            {"hold", "AH", "KH", "QH", "JH", "2S"}, ">/dev/full", ENOSPC, "hold_to_a_full_disk"},
        UnwritableOutput{{"hold", "AH", "KH", "QH", "JH", "2S", "--json"},
                         ">&-",
                         EBADF,
                         "hold_json_to_a_closed_output"},
        UnwritableOutput{
            {"return", "--threads", "2"}, ">/dev/full", ENOSPC, "return_to_a_full_disk"},
        UnwritableOutput{{"--help"}, ">&-", EBADF, "help_to_a_closed_output"},
        UnwritableOutput{{"--version"}, ">/dev/full", ENOSPC, "version_to_a_full_disk"}),
    [](const auto& info) { return std::string(info.param.name); });

// The lines of the entry that begins with the given text, up to the next
// entry or heading: the lines after it that are indented deeper.
std::string HelpEntry(const std::string& help, const std::string& start) {
  std::string entry;
  bool inside = false;
  for (const auto& line : Lines(help)) {
    if (inside && line.rfind("    ", 0) != 0) break;
    if (line.rfind(start, 0) == 0) inside = true;
    if (inside) entry += line + "\n";
  }
  return entry;
}

TEST(ProgramHelp, GoesToStandardOutputAndExitsWith0) {
  for (const char* flag : {"--help", "-h"}) {
    const ProgramRun run = RunProgram({flag});
    EXPECT_EQ(run.exit_code, 0) << flag;
    EXPECT_EQ(run.err, "") << flag;
    EXPECT_EQ(run.out.rfind("usage: videopoker-strategy hold ", 0), 0u) << run.out;
  }
}

TEST(ProgramHelp, SaysThePayTableWorksWithHoldAndReturn) {
  const std::string pay = HelpEntry(RunProgram({"--help"}).out, "  --pay LIST");
  ASSERT_NE(pay, "");
  EXPECT_NE(pay.find("hold"), std::string::npos) << pay;
  EXPECT_NE(pay.find("return"), std::string::npos) << pay;
  EXPECT_NE(pay.find("1,2,3,4,6,9,25,50,250"), std::string::npos) << pay;
}

TEST(ProgramHelp, GivesTheExitCodeOfEachEnd) {
  const std::string help = RunProgram({"--help"}).out;
  EXPECT_NE(HelpEntry(help, "  0  ").find("written"), std::string::npos) << help;
  EXPECT_NE(HelpEntry(help, "  1  ").find("could not be written"), std::string::npos) << help;
  EXPECT_NE(HelpEntry(help, "  2  ").find("command line"), std::string::npos) << help;
}

TEST(ProgramVersion, PrintsTheProjectVersionOnOneLine) {
  const ProgramRun run = RunProgram({"--version"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "videopoker-strategy " VP_PROJECT_VERSION "\n");
}

// Where each field of a table line ends. Fields stand two spaces apart or
// more; the first, a caption that may hold single spaces, is left out.
std::vector<std::size_t> FieldEnds(const std::string& line) {
  std::vector<std::size_t> ends;
  for (std::size_t at = line.find_first_not_of(' '); at != std::string::npos;
       at = line.find_first_not_of(' ', ends.back())) {
    ends.push_back(std::min(line.find("  ", at), line.size()));
  }
  if (!ends.empty()) ends.erase(ends.begin());
  return ends;
}

struct TableRun {
  std::vector<std::string> args;
  const char* name;
};

void PrintTo(const TableRun& run, std::ostream* os) {
  for (const auto& a : run.args) *os << a << ' ';
}

class CategoryTable : public testing::TestWithParam<TableRun> {};

// Every number ends under the end of its heading, so none runs into the
// next; the Total line of return leaves the pays column empty.
TEST_P(CategoryTable, KeepsEveryNumberUnderItsHeading) {
  const ProgramRun run = RunProgram(GetParam().args);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const auto lines = Lines(run.out);
  std::size_t heading = 0;
  while (heading < lines.size() && lines[heading].find("category  ") == std::string::npos) {
    ++heading;
  }
  ASSERT_LT(heading, lines.size()) << run.out;
  const std::vector<std::size_t> heading_ends = FieldEnds(lines[heading]);
  ASSERT_GE(heading_ends.size(), 3u) << lines[heading];
  std::size_t rows = 0;
  for (std::size_t i = heading + 1; i < lines.size() && !lines[i].empty(); ++i, ++rows) {
    const bool total = lines[i].rfind("Total", 0) == 0;
    const std::vector<std::size_t> expected(heading_ends.begin() + (total ? 1 : 0),
                                            heading_ends.end());
    EXPECT_EQ(FieldEnds(lines[i]), expected) << lines[heading] << "\n" << lines[i];
  }
  EXPECT_GE(rows, 10u) << run.out;
}

const char kBillionPays[] =
    "--pay=1000000000,1000000000,1000000000,1000000000,1000000000,1000000000,1000000000,"
    "1000000000,1000000000";

INSTANTIATE_TEST_SUITE_P(
    Tables, CategoryTable,
    testing::Values(TableRun{{"return"}, "return_of_the_game"},
                    TableRun{{"return", kBillionPays}, "return_of_billions"},
                    TableRun{{"hold", "AH", "KH", "QH", "JH", "2S"}, "draws_of_the_game"},
                    TableRun{{"hold", "AH", "KH", "QH", "JH", "TH", kBillionPays},
                             "draws_of_billions"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
