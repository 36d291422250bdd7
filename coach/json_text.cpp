/*
 * Wraps text in quotes in one pass over its bytes, choosing for each an escape or a plain copy.
 */
#include "coach/json_text.h"

#include <cstdio>

namespace vp {

std::string JsonQuoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    // As a signed char, a UTF-8 byte would be negative and pass for a control character below.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace vp
