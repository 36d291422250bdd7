#include "coach/mistake_kind.h"

#include <bit>

#include "chart/hold_pattern.h"

namespace vp {

namespace {

std::string CardsTooMany(int extra) {
  static const char* const kCount[] = {"no card",     "a card",     "two cards",
                                       "three cards", "four cards", "five cards"};
  return kCount[extra];
}

}  // namespace

std::string MistakeKind(const DealtCards& dealt, unsigned hold, unsigned best) {
  const std::string best_words = PatternText(PatternOfHold(dealt, best));
  if ((hold & best) == best && hold != best) {
    return best_words + " held with " + CardsTooMany(std::popcount(hold) - std::popcount(best)) +
           " too many";
  }
  return best_words + " thrown away for " + PatternText(PatternOfHold(dealt, hold));
}

}  // namespace vp
