#include "strategy/category_names.h"

#include <array>

namespace vp {

namespace {

constexpr std::array<std::string_view, 10> kCaptions = {
    "Nothing", "Jacks or better", "Two pair",       "Three of a kind", "Straight",
    "Flush",   "Full house",      "Four of a kind", "Straight flush",  "Royal flush"};

constexpr std::array<std::string_view, 10> kKeys = {
    "Nothing", "JacksOrBetter", "TwoPair",     "ThreeOfAKind",  "Straight",
    "Flush",   "FullHouse",     "FourOfAKind", "StraightFlush", "RoyalFlush"};

}  // namespace

std::string_view CategoryCaption(PokerHand hand) {
  return kCaptions.at(hand);
}

std::string_view CategoryKey(PokerHand hand) {
  return kKeys.at(hand);
}

}  // namespace vp
