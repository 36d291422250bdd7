#pragma once

#include <array>
#include <cstdint>

namespace vp {

// The top-left corner of one big pip, as an offset from the card's corner.
// A spot whose X is 0 is empty: nothing is painted for it.
struct PipSpot {
  std::uint8_t X;
  std::uint8_t Y;
};

using PipLocation = std::array<PipSpot, 10>;

// Where the big pips of each rank go, indexed by rank (0 Ace .. 12 King).
extern const std::array<PipLocation, 13> PipLocations;

}  // namespace vp
