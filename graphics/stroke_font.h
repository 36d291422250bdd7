#pragma once

// Stroked fonts: each glyph is a few polylines in font units, y growing
// downwards, drawn by the kernel at a scale that depends on the text size.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vp {

struct StrokePoint {
  std::int8_t x;
  std::int8_t y;
  bool operator==(const StrokePoint&) const = default;
};
using Stroke = std::vector<StrokePoint>;  // one pen-down polyline

struct StrokeGlyph {
  std::int8_t left = 0;   // the glyph's cell runs from left to right
  std::int8_t right = 0;  // around its strokes' x = 0
  std::vector<Stroke> strokes;
};

// Pixels per font unit across (x) and down (y) for one text size.
struct StrokeScale {
  double x;
  double y;
};

// The scale of each text size 1..10.
using StrokeSizes = std::array<StrokeScale, 10>;

class StrokeFont {
 public:
  static constexpr char FirstChar = ' ';
  static constexpr char LastChar = '~';

  // `glyphs` stand for the characters from FirstChar on, one each.
  StrokeFont(std::uint16_t number, std::vector<StrokeGlyph> glyphs, const StrokeSizes& sizes);

  std::uint16_t Number() const { return number_; }
  bool Valid() const { return !glyphs_.empty(); }
  // Nothing for a character the font does not have.
  const StrokeGlyph* Find(char c) const;
  StrokeScale Scale(std::uint16_t size) const;  // sizes below 1 or above 10 are clamped

  // Font units, measured on the glyphs: the top of the character cell (the
  // highest ink of any glyph), the baseline (the foot of the capitals) and the
  // bottom of the cell (the lowest descender).
  int CellTop() const { return cell_top_; }
  int Baseline() const { return baseline_; }
  int CellBottom() const { return cell_bottom_; }

 private:
  std::uint16_t number_;
  std::vector<StrokeGlyph> glyphs_;
  StrokeSizes sizes_;
  int cell_top_ = 0;
  int baseline_ = 0;
  int cell_bottom_ = 0;
};

// Glyphs in the vector-font text format: per glyph a 5-character number, a
// 3-character count of coordinate pairs, the left and right bound as the
// first pair, then the pairs, each coordinate a character offset from 'R';
// " R" lifts the pen. A glyph may run on over several lines. Nothing when the
// text is malformed.
std::optional<std::vector<StrokeGlyph>> ParseStrokeGlyphs(std::string_view text);

// The three fonts of the game, built on first use from data inside the program.
const StrokeFont& TriplexStrokes();
const StrokeFont& SmallStrokes();
const StrokeFont& SansSerifStrokes();

}  // namespace vp
