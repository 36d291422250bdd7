#include "tests/companion/program_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vp::test {

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& stdout_to) {
  // Tests may run side by side: each run writes files of its own.
  static int runs = 0;
  const std::string stem =
      testing::TempDir() + "strategy_" + std::to_string(getpid()) + "_" + std::to_string(++runs);
  const std::string out = stem + ".out";
  const std::string err = stem + ".err";
  std::string command = "'" VP_STRATEGY_PROGRAM "'";
  for (const auto& a : args) command += " '" + a + "'";
  command += (stdout_to.empty() ? " >'" + out + "'" : " " + stdout_to) + " 2>'" + err + "'";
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

}  // namespace vp::test
