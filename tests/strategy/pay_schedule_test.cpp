#include "strategy/pay_schedule.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "poker/poker_hand.h"
#include "strategy/bad_input.h"

namespace vp {
namespace {

TEST(PaySchedule, GameTableIsTheOneThatPays) {
  const PaySchedule pay = GamePaySchedule();
  for (int c = 0; c < 10; ++c) EXPECT_EQ(pay[c], PayTable[c]) << c;
  // The text has nine numbers because the entry for Nothing, always 0 in a parsed list, is left
  // out.
  EXPECT_EQ(PayScheduleText(pay), "1,2,3,4,6,9,25,50,250");
}

TEST(PaySchedule, ReadsNineMultipliersFromJacksOrBetterUp) {
  const PaySchedule pay = ParsePaySchedule("1,2,3,4,6,9,25,50,800");
  EXPECT_EQ(pay[Nothing], 0u);
  EXPECT_EQ(pay[JacksOrBetter], 1u);
  EXPECT_EQ(pay[Flush], 6u);
  EXPECT_EQ(pay[RoyalFlush], 800u);
  EXPECT_EQ(PayScheduleText(pay), "1,2,3,4,6,9,25,50,800");
  // The largest multiplier accepted; the rejected cases include the number one above it.
  EXPECT_EQ(ParsePaySchedule("0,0,0,0,0,0,0,0,1000000000")[RoyalFlush], 1'000'000'000u);
}

struct BadPay {
  const char* text;
  const char* why;
  const char* name;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadPay.
// Failures then show the list itself instead of raw bytes.
void PrintTo(const BadPay& pay, std::ostream* os) {
  *os << '"' << pay.text << '"';
}

class RejectedPay : public testing::TestWithParam<BadPay> {};

TEST_P(RejectedPay, SaysWhatIsWrong) {
  try {
    ParsePaySchedule(GetParam().text);
    // FAIL records the failure and returns without throwing, so the handler below does not see it.
    FAIL() << GetParam().text << " was accepted";
  } catch (const BadInput& fault) {
    const std::string message = fault.what();
    EXPECT_NE(message.find(GetParam().why), std::string::npos) << message;
    EXPECT_NE(message.find("nine non-negative integers"), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    NotNineIntegers, RejectedPay,
    testing::Values(
        BadPay{"1,2,3,4,6,9,25,50", "8 multipliers instead of nine", "eight_numbers"},
        BadPay{"1,2,3,4,6,9,25,50,800,4000", "10 multipliers instead of nine", "ten_numbers"},
        BadPay{"", "no multipliers at all", "empty_list"},
        BadPay{",", "a comma before the first multiplier", "a_comma_alone"},
        BadPay{",2,3,4,6,9,25,50,800", "a comma before the first multiplier", "empty_first"},
        BadPay{"1,2,3,4,,9,25,50,800", "two commas with no multiplier between them", "empty_fifth"},
        BadPay{"1,2,3,4,6,9,25,50,", "a comma after the last multiplier", "empty_ninth"},
        BadPay{"1,2,3,4,6,9,25,50,800,", "a comma after the last multiplier",
               "nine_and_a_trailing_comma"},
        BadPay{"1,2,3,4,-6,9,25,50,800", "-6 is negative", "negative"},
        BadPay{"1,2,3,4,-,9,25,50,800", "\"-\" is not a number", "a_minus_alone"},
        BadPay{"1,2,3,4,6.5,9,25,50,800", "6.5 is not a whole number", "fraction"},
        BadPay{"1,2,3,4,-6.5,9,25,50,800", "-6.5 is negative", "negative_fraction"},
        BadPay{"1,2,3,4,6, 9,25,50,800", "\" 9\" is not a number", "leading_space"},
        BadPay{"1,2,3,4,6,9,25,50,x", "\"x\" is not a number", "letter"},
        BadPay{"1,2,3,4,6,9,25,50,1000000001", "is larger than 1000000000",
               "one_above_the_largest"},
        BadPay{"1,2,3,4,6,9,25,50,99999999999999999999999", "is larger than 1000000000",
               "too_long_for_any_integer"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every hold of such a table is worth 0: no hold is better than another, so
// there is nothing to rank or chart.
TEST(PaySchedule, RefusesATableThatPaysNothing) {
  try {
    ParsePaySchedule("0,0,0,0,0,0,0,0,0");
    FAIL() << "a table paying nothing was accepted";
  } catch (const BadInput& fault) {
    EXPECT_NE(std::string(fault.what()).find("pays nothing for any hand"), std::string::npos)
        << fault.what();
  }
  EXPECT_EQ(ParsePaySchedule("0,0,0,0,0,0,0,0,1")[RoyalFlush], 1u);
}

}  // namespace
}  // namespace vp
