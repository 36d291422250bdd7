#include "companion/escaped_text.h"

namespace vp {

namespace {

bool IsControl(unsigned char byte) {
  return byte < 0x20 || byte == 0x7f;
}

std::string EscapeOf(unsigned char byte) {
  switch (byte) {
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    default: {
      constexpr char kHexDigits[] = "0123456789abcdef";
      return {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 0xf]};
    }
  }
}

}  // namespace

std::string EscapeControls(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsControl(byte)) {
      shown += EscapeOf(byte);
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace vp
