#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace vp {

// Deals that turn into one another when the suits are exchanged have the
// same best hold and the same outcome. A class is kept as one of its deals,
// in ascending card order, with the number of deals it stands for: the deal
// whose suits, each read as the set of its ranks (bit r for rank r), do not
// grow from hearts to spades.
struct DealClass {
  std::array<std::uint8_t, 5> cards{};
  std::uint32_t deals = 0;
};

// How many classes there are, standing for 2,598,960 deals.
inline constexpr std::uint32_t kDealClasses = 134'459;

// The ranks of a deal in ascending order, each at most four times.
using FiveRanks = std::array<std::uint8_t, 5>;

// Every set of five ranks once (6,175 of them), in the order of their
// multiset numbers.
const std::vector<FiveRanks>& AllFiveRanks();

// One class of a set of five ranks: the suit of each rank in its order (two
// of one rank in ascending suits), and the deals it stands for.
struct SuitsOfRanks {
  std::array<std::uint8_t, 5> suit{};
  std::array<std::uint8_t, 4> places{};  // of each suit: bit i for place i
  std::uint32_t deals = 0;
};

// Every class whose ranks these are, each once. Which suits a class gives
// each place depends only on which neighbouring ranks are equal, so the
// classes are listed once for each such shape (15 of them) per program.
const std::vector<SuitsOfRanks>& ClassesOf(const FiveRanks& ranks);

// The class's deal, in ascending card order.
DealClass DealOf(const FiveRanks& ranks, const SuitsOfRanks& suits);

// Every class once, the classes of each set of ranks together, the sets in
// the order of AllFiveRanks.
std::vector<DealClass> EnumerateDealClasses();

}  // namespace vp
