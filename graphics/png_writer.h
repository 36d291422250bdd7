#pragma once

#include <string>

namespace vp {

// Writes the screen as it stands, through the palette, as an RGB PNG file.
// False when the file cannot be written.
bool WritePng(const std::string& path);

}  // namespace vp
