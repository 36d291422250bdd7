// Paints the game's icon on the blue table and writes it as a square PNG of
// the given size:
//   icon OUT.png SIZE [--maskable]
// From 48 pixels up it shows two cards as the game paints them; below that
// their pips would be a pixel or two, so it shows one card with a big heart.
// A maskable icon (a phone's home screen cuts it to its own shape, a circle
// at the smallest) has the two cards inside the circle of its middle and the
// table all round them.

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "gcards/artwork.h"
#include "gcards/gcard.h"
#include "graphics/graph.h"
#include "graphics/memory_screen.h"
#include "tools/screenshot/scaled_png.h"

namespace {

constexpr std::uint8_t TableBlue = 1;
constexpr std::uint8_t White = 15;
// A square of the player's screen: 180 pixels across are as wide as 131 rows
// are tall, the pixels being taller than wide.
constexpr int AreaWidth = 180;
constexpr int AreaHeight = 131;
constexpr int SmallestDetailedSize = 48;
// The maskable icon's square is this much larger than the cards' square (8
// to 5), so that their corners stay inside the circle of 80 % across that
// is all a mask is sure to keep.
constexpr int MaskableWidth = AreaWidth * 8 / 5;
constexpr int MaskableHeight = AreaHeight * 8 / 5;

void PaintTwoCards(int left, int top) {
  vp::GCard king_of_hearts(12, TableBlue, true);
  vp::GCard ace_of_spades(39, TableBlue, true);
  king_of_hearts.DrawAt(static_cast<std::uint16_t>(left + 18),
                        static_cast<std::uint16_t>(top + 10));
  ace_of_spades.DrawAt(static_cast<std::uint16_t>(left + 61), static_cast<std::uint16_t>(top + 20));
}

// Copies the screen block at (from_x, from_y) to (to_x, to_y), each pixel
// becoming a square of scale x scale pixels, so the block keeps its shape.
void PaintEnlarged(int from_x, int from_y, int width, int height, int to_x, int to_y, int scale) {
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const auto x = static_cast<std::int16_t>(to_x + column * scale);
      const auto y = static_cast<std::int16_t>(to_y + row * scale);
      vp::SetFillStyle(vp::SolidFill, vp::GetPixel(from_x + column, from_y + row));
      vp::Bar(x, y, static_cast<std::int16_t>(x + scale - 1),
              static_cast<std::int16_t>(y + scale - 1));
    }
  }
}

// A white card filling most of the square, with the game's big heart pip
// three times its size in the middle.
void PaintOneBigHeart() {
  constexpr int Scale = 3;
  constexpr int Width = static_cast<int>(vp::BigPipWidth);
  constexpr int Height = static_cast<int>(vp::BigPipHeight);
  // The pip is put outside the icon's square first, to be copied from there.
  constexpr std::int16_t StoreX = 400;
  constexpr std::int16_t StoreY = 200;
  vp::PutImage(StoreX, StoreY, vp::BigHeart, vp::CopyPut);
  vp::SetFillStyle(vp::SolidFill, White);
  vp::Bar(36, 5, 143, 125);
  PaintEnlarged(StoreX, StoreY, Width, Height, (AreaWidth - Width * Scale) / 2,
                (AreaHeight - Height * Scale) / 2, Scale);
}

}  // namespace

int main(int argc, char** argv) {
  const bool maskable = argc == 4 && std::string_view(argv[3]) == "--maskable";
  const int size = argc == 3 || maskable ? std::atoi(argv[2]) : 0;
  if (size < 16 || size > 1024 || (maskable && size < SmallestDetailedSize)) {
    std::cerr << "usage: icon OUT.png SIZE [--maskable] (16 to 1024, maskable from "
              << SmallestDetailedSize << ")\n";
    return 2;
  }
  if (!vp::StartMemoryScreen()) {
    std::cerr << "icon: the in-memory screen did not start\n";
    return 1;
  }
  vp::SetBkColor(TableBlue);
  vp::SetPalette(6, 0);
  int width = AreaWidth;
  int height = AreaHeight;
  if (maskable) {
    width = MaskableWidth;
    height = MaskableHeight;
    PaintTwoCards((width - AreaWidth) / 2, (height - AreaHeight) / 2);
  } else if (size >= SmallestDetailedSize) {
    PaintTwoCards(0, 0);
  } else {
    PaintOneBigHeart();
  }
  const bool written = vp::WriteScaledPng(argv[1], 0, 0, width, height, size, size);
  vp::CloseGraph();
  if (!written) {
    std::cerr << "icon: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
