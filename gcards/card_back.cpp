#include <algorithm>

#include "gcards/artwork.h"

namespace vp {
namespace {

constexpr int Centre = static_cast<int>(CardSide / 2);
constexpr int LatticeStep = 8;

constexpr int Modulo(int value, int step) {
  return ((value % step) + step) % step;
}

// Distance from the nearest edge of the square.
constexpr int Inset(int column, int row) {
  const int last = static_cast<int>(CardSide) - 1;
  return std::min({column, row, last - column, last - row});
}

// Red diamonds between thin white diagonals, a white dot in each diamond.
constexpr std::uint8_t LatticeColourAt(int column, int row) {
  const int rising = Modulo(column - Centre + row - Centre, LatticeStep);
  const int falling = Modulo(column - Centre - (row - Centre), LatticeStep);
  if (rising == 0 || falling == 0) return White;
  const int half = LatticeStep / 2;
  if (rising == half && falling == half) return White;
  return BackRed;
}

// A white margin, a red frame, a white rule, and the lattice inside.
constexpr std::uint8_t BackColourAt(std::size_t column, std::size_t row) {
  const int x = static_cast<int>(column);
  const int y = static_cast<int>(row);
  const int inset = Inset(x, y);
  if (inset < 4) return White;
  if (inset < 6) return BackRed;
  if (inset < 7) return White;
  return LatticeColourAt(x, y);
}

}  // namespace

constexpr CardBackBlock CardBackImage = PackImage<CardSide, CardSide>(BackColourAt);

constinit const void* const CardBack = CardBackImage.data();

}  // namespace vp
