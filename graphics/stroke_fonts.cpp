#include <utility>

#include "graphics/graph.h"
#include "graphics/stroke_font.h"
#include "graphics/stroke_font_data.h"

namespace vp {
namespace {

// Heights grow with the size; the glyphs are narrowed against their drawing
// so that the game's texts fit their places on this screen.
constexpr double SizeHeights[10] = {0.50, 0.85, 1.00, 1.10, 1.35, 1.65, 2.00, 2.40, 2.80, 3.20};

StrokeSizes SizesOf(double height_factor, double width_ratio) {
  StrokeSizes sizes{};
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    double y = SizeHeights[i] * height_factor;
    sizes[i] = {y * width_ratio, y};
  }
  return sizes;
}

StrokeFont BuildFont(std::uint16_t number, std::string_view text, const StrokeSizes& sizes) {
  std::optional<std::vector<StrokeGlyph>> glyphs = ParseStrokeGlyphs(text);
  return StrokeFont(number, glyphs ? std::move(*glyphs) : std::vector<StrokeGlyph>{}, sizes);
}

}  // namespace

const StrokeFont& TriplexStrokes() {
  static const StrokeFont font = BuildFont(TriplexFont, TriplexGlyphText(), SizesOf(1.0, 0.66));
  return font;
}

const StrokeFont& SmallStrokes() {
  static const StrokeFont font = BuildFont(SmallFont, SmallGlyphText(), SizesOf(0.318, 1.0));
  return font;
}

// The sans-serif face writes the rank letter in a card's corner, where nine
// columns lie between the card's edge and its pips and frame: the widest
// letter, the Q with its tail, just fits at seven tenths of its drawn width.
const StrokeFont& SansSerifStrokes() {
  static const StrokeFont font =
      BuildFont(SansSerifFont, SansSerifGlyphText(), SizesOf(1.25, 0.70));
  return font;
}

}  // namespace vp
