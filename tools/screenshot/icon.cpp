// Paints the game's icon, two cards on the blue table, and writes it as a
// square PNG of the given size:
//   icon OUT.png SIZE

#include <cstdlib>
#include <iostream>

#include "gcards/gcard.h"
#include "graphics/graph.h"
#include "graphics/memory_screen.h"
#include "tools/screenshot/scaled_png.h"

namespace {

constexpr std::uint8_t TableBlue = 1;
// A square of the player's screen: 180 pixels across are as wide as 131 rows
// are tall, the pixels being taller than wide.
constexpr int AreaWidth = 180;
constexpr int AreaHeight = 131;

void PaintTwoCards() {
  vp::SetBkColor(TableBlue);
  vp::SetPalette(6, 0);
  vp::GCard king_of_hearts(12, TableBlue, true);
  vp::GCard ace_of_spades(39, TableBlue, true);
  king_of_hearts.DrawAt(18, 10);
  ace_of_spades.DrawAt(61, 20);
}

}  // namespace

int main(int argc, char** argv) {
  const int size = argc == 3 ? std::atoi(argv[2]) : 0;
  if (size < 16 || size > 1024) {
    std::cerr << "usage: icon OUT.png SIZE (16 to 1024)\n";
    return 2;
  }
  if (!vp::StartMemoryScreen()) {
    std::cerr << "icon: the in-memory screen did not start\n";
    return 1;
  }
  PaintTwoCards();
  const bool written = vp::WriteScaledPng(argv[1], 0, 0, AreaWidth, AreaHeight, size, size);
  vp::CloseGraph();
  if (!written) {
    std::cerr << "icon: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
