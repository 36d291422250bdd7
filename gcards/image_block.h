#pragma once

// Building image blocks at compile time. A block is what PutImage takes:
// width - 1 and height - 1 as little-endian 16-bit words, then per pixel row
// four plane rows (intensity 8, red 4, green 2, blue 1) of ceil(width / 8)
// bytes each, the leftmost pixel in the high bit and unused bits zero.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vp {

constexpr std::size_t PlaneRowBytes(std::size_t width) {
  return (width + 7) / 8;
}

constexpr std::size_t ImageBlockSize(std::size_t width, std::size_t height) {
  return 4 + height * 4 * PlaneRowBytes(width);
}

template <std::size_t Width, std::size_t Height>
using ImageBlock = std::array<std::uint8_t, ImageBlockSize(Width, Height)>;

// The planes in the order they follow each other within a pixel row.
inline constexpr std::array<std::uint8_t, 4> PlaneValues = {8, 4, 2, 1};

// Packs the picture whose colour index at (column, row) is colour_at(column, row).
template <std::size_t Width, std::size_t Height, typename ColourAt>
constexpr ImageBlock<Width, Height> PackImage(ColourAt colour_at) {
  static_assert(Width >= 1 && Width <= 0x10000 && Height >= 1 && Height <= 0x10000);
  ImageBlock<Width, Height> block{};
  block[0] = static_cast<std::uint8_t>((Width - 1) & 0xFF);
  block[1] = static_cast<std::uint8_t>((Width - 1) >> 8);
  block[2] = static_cast<std::uint8_t>((Height - 1) & 0xFF);
  block[3] = static_cast<std::uint8_t>((Height - 1) >> 8);
  constexpr std::size_t row_bytes = PlaneRowBytes(Width);
  for (std::size_t row = 0; row < Height; ++row) {
    for (std::size_t plane = 0; plane < PlaneValues.size(); ++plane) {
      const std::size_t start = 4 + (row * PlaneValues.size() + plane) * row_bytes;
      for (std::size_t column = 0; column < Width; ++column) {
        if (colour_at(column, row) & PlaneValues[plane]) {
          block[start + column / 8] |= static_cast<std::uint8_t>(0x80 >> (column % 8));
        }
      }
    }
  }
  return block;
}

// A picture drawn as text, one string per pixel row: 'X' is the ink, '.' white.
template <std::size_t Height>
using TextGrid = std::array<std::string_view, Height>;

template <std::size_t Width, std::size_t Height>
constexpr bool IsWellFormed(const TextGrid<Height>& rows) {
  for (std::string_view row : rows) {
    if (row.size() != Width) return false;
    for (char c : row) {
      if (c != 'X' && c != '.') return false;
    }
  }
  return true;
}

inline constexpr std::uint8_t White = 15;

template <std::size_t Width, std::size_t Height>
constexpr ImageBlock<Width, Height> PackGrid(const TextGrid<Height>& rows, std::uint8_t ink) {
  return PackImage<Width, Height>(
      [&](std::size_t column, std::size_t row) { return rows[row][column] == 'X' ? ink : White; });
}

}  // namespace vp
