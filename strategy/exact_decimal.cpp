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
  const Wide scaled = (numerator * scale * 2 + denominator) / (denominator * 2);
  std::string fraction = WideText(scaled % scale);
  if (decimals == 0) return WideText(scaled);
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
  return WideText(scaled / scale) + "." + fraction;
}

std::string FractionText(Wide numerator, Wide denominator) {
  Wide a = numerator;
  Wide b = denominator;
  while (b != 0) {
    const Wide r = a % b;
    a = b;
    b = r;
  }
  if (a == 0) a = 1;
  return WideText(numerator / a) + "/" + WideText(denominator / a);
}

}  // namespace vp
