/*
 * Looks up a category's name for the screen or for machines; a value past RoyalFlush makes at()
 * throw std::out_of_range.
 */
#include "strategy/category_names.h"

#include <array>

namespace vp {

namespace {

// Must keep the order of PokerHand, whose values are the indices.
constexpr std::array<std::string_view, 10> kKeys = {
    "Nothing", "JacksOrBetter", "TwoPair",     "ThreeOfAKind",  "Straight",
    "Flush",   "FullHouse",     "FourOfAKind", "StraightFlush", "RoyalFlush"};

}  // namespace

std::string_view CategoryCaption(PokerHand hand) {
  return PayCaptions.at(hand);
}

std::string_view CategoryKey(PokerHand hand) {
  return kKeys.at(hand);
}

}  // namespace vp
