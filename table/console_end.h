#pragma once

#include <string>
#include <string_view>

namespace vp {

// Writes one line on the console (standard output) and ends the program with
// exit code 1. Used only before graphics mode is entered.
[[noreturn]] void EndWithConsoleLine(const std::string& line);

// A driver or font that would not register: "Error in <name> loading."
[[noreturn]] void LoadFailed(std::string_view name);

}  // namespace vp
