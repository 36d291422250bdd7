// videopoker-strategy chart run as a user would.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <regex>
#include <string>

#include "tests/companion/program_run.h"

namespace {

using vp::test::Lines;
using vp::test::ProgramRun;
using vp::test::RunProgram;

// The numbered lines of the chart's table.
std::size_t ChartRows(const std::string& out) {
  const std::regex row(R"(^ +\d+ +\d+\.\d{4} .*)");
  std::size_t rows = 0;
  for (const auto& line : Lines(out)) rows += std::regex_match(line, row) ? 1 : 0;
  return rows;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(ProgramChart, PrintsTheGameTablesChartBesidePerfectPlay) {
  const ProgramRun run = RunProgram({"chart"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out.rfind("Full strategy chart for the pay table 1,2,3,4,6,9,25,50,250", 0), 0u);
  EXPECT_NE(run.out.find("Return with perfect play: 0.983735\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Return with the chart:    0.98372"), std::string::npos) << run.out;
  const std::size_t rows = ChartRows(run.out);
  EXPECT_GE(rows, 20u) << run.out;
  EXPECT_LE(rows, 40u) << run.out;
  EXPECT_NE(run.out.find("draw five (throw every card away)\n"), std::string::npos);
  EXPECT_NE(run.out.find(" per 100 hands at 5 quarters\n"), std::string::npos);
}

TEST(ProgramChart, WritesTheSimpleChartAsJson) {
  const ProgramRun run = RunProgram({"chart", "--simple", "--pay=1,2,3,4,6,9,25,50,800", "--json"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out.rfind("{\"pay\":[0,1,2,3,4,6,9,25,50,800],\"level\":\"simple\"", 0), 0u)
      << run.out;
  EXPECT_NE(run.out.find("\"lines\":[\n{\"line\":1,\"pattern\":"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"optimal_return\":0.995439,"), std::string::npos) << run.out;
  EXPECT_TRUE(std::regex_search(run.out, std::regex(R"("return":0\.99\d{4},)"))) << run.out;
  EXPECT_TRUE(std::regex_search(run.out, std::regex(R"("exact":"\d+/\d+")"))) << run.out;
  const std::size_t rows = Count(run.out, "{\"line\":");
  EXPECT_GE(rows, 5u);
  EXPECT_LE(rows, 12u);
}

TEST(ProgramChart, SaysSoWhenTheChartCannotBeWritten) {
  const ProgramRun run = RunProgram({"chart", "--simple"}, ">/dev/full");
  EXPECT_EQ(run.exit_code, 1);
  const auto lines = Lines(run.err);
  ASSERT_EQ(lines.size(), 1u) << run.err;
  EXPECT_EQ(lines[0],
            std::string("videopoker-strategy: cannot write the output: ") + std::strerror(ENOSPC));
}

}  // namespace
