#pragma once

#include <string>
#include <vector>

namespace vp {

// Writes rows of 8-bit red, green and blue, top row first, as a PNG file.
// False when any of it could not be written, the file's flush and close
// included.
bool WriteRgbPng(const std::string& path, int width, int height,
                 const std::vector<unsigned char>& rgb);

// Writes the screen as it stands, through the palette, as an RGB PNG file.
// False when the file cannot be written.
bool WritePng(const std::string& path);

}  // namespace vp
