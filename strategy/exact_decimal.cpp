#include "strategy/exact_decimal.h"

#include <algorithm>
#include <cmath>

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

namespace {

int BitLength(Wide value) {
  int bits = 0;
  for (; value != 0; value >>= 1) ++bits;
  return bits;
}

}  // namespace

double NearestDouble(Wide numerator, Wide denominator) {
  // A double keeps 53 significant bits: the quotient is taken to 54 (the last
  // one decides the rounding) and whether anything is left below them.
  constexpr int kBits = 54;
  if (numerator == 0) return 0.0;
  Wide quotient = numerator / denominator;
  Wide rest = numerator % denominator;
  int exponent = 0;
  bool below = false;
  if (const int extra = BitLength(quotient) - kBits; extra > 0) {
    below = (quotient & ((Wide{1} << extra) - 1)) != 0;
    quotient >>= extra;
    exponent = extra;
  }
  while (BitLength(quotient) < kBits) {
    rest *= 2;
    quotient = quotient * 2 + (rest >= denominator ? 1 : 0);
    if (rest >= denominator) rest -= denominator;
    --exponent;
  }
  below = below || rest != 0;
  const bool half = (quotient & 1) != 0;
  quotient >>= 1;
  ++exponent;
  if (half && (below || (quotient & 1) != 0)) ++quotient;
  return std::ldexp(static_cast<double>(quotient), exponent);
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
