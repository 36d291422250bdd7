/*
 * Pins the statistic to a sum worked by hand and the quantile to tabled values, each row becoming
 * a test case named from its own data.
 */
#include "tests/fairness/chi_square.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "tests/support/case_names.h"

namespace vp::fair {
namespace {

TEST(ChiSquare, PearsonStatisticOfAWorkedExample) {
  // (8-10)^2/10 + (12-10)^2/10 + (10-10)^2/10 + (5-10)^2/10 = 3.3
  EXPECT_DOUBLE_EQ(PearsonStatistic({8, 12, 10, 5}, 10.0), 3.3);
  // Counts that all equal the expectation must give exactly zero.
  EXPECT_DOUBLE_EQ(PearsonStatistic({10, 10, 10}, 10.0), 0.0);
}

struct Quantile {
  double degrees;
  double z;
  double tabled;
};

void PrintTo(const Quantile& q, std::ostream* os) {
  *os << q.degrees << " df, z " << q.z << ": " << q.tabled;
}

// "df50_86_661": the degrees of freedom and the tabled quantile.
std::string QuantileName(const testing::TestParamInfo<Quantile>& info) {
  // Six significant digits keep 86.661 whole; rows alike in degrees and tabled value would get the
  // same name.
  char tabled[32];
  std::snprintf(tabled, sizeof tabled, "%g", info.param.tabled);
  return "df" + test::NumberName(static_cast<long long>(info.param.degrees)) + "_" +
         test::CaseName(tabled);
}

class QuantileTest : public testing::TestWithParam<Quantile> {};

// Against printed tables of the chi-square distribution.
TEST_P(QuantileTest, MatchesTheTableWithinATenthOfAPercent) {
  const Quantile q = GetParam();
  // The tolerance grows with the value: about 0.087 at 86.661 and 0.325 at 324.832.
  EXPECT_NEAR(ChiSquareQuantile(q.degrees, q.z), q.tabled, q.tabled * 0.001);
}

// Two rows share 100 degrees and differ only in z, which tests that argument by itself.
INSTANTIATE_TEST_SUITE_P(Tables, QuantileTest,
                         testing::Values(Quantile{50, kZ999, 86.661}, Quantile{100, kZ999, 149.449},
                                         Quantile{250, kZ999, 324.832},
                                         Quantile{100, 1.6448536269514722, 124.342}),
                         QuantileName);

}  // namespace
}  // namespace vp::fair
