#pragma once

#include <string>

namespace vp {

// How to call the program, on one line: it ends the messages about a
// command line that makes no sense.
std::string UsageText();

// What --help prints: every command and option, and the exit codes.
std::string HelpText();

// What --version prints: the program's name and version, one line.
std::string VersionText();

}  // namespace vp
