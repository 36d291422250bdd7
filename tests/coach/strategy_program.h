#pragma once

#include <string>
#include <vector>

#include "coach/fraction.h"

namespace vp::test {

// One hold as `videopoker-strategy hold --json` lists it.
struct ListedHold {
  std::vector<std::string> cards;  // the kept cards, as dealt
  int place = 0;
  bool tied = false;
  std::string value;  // its expected_return, the number as written
  std::string exact;  // its exact fraction, as written
};

// Runs the built program for the five cards and reads its 32 holds, best
// first.
std::vector<ListedHold> HoldsListedByTheProgram(const std::vector<std::string>& hand);

// The exact value the program gives the hold that keeps these cards.
Fraction ProgramValue(const std::vector<std::string>& hand, const std::vector<std::string>& kept);

}  // namespace vp::test
