// Names for the cases of parameterised tests: short, the same from run to run,
// and made only of letters, digits and underscores, as test names must be.

#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include "cards/card_value.h"

namespace vp::test {

// Letters and digits stay; every run of anything else becomes one underscore,
// none at either end. Text with no letter or digit is named "empty".
inline std::string CaseName(std::string_view text) {
  std::string name;
  bool gap = false;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      if (gap && !name.empty()) name += '_';
      name += c;
      gap = false;
    } else {
      gap = true;
    }
  }
  return name.empty() ? "empty" : name;
}

// "minus_3" for -3: a name cannot hold the sign.
inline std::string NumberName(long long number) {
  if (number >= 0) return std::to_string(number);
  return "minus_" + std::to_string(-(number + 1) + 1ULL);
}

// A card value 0..51 as rank letter and suit letter, "AH" .. "KS".
inline std::string CardCaseName(int value) {
  return {Pips[RankOf(value)], SuitLetters[SuitOf(value)]};
}

// The two corners of a box or the two ends of a line: "from_10_10_to_200_10".
inline std::string SpanName(long long x1, long long y1, long long x2, long long y2) {
  return "from_" + NumberName(x1) + "_" + NumberName(y1) + "_to_" + NumberName(x2) + "_" +
         NumberName(y2);
}

}  // namespace vp::test
