// videopoker-strategy chart run as a user would.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "tests/companion/program_run.h"

namespace {

using vp::test::Lines;
using vp::test::ProgramRun;
using vp::test::RunProgram;

// The numbered lines of the chart's table.
std::size_t ChartRows(const std::string& out) {
  // A row is spaces, a whole number, spaces, a number with four decimals, a space and then the
  // rest. regex_match must cover the whole line, so prose that merely contains such numbers is not
  // counted.
  const std::regex row(R"(^ +\d+ +\d+\.\d{4} .*)");
  std::size_t rows = 0;
  for (const auto& line : Lines(out)) rows += std::regex_match(line, row) ? 1 : 0;
  return rows;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  // The search goes on one character after the last match began, so overlapping matches count too.
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(ProgramChart, PrintsTheGameTablesChartBesidePerfectPlay) {
  const ProgramRun run = RunProgram({"chart"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out.rfind("Full strategy chart for the pay table 1,2,3,4,6,9,25,50,250", 0), 0u);
  EXPECT_NE(run.out.find("Return with perfect play: 0.983735\n"), std::string::npos) << run.out;
  // The full chart of the game's table plays perfectly: its return, to six
  // decimals, is perfect play's, within one in the last place.
  std::smatch chart_return;
  ASSERT_TRUE(std::regex_search(run.out, chart_return,
                                std::regex(R"(Return with the chart:    (0\.\d{6}) )")))
      << run.out;
  EXPECT_NEAR(std::stod(chart_return[1]), 0.983735, 0.0000011);
  const std::size_t rows = ChartRows(run.out);
  EXPECT_GE(rows, 20u) << run.out;
  EXPECT_LE(rows, 40u) << run.out;
  EXPECT_NE(run.out.find("draw five (throw every card away)\n"), std::string::npos);
  EXPECT_NE(run.out.find(" per 100 hands at 5 quarters\n"), std::string::npos);
  // It loses something, less than the bound, which it never rounds up to.
  EXPECT_NE(run.out.find("Cost of the chart:        below 0.0000001 per coin"), std::string::npos)
      << run.out;
  // The JSON gives the bound for the page to say the same.
  const ProgramRun json = RunProgram({"chart", "--json"});
  ASSERT_EQ(json.exit_code, 0) << json.err;
  EXPECT_NE(json.out.find(R"("cost_below":1e-07,)"), std::string::npos) << json.out;
}

TEST(ProgramChart, WritesTheSimpleChartAsJson) {
  const ProgramRun run = RunProgram({"chart", "--simple", "--pay=1,2,3,4,6,9,25,50,800", "--json"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out.rfind("{\"pay\":[0,1,2,3,4,6,9,25,50,800],\"level\":\"simple\"", 0), 0u)
      << run.out;
  EXPECT_NE(run.out.find("\"lines\":[\n{\"line\":1,\"pattern\":"), std::string::npos) << run.out;
  // Numbers at full precision: more digits than the six of the tables.
  std::smatch returns;
  ASSERT_TRUE(std::regex_search(
      run.out, returns, std::regex(R"("return":(0\.99\d{7,}),"optimal_return":(0\.99\d{7,}),)")))
      << run.out;
  EXPECT_NEAR(std::stod(returns[2]), 0.995439, 0.0000005);
  EXPECT_LT(std::stod(returns[1]), std::stod(returns[2]));
  EXPECT_TRUE(std::regex_search(run.out, std::regex(R"("exact":"\d+/\d+")"))) << run.out;
  EXPECT_EQ(run.out.find("cost_below"), std::string::npos) << run.out;
  std::smatch ideas;
  ASSERT_TRUE(std::regex_search(run.out, ideas, std::regex(R"("ideas":(\d+),"tie_rule")")));
  EXPECT_LE(std::stoi(ideas[1]), 12);
  const std::size_t rows = Count(run.out, "{\"line\":");
  EXPECT_GE(rows, 5u);
  // Draw five, the last line, is not an idea.
  EXPECT_LE(rows, 13u);
}

TEST(ProgramChart, PrintsTheLadderFewestIdeasFirstEachCostingNoMoreThanTheOneBefore) {
  const ProgramRun run = RunProgram({"chart", "--ladder", "--json"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::regex level(
      R"re(\{"ideas":(\d+),"return":([-+.eE0-9]+),"exact":"\d+/\d+","cost":([-+.eE0-9]+),"cost_exact":"\d+/\d+"\})re");
  int expected_ideas = 1;
  double previous_cost = 1;
  for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), level);
       it != std::sregex_iterator(); ++it, ++expected_ideas) {
    EXPECT_EQ(std::stoi((*it)[1]), expected_ideas);
    const double cost = std::stod((*it)[3]);
    // Both at full precision: they add up to perfect play's return.
    EXPECT_NEAR(std::stod((*it)[2]) + cost, 0.9837346, 0.0000001) << (*it)[0];
    EXPECT_LE(cost, previous_cost + 1e-10) << (*it)[0];
    previous_cost = cost;
  }
  EXPECT_GE(expected_ideas - 1, 12);
  EXPECT_LE(expected_ideas - 1, 40);
  const ProgramRun text = RunProgram({"chart", "--ladder"});
  ASSERT_EQ(text.exit_code, 0) << text.err;
  EXPECT_NE(text.out.find("ideas        return          cost\n    1 "), std::string::npos)
      << text.out;
}

TEST(ProgramChart, ChartOfAtMostSoManyIdeasSaysItsSizeAndLegend) {
  const ProgramRun run = RunProgram({"chart", "--ideas", "5", "--json"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find("\"level\":\"ideas\",\"ideas\":5,"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"legend\":[\n{\"word\":"), std::string::npos) << run.out;
  // The lines' idea counts add up to the chart's, draw five counting none.
  const std::regex line_ideas(R"re("ideas":(\d+),"members")re");
  int ideas = 0;
  for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), line_ideas);
       it != std::sregex_iterator(); ++it) {
    ideas += std::stoi((*it)[1]);
  }
  EXPECT_EQ(ideas, 5) << run.out;
  const ProgramRun text = RunProgram({"chart", "--ideas=5"});
  ASSERT_EQ(text.exit_code, 0) << text.err;
  EXPECT_EQ(text.out.rfind("5-idea strategy chart for the pay table", 0), 0u) << text.out;
  EXPECT_NE(text.out.find("\nLegend: the words of the lines\n"), std::string::npos);
}

TEST(ProgramHold, GivesTheChartsLineAndWhatItKeeps) {
  const ProgramRun run = RunProgram({"hold", "9H", "TH", "JH", "QH", "QD", "--chart", "--pay",
                                     "1,2,3,4,6,9,25,50,800", "--json"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  std::smatch chart;
  ASSERT_TRUE(std::regex_search(
      run.out, chart,
      std::regex(
          R"re("chart":\{"level":"full","line":(\d+),"words":"([^"]+)","part":"[^"]+","keep":(\[[^\]]*\]),"value":([-+.eE0-9]+),.*"best_value":([-+.eE0-9]+)\})re")))
      << run.out;
  EXPECT_EQ(chart[3], R"(["9H","TH","JH","QH"])");
  EXPECT_EQ(chart[4], chart[5]);
  // 171/47 at full precision.
  EXPECT_NEAR(std::stod(chart[4]), 171.0 / 47.0, 1e-15);
  EXPECT_GT(chart[4].length(), 9u) << chart[4];
  const ProgramRun text = RunProgram({"hold", "AH", "KD", "QC", "4S", "2D", "--chart", "--simple"});
  ASSERT_EQ(text.exit_code, 0) << text.err;
  EXPECT_TRUE(std::regex_search(text.out, std::regex(R"(\nThe simple chart: line \d+, )")))
      << text.out;
  EXPECT_TRUE(std::regex_search(
      text.out, std::regex(R"(  keeps .*, worth \d\.\d{6}; the best hold is worth 0\.\d{6}\n)")))
      << text.out;
}

struct RefusedCase {
  std::vector<std::string> args;
  const char* says;
};

TEST(ProgramChart, RefusesLevelOptionsThatMakeNoSense) {
  const RefusedCase cases[] = {
      {{"chart", "--ideas", "0"}, "--ideas needs a whole number of ideas from 1 to 200, not \"0\""},
      {{"chart", "--ideas", "x"}, "--ideas needs a whole number of ideas from 1 to 200, not \"x\""},
      {{"chart", "--ideas=201"}, "--ideas needs a whole number of ideas from 1 to 200"},
      {{"chart", "--ideas"}, "--ideas needs a value"},
      {{"chart", "--ideas", "3", "--ideas", "4"}, "--ideas given twice; give it once"},
      {{"chart", "--simple", "--ideas", "4"}, "give --simple or --ideas, not both"},
      {{"chart", "--ladder", "--ideas", "4"}, "--ladder prints every level"},
      {{"hold", "AH", "KD", "QC", "4S", "2D", "--ideas", "4"},
       "--ideas works only with chart or hold --chart"},
      {{"hold", "AH", "KD", "QC", "4S", "2D", "--ladder"}, "--ladder works only with chart"},
      {{"return", "--chart"}, "--chart works only with hold, not with return"},
      {{"return", "--simple"}, "--simple works only with chart or hold --chart"},
  };
  for (const RefusedCase& c : cases) {
    const ProgramRun run = RunProgram(c.args);
    EXPECT_EQ(run.exit_code, 2) << c.says;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
  }
}

TEST(ProgramChart, SaysSoWhenTheChartCannotBeWritten) {
  // /dev/full opens normally and then fails writes with ENOSPC. Buffered output may meet that
  // error only when it is flushed, so the exit code has to reflect the flush as well.
  const ProgramRun run = RunProgram({"chart", "--simple"}, ">/dev/full");
  EXPECT_EQ(run.exit_code, 1);
  const auto lines = Lines(run.err);
  ASSERT_EQ(lines.size(), 1u) << run.err;
  EXPECT_EQ(lines[0],
            std::string("videopoker-strategy: cannot write the output: ") + std::strerror(ENOSPC));
}

}  // namespace
