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

// How many classes there are, standing for 2,598,960 deals.
inline constexpr std::uint32_t kDealClasses = 134'459;

// Every class once.
std::vector<DealClass> EnumerateDealClasses();

// A share of the classes for one thread to play: those whose first suit
// holds these ranks (bit r for rank r) and whose second suit holds this many.
struct DealClassShare {
  std::uint16_t first_suit = 0;
  std::uint8_t second_suit_size = 0;
  std::uint32_t classes = 0;
};

// Every share with a class in it, largest first (3,941 shares, the largest
// 5,214 classes), counted once per program.
const std::vector<DealClassShare>& DealClassShares();

// Appends the classes of the share, in the order EnumerateDealClasses lists
// them.
void AppendDealClasses(const DealClassShare& share, std::vector<DealClass>& classes);

}  // namespace vp
