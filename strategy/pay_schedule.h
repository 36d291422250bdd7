#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vp {

// Bets handed back per bet, indexed by PokerHand; Nothing always pays 0.
using PaySchedule = std::array<std::uint64_t, 10>;

// Each multiplier is kept below this, so that every exact sum fits.
inline constexpr std::uint64_t kLargestMultiplier = 1'000'000'000;

// The game's own table.
PaySchedule GamePaySchedule();

// Nine multipliers, JacksOrBetter to RoyalFlush, separated by commas, e.g.
// "1,2,3,4,6,9,25,50,800". Throws BadInput when it is anything else, or
// when it pays nothing at all.
PaySchedule ParsePaySchedule(std::string_view text);

// The nine multipliers in the form ParsePaySchedule reads.
std::string PayScheduleText(const PaySchedule& pay);

}  // namespace vp
