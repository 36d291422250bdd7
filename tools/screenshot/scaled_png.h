#pragma once

#include <string>

namespace vp {

// Writes part of the screen, through the palette, as an RGB PNG of the given
// size. Each output pixel is the average of the screen it covers, so pixels
// that were taller than wide on the tube come out in their true shape.
// False when the file cannot be written.
bool WriteScaledPng(const std::string& path, int x, int y, int width, int height, int out_width,
                    int out_height);

}  // namespace vp
