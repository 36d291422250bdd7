/*
 * Does exact arithmetic on fractions. Results pass through the constructor, which brings them to
 * lowest terms with the sign in the numerator, and the other methods rely on that form.
 */
#include "coach/fraction.h"

#include "strategy/exact_decimal.h"

namespace vp {

namespace {

using Integer = Fraction::Integer;

Integer Magnitude(Integer value) {
  return value < 0 ? -value : value;
}

Integer CommonDivisor(Integer a, Integer b) {
  return GreatestCommonDivisor(Magnitude(a), Magnitude(b));
}

}  // namespace

// The denominator must not be zero. 6/-8 turns into -6/8, then divides by 2 to give -3/4.
Fraction::Fraction(Integer numerator, Integer denominator) {
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  const Integer divisor = CommonDivisor(numerator, denominator);
  numerator_ = numerator / divisor;
  denominator_ = denominator / divisor;
}

Fraction Fraction::operator+(const Fraction& other) const {
  // Dividing out the common divisor first keeps the products smaller: 1/6 + 1/4 has divisor 2, so
  // (1*2 + 1*3) / (6*2) = 5/12.
  const Integer divisor = CommonDivisor(denominator_, other.denominator_);
  const Integer left = other.denominator_ / divisor;
  const Integer right = denominator_ / divisor;
  return Fraction(numerator_ * left + other.numerator_ * right, denominator_ * left);
}

Fraction Fraction::operator-(const Fraction& other) const {
  return *this + Fraction(-other.numerator_, other.denominator_);
}

Fraction Fraction::operator*(std::int64_t factor) const {
  return Fraction(numerator_ * factor, denominator_);
}

std::strong_ordering operator<=>(const Fraction& a, const Fraction& b) {
  // Cross-multiplying keeps the order because both denominators are positive.
  const Integer left = a.numerator_ * b.denominator_;
  const Integer right = b.numerator_ * a.denominator_;
  if (left < right) return std::strong_ordering::less;
  if (left > right) return std::strong_ordering::greater;
  return std::strong_ordering::equal;
}

std::string Fraction::Decimal(int decimals) const {
  const std::string digits = DecimalText(Magnitude(numerator_), denominator_, decimals);
  // Drops the sign when no digit but zero is shown: -1/1000 to two decimals is "0.00", not
  // "-0.00".
  const bool shows_a_digit = digits.find_first_not_of("0.") != std::string::npos;
  return Negative() && shows_a_digit ? "-" + digits : digits;
}

std::string Fraction::Text() const {
  const std::string magnitude = FractionText(Magnitude(numerator_), denominator_);
  return Negative() ? "-" + magnitude : magnitude;
}

}  // namespace vp
