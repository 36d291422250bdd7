/*
 * Measures a font's glyphs once, when it is built, so that text can later be placed by the cell
 * top, baseline and cell bottom. The constructor drops surplus glyphs, repairs missing widths and
 * gathers the vertical extent of the ink; Find and Scale then only look things up.
 */
#include "graphics/stroke_font.h"

#include <algorithm>
#include <climits>

namespace vp {
namespace {

// Starts inside out, so the first point sets both ends and Empty() holds until then.
struct VerticalExtent {
  int top = INT_MAX;
  int bottom = INT_MIN;
  bool Empty() const { return top > bottom; }
};

VerticalExtent ExtentOf(const StrokeGlyph& glyph) {
  VerticalExtent extent;
  for (const Stroke& stroke : glyph.strokes) {
    for (StrokePoint p : stroke) {
      extent.top = std::min<int>(extent.top, p.y);
      extent.bottom = std::max<int>(extent.bottom, p.y);
    }
  }
  return extent;
}

// A glyph whose bounds leave it no width (the data has such slips) is given
// the width of its strokes and a margin on either side.
void GiveWidth(StrokeGlyph& glyph) {
  constexpr int Margin = 2;
  if (glyph.right > glyph.left || glyph.strokes.empty()) return;
  int left = INT_MAX;
  int right = INT_MIN;
  for (const Stroke& stroke : glyph.strokes) {
    for (StrokePoint p : stroke) {
      left = std::min<int>(left, p.x);
      right = std::max<int>(right, p.x);
    }
  }
  // Strokes from x = -3 to 4 give the bounds -5 and 6.
  glyph.left = static_cast<std::int8_t>(left - Margin);
  glyph.right = static_cast<std::int8_t>(right + Margin);
}

}  // namespace

StrokeFont::StrokeFont(std::uint16_t number, std::vector<StrokeGlyph> glyphs,
                       const StrokeSizes& sizes)
    : number_(number), glyphs_(std::move(glyphs)), sizes_(sizes) {
  constexpr std::size_t CharCount = LastChar - FirstChar + 1;
  if (glyphs_.size() > CharCount) glyphs_.resize(CharCount);
  VerticalExtent cell;
  for (StrokeGlyph& glyph : glyphs_) {
    GiveWidth(glyph);
    VerticalExtent extent = ExtentOf(glyph);
    if (extent.Empty()) continue;
    cell.top = std::min(cell.top, extent.top);
    cell.bottom = std::max(cell.bottom, extent.bottom);
  }
  // Without ink in any glyph the three measures stay 0 rather than taking INT_MAX and INT_MIN.
  if (cell.Empty()) return;
  cell_top_ = cell.top;
  cell_bottom_ = cell.bottom;
  const StrokeGlyph* capital = Find('H');
  VerticalExtent capital_extent = capital ? ExtentOf(*capital) : VerticalExtent{};
  // Without an inked H to stand on, the bottom of the cell serves as baseline.
  baseline_ = capital_extent.Empty() ? cell.bottom : capital_extent.bottom;
}

const StrokeGlyph* StrokeFont::Find(char c) const {
  if (c < FirstChar || c > LastChar) return nullptr;
  std::size_t index = static_cast<std::size_t>(c - FirstChar);
  // The list may be shorter than the character range, so the index needs its own check.
  return index < glyphs_.size() ? &glyphs_[index] : nullptr;
}

StrokeScale StrokeFont::Scale(std::uint16_t size) const {
  // Size 1 is entry 0; size 0 also gives entry 0, and size 12 gives entry 9.
  std::size_t index = std::clamp<std::size_t>(size, 1, sizes_.size()) - 1;
  return sizes_[index];
}

}  // namespace vp
