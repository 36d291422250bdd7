#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "strategy/wide_int.h"

namespace vp {

// An exact rational number in lowest terms, with a positive denominator. The
// coach adds up values of holds whose denominators all divide 7,669,695
// (every count of draws from 47 cards), so sums over any session stay small.
class Fraction {
 public:
  using Integer = Wide;

  Fraction() = default;  // zero
  Fraction(Integer numerator, Integer denominator);
  static Fraction Whole(std::int64_t value) { return Fraction(value, 1); }

  Integer Numerator() const { return numerator_; }
  Integer Denominator() const { return denominator_; }
  bool Negative() const { return numerator_ < 0; }

  Fraction operator+(const Fraction& other) const;
  Fraction operator-(const Fraction& other) const;
  Fraction operator*(std::int64_t factor) const;
  Fraction& operator+=(const Fraction& other) { return *this = *this + other; }

  friend bool operator==(const Fraction&, const Fraction&) = default;
  friend std::strong_ordering operator<=>(const Fraction& a, const Fraction& b);

  // Rounded half away from zero, "-0.250000" for -1/4 with 6 decimals; a value
  // that rounds to zero is written without a sign.
  std::string Decimal(int decimals) const;
  // "-1/4", "0/1".
  std::string Text() const;

 private:
  Integer numerator_ = 0;
  Integer denominator_ = 1;
};

}  // namespace vp
