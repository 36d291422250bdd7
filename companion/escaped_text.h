#pragma once

#include <string>
#include <string_view>

namespace vp {

// The text with every control character written as an escape ("\n", "\t",
// "\r", otherwise "\x01" style), so that a message quoting what a user typed
// stays on one line and cannot steer the terminal. Other bytes stay as typed.
std::string EscapeControls(std::string_view text);

}  // namespace vp
