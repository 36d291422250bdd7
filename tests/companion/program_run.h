#pragma once

#include <string>
#include <vector>

namespace vp::test {

// What one run of the built videopoker-strategy left behind.
struct ProgramRun {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Runs the program with the arguments as a user would, from a shell. Standard
// output goes to a file that is read back, unless a shell redirection for it
// is given (">/dev/full", ">&-"); then out stays empty.
ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& stdout_to = "");

// The text cut at its line ends.
std::vector<std::string> Lines(const std::string& text);

}  // namespace vp::test
