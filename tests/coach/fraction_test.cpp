/*
 * Checks exact arithmetic on fractions: reduction to lowest terms, sums, products with whole
 * numbers, order, and the two written forms. Since a value has a single reduced form, the tests
 * can compare results with plain equality.
 */
#include "coach/fraction.h"

#include <gtest/gtest.h>

#include <string>

namespace vp {
namespace {

TEST(Fraction, KeepsLowestTermsWithAPositiveDenominator) {
  // Dividing by 2 gives 3/-4, and the sign then moves to the numerator.
  const Fraction f(6, -8);
  EXPECT_EQ(f.Numerator(), -3);
  EXPECT_EQ(f.Denominator(), 4);
  // Zero has a single form as well, 0/1, whatever the denominator it came with.
  EXPECT_EQ(Fraction(0, 7), Fraction());
  EXPECT_EQ(Fraction(0, 7).Denominator(), 1);
}

struct SumCase {
  Fraction a, b;
  Fraction sum, difference;
  const char* name;
};

// In the draw counts 1081 is 23 times 47, so 1/47 is 23/1081 and the sum is 25/1081.
const SumCase SumCases[] = {
    {Fraction(1, 2), Fraction(1, 3), Fraction(5, 6), Fraction(1, 6), "Halves_and_thirds"},
    {Fraction(1, 47), Fraction(2, 1081), Fraction(25, 1081), Fraction(21, 1081), "Draw_counts"},
    {Fraction(1, 4), Fraction(3, 4), Fraction(1, 1), Fraction(-1, 2), "Below_zero"},
    {Fraction(-5, 3), Fraction(-1, 3), Fraction(-2, 1), Fraction(-4, 3), "Both_negative"},
};

class FractionSum : public ::testing::TestWithParam<SumCase> {};

TEST_P(FractionSum, AddsAndSubtractsExactly) {
  const SumCase& c = GetParam();
  EXPECT_EQ(c.a + c.b, c.sum);
  EXPECT_EQ(c.a - c.b, c.difference);
  EXPECT_EQ((c.a - c.b) + c.b, c.a);
}

// The names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fraction, FractionSum, ::testing::ValuesIn(SumCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Fraction, MultipliesByAWholeNumber) {
  EXPECT_EQ(Fraction(925, 47) * 5, Fraction(4625, 47));
  EXPECT_EQ(Fraction(1, 10) * 5, Fraction(1, 2));
  EXPECT_EQ(Fraction(1, 3) * -3, Fraction::Whole(-1));
}

TEST(Fraction, OrdersByValueNotByParts) {
  EXPECT_LT(Fraction(1, 3), Fraction(1, 2));
  // Below zero the larger half is the smaller value.
  EXPECT_LT(Fraction(-1, 2), Fraction(-1, 3));
  EXPECT_GT(Fraction(7, 5), Fraction::Whole(1));
}

struct DecimalCase {
  Fraction value;
  int decimals;
  const char* text;
  const char* name;
};

// 1/8 is exactly 0.125, a true tie at two decimals, so it shows the direction of rounding on both
// sides of zero. A value that rounds to zero must also lose its minus sign.
const DecimalCase DecimalCases[] = {
    {Fraction(925, 47), 6, "19.680851", "Four_to_a_royal"},
    {Fraction(1, 8), 2, "0.13", "Half_rounds_up"},
    {Fraction(-1, 8), 2, "-0.13", "Half_rounds_away_from_zero_below_zero"},
    {Fraction(-1, 4), 6, "-0.250000", "Negative_quarter"},
    {Fraction(-1, 10000000), 6, "0.000000", "Negative_that_rounds_to_zero_has_no_sign"},
    {Fraction(), 6, "0.000000", "Zero"},
    {Fraction::Whole(-15), 0, "-15", "Whole_without_decimals"},
};

class FractionDecimal : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(FractionDecimal, IsWrittenRoundedHalfAwayFromZero) {
  EXPECT_EQ(GetParam().value.Decimal(GetParam().decimals), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Fraction, FractionDecimal, ::testing::ValuesIn(DecimalCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Fraction, TextIsTheFractionInLowestTerms) {
  EXPECT_EQ(Fraction(1850, 94).Text(), "925/47");
  EXPECT_EQ(Fraction(-2, 4).Text(), "-1/2");
  EXPECT_EQ(Fraction().Text(), "0/1");
}

}  // namespace
}  // namespace vp
