#include "poker/poker_hand.h"

#include <algorithm>

namespace vp {

namespace {

bool AllOneSuit(const std::array<std::uint8_t, 5>& suits) {
  return std::all_of(suits.begin() + 1, suits.end(), [&](std::uint8_t s) { return s == suits[0]; });
}

// The Ace counts low (0); it also closes a run above the King, which shows in
// the sorted ranks as a gap of 9 between the Ace and the Ten.
bool IsRun(const std::array<std::uint8_t, 5>& r) {
  return r[2] - r[1] == 1 && r[3] - r[2] == 1 && r[4] - r[3] == 1 &&
         (r[1] - r[0] == 1 || r[1] - r[0] == 9);
}

bool IsJackOrBetter(std::uint8_t rank) {
  return rank == 0 || rank >= 10;
}

PokerHand ByRepeatedRanks(const std::array<std::uint8_t, 5>& r) {
  int pairs = 0;
  std::uint8_t highest = 0;
  for (std::size_t i = 0; i + 1 < r.size(); ++i) {
    if (r[i] == r[i + 1]) {
      ++pairs;
      highest = r[i];
    }
  }
  if (pairs == 0) return Nothing;
  const auto count = std::count(r.begin(), r.end(), highest);
  switch (pairs) {
    case 1:
      return IsJackOrBetter(highest) ? JacksOrBetter : Nothing;
    case 2:
      return count == 2 ? TwoPair : ThreeOfAKind;
    default:
      return count == 4 ? FourOfAKind : FullHouse;
  }
}

}  // namespace

PokerHand AnalyzeRanksAndSuits(const std::array<std::uint8_t, 5>& ranks,
                               const std::array<std::uint8_t, 5>& suits) {
  std::array<std::uint8_t, 5> r = ranks;
  std::sort(r.begin(), r.end());
  const bool flush = AllOneSuit(suits);
  const bool straight = IsRun(r);
  if (flush && straight) return (r[0] == 0 && r[1] == 9) ? RoyalFlush : StraightFlush;
  if (flush) return Flush;
  if (straight) return Straight;
  return ByRepeatedRanks(r);
}

}  // namespace vp
