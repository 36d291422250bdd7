/*
 * Checks how StakeText writes a count of quarters as dollars with two decimals. One parameterised
 * test runs over a table of amounts, from everyday stakes to both ends of the 32-bit range.
 */
#include "table/stake_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "tests/support/case_names.h"

namespace vp {
namespace {

struct StakeCase {
  std::int32_t quarters;
  std::string text;
};

void PrintTo(const StakeCase& c, std::ostream* os) {
  *os << c.quarters << " quarters: \"" << c.text << '"';
}

class StakeTextTest : public ::testing::TestWithParam<StakeCase> {};

TEST_P(StakeTextTest, DollarsWithTwoDecimals) {
  EXPECT_EQ(StakeText(GetParam().quarters), GetParam().text);
}

// Minus three quarters is -0.75: its whole part is zero, so the sign cannot come from the whole
// dollars alone. The smallest 32-bit value has no positive counterpart in 32 bits, so negating it
// there would overflow; 2147483648 / 4 gives 536870912.00.
INSTANTIATE_TEST_SUITE_P(
    Amounts, StakeTextTest,
    ::testing::Values(StakeCase{40, "10.00"}, StakeCase{2, "0.50"}, StakeCase{1, "0.25"},
                      StakeCase{0, "0.00"}, StakeCase{-3, "-0.75"}, StakeCase{-4, "-1.00"},
                      StakeCase{-5, "-1.25"}, StakeCase{3, "0.75"}, StakeCase{1290, "322.50"},
                      StakeCase{std::numeric_limits<std::int32_t>::max(), "536870911.75"},
                      StakeCase{std::numeric_limits<std::int32_t>::min(), "-536870912.00"}),
    [](const auto& info) { return "quarters_" + test::NumberName(info.param.quarters); });

}  // namespace
}  // namespace vp
