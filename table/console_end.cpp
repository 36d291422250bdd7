/*
 * Writes a message to standard output, flushed by endl, and exits with code 1; neither function
 * returns.
 */
#include "table/console_end.h"

#include <cstdlib>
#include <iostream>

namespace vp {

void EndWithConsoleLine(const std::string& line) {
  std::cout << line << std::endl;
  std::exit(1);
}

void LoadFailed(std::string_view name) {
  EndWithConsoleLine("Error in " + std::string(name) + " loading.");
}

}  // namespace vp
