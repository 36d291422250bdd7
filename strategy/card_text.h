#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vp {

using DealtCards = std::array<std::uint8_t, 5>;  // card values 0..51, as dealt

// A card written as its rank letter of Pips ("10" also for a Ten) and a suit
// letter H, D, C or S, in either case. Throws BadInput for anything else.
std::uint8_t ParseCard(std::string_view text);

// Five different cards; throws BadInput naming the first fault.
DealtCards ParseHand(const std::vector<std::string>& words);

// "AH", "TD", "2S": the rank letter of Pips and the suit letter.
std::string CardName(std::uint8_t card);

}  // namespace vp
