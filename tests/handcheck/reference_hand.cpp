/*
 * Values five cards by counting ranks and comparing suits, which gives a category that serves as
 * the index for multiplier and name. Runs and flushes are settled first, and the remaining hands
 * by the sizes of their rank groups.
 */
#include "tests/handcheck/reference_hand.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace vp::check {

namespace {

struct Category {
  int multiplier;
  const char* name;
};

// The position is the category number, so the order must match what Categorize returns.
constexpr std::array<Category, 10> kCategories = {{
    {0, "Nothing"},
    {1, "Jacks or better"},
    {2, "Two pairs"},
    {3, "Three of a kind"},
    {4, "Straight"},
    {6, "Flush"},
    {9, "Full house"},
    {25, "Four of a kind"},
    {50, "Straight Flush"},
    {250, "Royal Flush!"},
}};

bool IsHighPairRank(int rank) {
  return rank == 0 || rank >= 10;
}

// Five distinct ranks in a run; the Ace counts low (A2345) or above the King (TJQKA).
bool IsRun(const std::array<int, 13>& count) {
  if (count[0] && count[9] && count[10] && count[11] && count[12]) return true;
  // low stops at 8, the run 9TJQK, so a run cannot wrap past the King as in QKA23.
  for (int low = 0; low + 4 < 13; ++low) {
    bool run = true;
    for (int r = low; r < low + 5; ++r) run = run && count[r] == 1;
    if (run) return true;
  }
  return false;
}

int Categorize(const std::array<int, 5>& values) {
  std::array<int, 13> count{};
  bool one_suit = true;
  for (int v : values) {
    ++count[v % 13];
    one_suit = one_suit && v / 13 == values[0] / 13;
  }
  const bool run = IsRun(count);
  // Among runs, Ace and King together occur only in TJQKA; A2345 has no King.
  const bool ace_high = count[0] && count[9] && count[12];
  if (run && one_suit) return ace_high ? 9 : 8;
  if (one_suit) return 5;
  if (run) return 4;

  std::vector<int> groups;
  int pair_rank = -1;
  for (int r = 0; r < 13; ++r) {
    if (count[r] > 0) groups.push_back(count[r]);
    if (count[r] == 2) pair_rank = r;
  }
  // Largest group first: a full house becomes 3, 2 and two pairs become 2, 2, 1.
  std::sort(groups.begin(), groups.end(), std::greater<>());
  if (groups[0] == 4) return 7;
  if (groups[0] == 3) return groups[1] == 2 ? 6 : 3;
  if (groups[0] == 2 && groups[1] == 2) return 2;
  if (groups[0] == 2) return IsHighPairRank(pair_rank) ? 1 : 0;
  return 0;
}

}  // namespace

ReferenceHand EvaluateFive(const std::array<int, 5>& values) {
  const int category = Categorize(values);
  return {category, kCategories[category].multiplier, kCategories[category].name};
}

}  // namespace vp::check
