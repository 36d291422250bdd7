#pragma once

#include <string>
#include <string_view>

namespace vp {

// The text as a JSON string, quotes included: quotes, backslashes and control
// characters are escaped; bytes from 0x80 pass as they are (UTF-8 stays UTF-8).
std::string JsonQuoted(std::string_view text);

}  // namespace vp
