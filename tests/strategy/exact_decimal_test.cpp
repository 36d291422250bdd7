/*
 * Checks the exact text of quotients, as decimals and as fractions, and the greatest common
 * divisor, including values too large for 64 bits.
 */
#include "strategy/exact_decimal.h"

#include <gtest/gtest.h>

namespace vp {
namespace {

TEST(DecimalText, RoundsHalfUp) {
  // 1/8 is 0.125, exactly half way at two digits, so it goes up to 0.13.
  EXPECT_EQ(DecimalText(1, 8, 2), "0.13");
  EXPECT_EQ(DecimalText(1, 8, 3), "0.125");
  EXPECT_EQ(DecimalText(2, 3, 6), "0.666667");
  EXPECT_EQ(DecimalText(1, 3, 6), "0.333333");
  EXPECT_EQ(DecimalText(925, 47, 6), "19.680851");
}

TEST(DecimalText, PadsTheFractionAndCarriesIntoTheWholePart) {
  EXPECT_EQ(DecimalText(0, 5, 6), "0.000000");
  EXPECT_EQ(DecimalText(1, 1000000, 6), "0.000001");
  // 0.9999995 is half way at six digits; rounding up carries through every nine into the whole
  // part.
  EXPECT_EQ(DecimalText(9999995, 10000000, 6), "1.000000");
  // 3.5 rounds to 4, and with no digits asked for there is no point either.
  EXPECT_EQ(DecimalText(7, 2, 0), "4");
}

TEST(DecimalText, HandlesNumbersBeyondSixtyFourBits) {
  const Wide big = Wide{1} << 100;  // 1267650600228229401496703205376
  EXPECT_EQ(WideText(big), "1267650600228229401496703205376");
  EXPECT_EQ(DecimalText(big + 1, big, 6), "1.000000");
  EXPECT_EQ(DecimalText(big, 3, 1), "422550200076076467165567735125.3");
}

TEST(FractionText, IsInLowestTerms) {
  EXPECT_EQ(FractionText(925, 47), "925/47");
  EXPECT_EQ(FractionText(6, 4), "3/2");
  EXPECT_EQ(FractionText(0, 47), "0/1");
  EXPECT_EQ(FractionText(1081, 1081), "1/1");
}

TEST(GreatestCommonDivisor, DividesBothAndIsOneForNothing) {
  EXPECT_TRUE(GreatestCommonDivisor(925, 47) == 1);
  EXPECT_TRUE(GreatestCommonDivisor(7669695, 178365) == 178365);
  EXPECT_TRUE(GreatestCommonDivisor(0, 47) == 47);
  // One rather than zero, so a caller can divide by the result.
  EXPECT_TRUE(GreatestCommonDivisor(0, 0) == 1);
  // 3 * 2^100 is 6 * 2^99, a multiple of 6 * 2^90, so the smaller number is itself the divisor.
  EXPECT_TRUE(GreatestCommonDivisor(Wide{3} << 100, Wide{6} << 90) == (Wide{6} << 90));
}

}  // namespace
}  // namespace vp
