#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace vp {

// Deals that turn into one another when the suits are exchanged have the
// same best hold and the same outcome. A class is kept as one of its deals,
// in ascending card order, with the number of deals it stands for.
struct DealClass {
  std::array<std::uint8_t, 5> cards{};
  std::uint32_t deals = 0;
};

// Every class once: 134,459 of them, standing for 2,598,960 deals.
std::vector<DealClass> EnumerateDealClasses();

}  // namespace vp
