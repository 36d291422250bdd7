/*
 * Writes non-negative Wide values as exact text, with integer arithmetic alone, so no digit passes
 * through floating point.
 */
#include "strategy/exact_decimal.h"

#include <algorithm>

namespace vp {

std::string WideText(Wide value) {
  std::string digits;
  do {
    digits += static_cast<char>('0' + static_cast<int>(value % 10));
    value /= 10;
  } while (value != 0);
  std::reverse(digits.begin(), digits.end());
  return digits;
}

std::string DecimalText(Wide numerator, Wide denominator, int decimals) {
  Wide scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // Adding half a denominator before the division rounds half up: 2/3 to two decimals gives (400 +
  // 3) / 6 = 67, shown as 0.67.
  const Wide scaled = (numerator * scale * 2 + denominator) / (denominator * 2);
  std::string fraction = WideText(scaled % scale);
  if (decimals == 0) return WideText(scaled);
  // Restores the leading zeros that WideText drops: 1/20 to three decimals scales to 50, padded to
  // 050.
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
  return WideText(scaled / scale) + "." + fraction;
}

Wide GreatestCommonDivisor(Wide a, Wide b) {
  while (b != 0) {
    const Wide r = a % b;
    a = b;
    b = r;
  }
  return a == 0 ? 1 : a;
}

std::string FractionText(Wide numerator, Wide denominator) {
  const Wide divisor = GreatestCommonDivisor(numerator, denominator);
  return WideText(numerator / divisor) + "/" + WideText(denominator / divisor);
}

}  // namespace vp
