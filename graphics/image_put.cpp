/*
 * Copies an image block onto the screen pixel by pixel, merging each colour index with the one
 * already there. PutImage works out which columns and rows of the block are visible, ImageBlock
 * reads a colour from the planes, and Combine applies the put mode.
 */
#include <algorithm>
#include <cstddef>

#include "graphics/graph.h"
#include "graphics/kernel_state.h"

namespace vp {
namespace {

constexpr int Planes = 4;
constexpr std::size_t HeaderBytes = 4;

// An image block as PutImage reads it.
class ImageBlock {
 public:
  explicit ImageBlock(const std::uint8_t* bytes)
      : bytes_(bytes),
        width_(Word(0) + 1),
        height_(Word(2) + 1),
        row_bytes_(static_cast<std::size_t>((width_ + 7) / 8)) {}

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Gathers one bit per plane, highest first. For width 27 a plane row takes 4 bytes, so column 10
  // of row 2 starts at byte 4 + 2 * 4 * 4 + 1 = 37, with shift 5, and the other planes follow at
  // 41, 45 and 49.
  std::uint8_t ColourAt(int col, int row) const {
    const std::uint8_t* plane =
        bytes_ + HeaderBytes + static_cast<std::size_t>(row) * Planes * row_bytes_ + col / 8;
    int shift = 7 - col % 8;
    std::uint8_t colour = 0;
    for (int p = 0; p < Planes; ++p) {
      colour = static_cast<std::uint8_t>(colour << 1 | ((plane[p * row_bytes_] >> shift) & 1));
    }
    return colour;
  }

 private:
  int Word(std::size_t at) const { return bytes_[at] | bytes_[at + 1] << 8; }

  const std::uint8_t* bytes_;
  int width_;
  int height_;
  std::size_t row_bytes_;
};

std::uint8_t Combine(std::uint8_t screen, std::uint8_t image, std::uint16_t mode) {
  switch (mode) {
    case XorPut:
      return screen ^ image;
    case OrPut:
      return screen | image;
    case AndPut:
      return screen & image;
    case NotPut:
      // The mask drops the high bits that ~ sets, keeping the index within 0..15.
      return ~image & 0x0F;
    default:
      return image;
  }
}

}  // namespace

void PutImage(std::int16_t x, std::int16_t y, const void* image, std::uint16_t mode) {
  if (!Started()) return;
  if (image == nullptr || mode > NotPut) return ReportResult(grBadParameter);
  ImageBlock block(static_cast<const std::uint8_t*>(image));
  // PixelAt does no bounds check, so the ranges are cut here. With x = 620 and width 27 the last
  // column is 19, at screen column 639; a block wholly outside gives an empty range.
  int first_col = std::max(0, -x);
  int last_col = std::min(block.Width() - 1, ScreenWidth - 1 - x);
  int first_row = std::max(0, -y);
  int last_row = std::min(block.Height() - 1, ScreenHeight - 1 - y);
  for (int row = first_row; row <= last_row; ++row) {
    for (int col = first_col; col <= last_col; ++col) {
      std::uint8_t& pixel = PixelAt(x + col, y + row);
      pixel = Combine(pixel, block.ColourAt(col, row), mode);
    }
  }
}

}  // namespace vp
