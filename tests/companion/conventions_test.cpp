// The conventions every command keeps, tried as a user would: "--" ends the
// options, JSON gives every value as a number, and a cost that rounds to
// nothing looks like none.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/companion/program_run.h"

namespace {

using vp::test::Lines;
using vp::test::ProgramRun;
using vp::test::RunProgram;

using Args = std::vector<std::string>;

struct SameAnswer {
  Args with_end;  // a line with "--" in it
  Args without;   // the same line without it
  const char* name;
};

void PrintTo(const SameAnswer& call, std::ostream* os) {
  for (const auto& a : call.with_end) *os << a << ' ';
}

class EndOfOptions : public testing::TestWithParam<SameAnswer> {};

TEST_P(EndOfOptions, AnswersAsTheLineWithoutIt) {
  const ProgramRun with_end = RunProgram(GetParam().with_end);
  const ProgramRun without = RunProgram(GetParam().without);
  ASSERT_EQ(without.exit_code, 0) << without.err;
  EXPECT_EQ(with_end.exit_code, 0) << with_end.err;
  EXPECT_EQ(with_end.err, "");
  EXPECT_NE(without.out, "");
  EXPECT_EQ(with_end.out, without.out);
}

const char kRoyal800[] = "--pay=1,2,3,4,6,9,25,50,800";

INSTANTIATE_TEST_SUITE_P(
    Lines, EndOfOptions,
    testing::Values(SameAnswer{{"hold", "--", "AH", "KH", "QH", "JH", "2S"},
                               {"hold", "AH", "KH", "QH", "JH", "2S"},
                               "before_the_cards"},
                    SameAnswer{{kRoyal800, "--json", "--", "hold", "kh", "qh", "jh", "th", "as"},
                               {"hold", "kh", "qh", "jh", "th", "as", kRoyal800, "--json"},
                               "before_the_command"},
                    SameAnswer{{"hold", "AH", "KH", "QH", "JH", "2S", "--"},
                               {"hold", "AH", "KH", "QH", "JH", "2S"},
                               "at_the_end"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every "key":value pair of a JSON text whose value is a number or a string.
std::multimap<std::string, std::string> Fields(const std::string& json) {
  static const std::regex field("\"([a-z_]+)\":(\"[^\"]*\"|[-0-9.eE+]+)");
  std::multimap<std::string, std::string> fields;
  for (auto it = std::sregex_iterator(json.begin(), json.end(), field);
       it != std::sregex_iterator(); ++it) {
    fields.emplace((*it)[1], (*it)[2]);
  }
  return fields;
}

bool Quoted(const std::string& value) {
  return !value.empty() && value.front() == '"';
}

// "a/b" as a double, to compare a number written beside its fraction.
double FractionValue(const std::string& quoted) {
  const std::string text = quoted.substr(1, quoted.size() - 2);
  const std::size_t slash = text.find('/');
  return std::stod(text.substr(0, slash)) / std::stod(text.substr(slash + 1));
}

struct JsonCommand {
  Args args;
  std::vector<std::string> numbers;  // keys whose values are numbers
  const char* name;
};

void PrintTo(const JsonCommand& call, std::ostream* os) {
  for (const auto& a : call.args) *os << a << ' ';
}

class JsonOfEachCommand : public testing::TestWithParam<JsonCommand> {};

// A decimal written as a string would compare as text and sort as text; only
// exact fractions and words are strings.
TEST_P(JsonOfEachCommand, GivesEveryValueAsANumberAndOnlyFractionsAsStrings) {
  const ProgramRun run = RunProgram(GetParam().args);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const auto fields = Fields(run.out);
  static const std::regex decimal("\"-?[0-9]+([.][0-9]*)?([eE][-+]?[0-9]+)?\"");
  for (const auto& [key, value] : fields) {
    EXPECT_FALSE(std::regex_match(value, decimal)) << key << " is a string: " << value;
  }
  for (const std::string& key : GetParam().numbers) {
    const auto [first, last] = fields.equal_range(key);
    EXPECT_NE(first, last) << "no " << key;
    for (auto it = first; it != last; ++it) EXPECT_FALSE(Quoted(it->second)) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, JsonOfEachCommand,
    testing::Values(JsonCommand{{"hold", "AH", "KH", "QH", "JH", "2S", "--json"},
                                {"expected_return", "place", "draws"},
                                "hold"},
                    JsonCommand{{"return", "--json", "--threads", "2"},
                                {"return", "probability", "combinations"},
                                "return"},
                    JsonCommand{{"chart", "--simple", "--json"},
                                {"return", "optimal_return", "cost", "share"},
                                "chart"},
                    JsonCommand{{"hold", "2C", "TC", "TD", "JC", "AC", "--chart", "--json"},
                                {"value", "best_value", "line"},
                                "hold_chart"},
                    JsonCommand{
                        {"chart", "--ladder", "--json"}, {"ideas", "return", "cost"}, "ladder"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each value written next to its exact fraction is that fraction at full
// precision: within two units in the last place of a double of it.
TEST(JsonNumbers, AreTheExactFractionsAtFullPrecision) {
  struct Pair {
    Args args;
    std::string number;
    std::string fraction;
  };
  const std::vector<Pair> pairs = {
      {{"hold", "KH", "QH", "JH", "TH", "2S", "--json", kRoyal800}, "expected_return", "exact"},
      {{"hold", "3s", "7h", "10h", "jh", "kh", "--json"}, "expected_return", "exact"},
      {{"return", "--json", "--threads", "2"}, "return", "return_exact"},
      {{"chart", "--ladder", "--json"}, "return", "exact"},
      {{"chart", "--ladder", "--json"}, "cost", "cost_exact"}};
  for (const Pair& pair : pairs) {
    const ProgramRun run = RunProgram(pair.args);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto fields = Fields(run.out);
    const auto [numbers, numbers_end] = fields.equal_range(pair.number);
    const auto [fractions, fractions_end] = fields.equal_range(pair.fraction);
    ASSERT_EQ(std::distance(numbers, numbers_end), std::distance(fractions, fractions_end));
    ASSERT_NE(numbers, numbers_end) << run.out;
    for (auto n = numbers, f = fractions; n != numbers_end; ++n, ++f) {
      const double exact = FractionValue(f->second);
      const double written = std::stod(n->second);
      EXPECT_NEAR(written, exact, 2 * std::nextafter(exact, INFINITY) - 2 * exact)
          << n->second << " for " << f->second;
    }
    // More digits than six (the first of each, none of them a short
    // fraction): the figure is not the rounded one of the tables.
    EXPECT_GT(numbers->second.size(), 9u) << numbers->second;
  }
}

TEST(JsonNumbers, GiveProbabilitiesThatAddUpToOne) {
  const ProgramRun run = RunProgram({"return", "--json", "--threads", "2", kRoyal800});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const auto fields = Fields(run.out);
  double sum = 0;
  int categories = 0;
  for (auto [it, end] = fields.equal_range("probability"); it != end; ++it, ++categories) {
    sum += std::stod(it->second);
  }
  EXPECT_EQ(categories, 10);
  EXPECT_NEAR(sum, 1.0, 1e-12);
}

// The cost column of a printed chart, by line number: "" where it is empty.
std::map<int, std::string> PrintedCosts(const std::string& text) {
  static const std::regex row("^ *([0-9]+) +[0-9]+[.][0-9]{4}(.{12})   .*");
  std::map<int, std::string> costs;
  for (const auto& line : Lines(text)) {
    std::smatch m;
    if (!std::regex_match(line, m, row)) continue;
    std::string cost = m[2];
    cost.erase(0, cost.find_first_not_of(' '));
    costs[std::stoi(m[1])] = cost;
  }
  return costs;
}

std::map<int, double> JsonCosts(const std::string& json) {
  static const std::regex line("\\{\"line\":([0-9]+),.*\"cost\":([-0-9.eE+]+)\\}");
  std::map<int, double> costs;
  for (const auto& text : Lines(json)) {
    std::smatch m;
    if (std::regex_search(text, m, line)) costs[std::stoi(m[1])] = std::stod(m[2]);
  }
  return costs;
}

class ChartCosts : public testing::TestWithParam<const char*> {};

// A line that plays perfectly and one that costs under half a ten-millionth
// look the same: an empty cost, never 0.0000000. The pay table 8/5 with a
// Royal flush of 800 has lines of both kinds.
TEST_P(ChartCosts, ShowNoCostWhereItRoundsToNone) {
  const std::string pay = std::string("--pay=") + GetParam();
  const ProgramRun text = RunProgram({"chart", pay});
  const ProgramRun json = RunProgram({"chart", pay, "--json"});
  ASSERT_EQ(text.exit_code, 0) << text.err;
  ASSERT_EQ(json.exit_code, 0) << json.err;
  const auto printed = PrintedCosts(text.out);
  const auto written = JsonCosts(json.out);
  ASSERT_GT(printed.size(), 5u) << text.out;
  ASSERT_EQ(printed.size(), written.size()) << json.out;
  for (const auto& [line, cost] : printed) {
    const double value = written.at(line);
    EXPECT_NE(cost, "0.0000000") << "line " << line;
    if (value < 0.5e-7) {
      EXPECT_EQ(cost, "") << "line " << line << " costs " << value;
    } else {
      ASSERT_NE(cost, "") << "line " << line << " costs " << value;
      EXPECT_NEAR(std::stod(cost), value, 0.5e-7) << "line " << line;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PayTables, ChartCosts,
                         testing::Values("1,2,3,4,6,9,25,50,250", "1,2,3,4,5,8,25,50,800"));

}  // namespace
