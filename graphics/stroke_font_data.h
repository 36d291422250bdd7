#pragma once

// The glyph texts of the three fonts, embedded in the program when it is built.

#include <string_view>

namespace vp {

std::string_view TriplexGlyphText();
std::string_view SmallGlyphText();
std::string_view SansSerifGlyphText();

}  // namespace vp
