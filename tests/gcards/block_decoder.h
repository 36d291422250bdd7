#pragma once

// Reads an image block back into colour indices, independently of how the
// blocks are built, so that the tests can compare them with the pictures.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vp::test {

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row by row
  std::uint8_t At(int column, int row) const { return pixels[row * width + column]; }
};

inline int HeaderWord(const void* block, int index) {
  const auto* bytes = static_cast<const std::uint8_t*>(block);
  return bytes[2 * index] | (bytes[2 * index + 1] << 8);
}

inline std::size_t RowBytes(int width) {
  return static_cast<std::size_t>((width + 7) / 8);
}

inline DecodedImage Decode(const void* block) {
  const auto* bytes = static_cast<const std::uint8_t*>(block);
  DecodedImage image;
  image.width = HeaderWord(block, 0) + 1;
  image.height = HeaderWord(block, 1) + 1;
  const std::size_t row_bytes = RowBytes(image.width);
  image.pixels.assign(static_cast<std::size_t>(image.width * image.height), 0);
  for (int row = 0; row < image.height; ++row) {
    const std::uint8_t* plane_rows = bytes + 4 + static_cast<std::size_t>(row) * 4 * row_bytes;
    for (int column = 0; column < image.width; ++column) {
      std::uint8_t colour = 0;
      for (int plane = 0; plane < 4; ++plane) {
        const std::uint8_t byte = plane_rows[plane * row_bytes + column / 8];
        if (byte & (0x80 >> (column % 8))) colour |= static_cast<std::uint8_t>(8 >> plane);
      }
      image.pixels[static_cast<std::size_t>(row * image.width + column)] = colour;
    }
  }
  return image;
}

// A picture as text: 'X' for the ink, '.' for white.
inline std::vector<std::string> AsGrid(const DecodedImage& image, std::uint8_t ink) {
  std::vector<std::string> rows;
  for (int row = 0; row < image.height; ++row) {
    std::string text;
    for (int column = 0; column < image.width; ++column) {
      const std::uint8_t c = image.At(column, row);
      text += c == ink ? 'X' : c == 15 ? '.' : '?';
    }
    rows.push_back(text);
  }
  return rows;
}

}  // namespace vp::test
