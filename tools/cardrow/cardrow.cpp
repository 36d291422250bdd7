// Paints a row of cards on the blue table of the in-memory screen and writes
// the picture to the PNG file named on the command line:
//   cardrow out.png

#include <cstdint>
#include <iostream>

#include "gcards/gcard.h"
#include "graphics/graph.h"
#include "graphics/memory_screen.h"
#include "graphics/png_writer.h"

namespace {

constexpr std::uint8_t TableBlue = 1;
constexpr std::uint16_t RowY = 120;

std::uint16_t SlotX(int slot) {
  return static_cast<std::uint16_t>(30 + 120 * slot);
}

void PaintRow() {
  vp::GCard king_of_spades(51, TableBlue, true);
  vp::GCard ten_of_hearts(9, TableBlue, true);
  vp::GCard ace_of_diamonds(13, TableBlue, true);
  vp::GCard queen_of_clubs(37, TableBlue, true);
  vp::GCard face_down(20, TableBlue, false);
  king_of_spades.DrawAt(SlotX(0), RowY);
  ten_of_hearts.DrawAt(SlotX(1), RowY);
  ace_of_diamonds.DrawAt(SlotX(2), RowY);
  queen_of_clubs.DrawAt(SlotX(3), RowY);
  face_down.DrawAt(SlotX(4), RowY);
  ten_of_hearts.PointTo(SlotX(1), RowY, 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: cardrow OUT.png\n";
    return 2;
  }
  if (!vp::StartMemoryScreen()) {
    std::cerr << "cardrow: the in-memory screen did not start\n";
    return 1;
  }
  vp::SetBkColor(TableBlue);
  vp::SetPalette(6, 0);
  PaintRow();
  const bool written = vp::WritePng(argv[1]);
  vp::CloseGraph();
  if (!written) {
    std::cerr << "cardrow: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
