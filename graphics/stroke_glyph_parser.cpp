/*
 * Turns glyph text into glyphs in one forward pass. ParseStrokeGlyphs asks ReadGlyph for one glyph
 * after another, and the fields are taken through a single GlyphReader that keeps the position.
 * One malformed glyph makes the whole result empty, as does text without any glyph.
 */
#include <cctype>
#include <charconv>
#include <cstddef>
#include <string>

#include "graphics/stroke_font.h"

namespace vp {
namespace {

// Reads the glyph text character by character, stepping over line breaks
// inside a glyph, which some files insert to keep lines short.
class GlyphReader {
 public:
  explicit GlyphReader(std::string_view text) : text_(text) {}

  bool AtEnd() {
    SkipLineBreaks();
    return pos_ >= text_.size();
  }

  // Takes exactly `width` characters, line breaks not counted. Leading spaces are dropped and the
  // rest must be one number up to the end: with width 3, " 12" gives 12, but "12 " and three
  // spaces give nothing.
  std::optional<int> Number(std::size_t width) {
    std::string field;
    while (field.size() < width) {
      std::optional<char> c = Next();
      if (!c) return std::nullopt;
      field.push_back(*c);
    }
    std::size_t first = field.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    int value = 0;
    const char* begin = field.data() + first;
    const char* end = field.data() + field.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
  }

  std::optional<char> Next() {
    SkipLineBreaks();
    if (pos_ >= text_.size()) return std::nullopt;
    return text_[pos_++];
  }

  // The rest of the current line is not part of any glyph.
  void SkipToLineEnd() {
    while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
  }

 private:
  void SkipLineBreaks() {
    while (pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == '\r')) ++pos_;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

constexpr char Origin = 'R';

bool ReadPair(GlyphReader& reader, char& x, char& y) {
  std::optional<char> a = reader.Next();
  std::optional<char> b = reader.Next();
  if (!a || !b) return false;
  x = *a;
  y = *b;
  return true;
}

// Keeps the offsets from 'R' (82) between -50 and 44, which fit std::int8_t.
bool InRange(char c) {
  return c >= ' ' && c <= '~';
}

std::optional<StrokeGlyph> ReadGlyph(GlyphReader& reader) {
  // The number must be readable but is otherwise ignored; glyphs are kept in the order of the
  // text.
  if (!reader.Number(5)) return std::nullopt;
  std::optional<int> pairs = reader.Number(3);
  if (!pairs || *pairs < 1) return std::nullopt;
  StrokeGlyph glyph;
  char x = 0;
  char y = 0;
  if (!ReadPair(reader, x, y) || !InRange(x) || !InRange(y)) return std::nullopt;
  glyph.left = static_cast<std::int8_t>(x - Origin);
  glyph.right = static_cast<std::int8_t>(y - Origin);
  Stroke stroke;
  // The count includes the bounds pair, hence the start at 1: a count of 1 is a glyph with a width
  // and no strokes.
  for (int i = 1; i < *pairs; ++i) {
    if (!ReadPair(reader, x, y) || !InRange(x) || !InRange(y)) return std::nullopt;
    if (x == ' ' && y == Origin) {
      // Only strokes with points are stored, so two pen lifts in a row add nothing; clear() brings
      // the moved-from vector back to a known empty state.
      if (!stroke.empty()) glyph.strokes.push_back(std::move(stroke));
      stroke.clear();
      continue;
    }
    stroke.push_back({static_cast<std::int8_t>(x - Origin), static_cast<std::int8_t>(y - Origin)});
  }
  if (!stroke.empty()) glyph.strokes.push_back(std::move(stroke));
  reader.SkipToLineEnd();
  return glyph;
}

}  // namespace

std::optional<std::vector<StrokeGlyph>> ParseStrokeGlyphs(std::string_view text) {
  GlyphReader reader(text);
  std::vector<StrokeGlyph> glyphs;
  while (!reader.AtEnd()) {
    std::optional<StrokeGlyph> glyph = ReadGlyph(reader);
    if (!glyph) return std::nullopt;
    glyphs.push_back(std::move(*glyph));
  }
  if (glyphs.empty()) return std::nullopt;
  return glyphs;
}

}  // namespace vp
